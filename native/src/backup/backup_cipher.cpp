/*
 * Turns a password into a key and runs backup bytes through AES-256-GCM as a stage in a chain of
 * sinks. A sink's start() prepares a cipher context, write() transforms one piece into the sink's
 * own buffer and hands that to the next stage, and finish() settles the tag. The context carries
 * the cipher's position and running tag from one write to the next, so pieces must arrive in order
 * and finish() comes once, after the last. The next stage is held by reference and must outlive
 * the sink.
 */
#include "backup/backup_cipher.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include <climits>

namespace ovl::backup {
namespace {

constexpr const char* kCipherFailed = "The backup's encryption could not be set up.";

// OpenSSL takes lengths as int; pieces are far smaller, but a caller's piece
// is split all the same.
constexpr std::size_t kLargestUpdate = 1 << 30;

Result<CipherContext> new_context(bool encrypt, const BackupKey& key, std::string_view iv) {
  CipherContext ctx(EVP_CIPHER_CTX_new());
  if (!ctx) return fail(kCipherFailed);
  auto init = encrypt ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
  // The cipher is chosen first without key or IV, because the IV length can only be set on a
  // chosen cipher and must be known before the IV is read.
  if (init(ctx.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx.get(), EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()),
                          nullptr) != 1 ||
      init(ctx.get(), nullptr, nullptr, key.data(),
           reinterpret_cast<const unsigned char*>(iv.data())) != 1) {
    return fail(kCipherFailed);
  }
  return ctx;
}

// Runs the cipher over the bytes into `out` (GCM gives as many bytes as it takes).
Result<void> update(EVP_CIPHER_CTX* ctx, bool encrypt, std::string_view bytes, std::string& out) {
  // The buffer is refilled for each piece, so nothing of the previous one is passed on twice; an
  // empty piece skips the loop and succeeds.
  out.resize(bytes.size());
  std::size_t done = 0;
  while (done < bytes.size()) {
    // A piece of 2,500,000,000 bytes goes in three steps: 1,073,741,824 twice, then 352,516,352.
    const int step = static_cast<int>(std::min(bytes.size() - done, kLargestUpdate));
    int wrote = 0;
    auto run = encrypt ? EVP_EncryptUpdate : EVP_DecryptUpdate;
    if (run(ctx, reinterpret_cast<unsigned char*>(out.data() + done), &wrote,
            reinterpret_cast<const unsigned char*>(bytes.data() + done), step) != 1 ||
        wrote != step) {
      return fail(kCipherFailed);
    }
    done += static_cast<std::size_t>(step);
  }
  return {};
}

}  // namespace

void CipherContextFree::operator()(EVP_CIPHER_CTX* ctx) const {
  EVP_CIPHER_CTX_free(ctx);
}

Result<BackupKey> BackupKey::derive(std::string_view password, std::string_view salt,
                                    uint32_t iterations) {
  BackupKey key;
  // Checked before the casts below, which could otherwise turn a large length or count negative.
  if (password.size() > INT_MAX || iterations > INT_MAX ||
      PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()),
                        static_cast<int>(salt.size()), static_cast<int>(iterations), EVP_sha256(),
                        static_cast<int>(key.bytes_.size()), key.bytes_.data()) != 1) {
    return fail("The backup's key could not be made from the password.");
  }
  return key;
}

BackupKey::~BackupKey() {
  // Unlike a plain memset, this wipe is not optimised away; each copy of a key wipes its own
  // bytes.
  OPENSSL_cleanse(bytes_.data(), bytes_.size());
}

Result<std::unique_ptr<GcmEncryptSink>> GcmEncryptSink::start(const BackupKey& key,
                                                              std::string_view iv, ByteSink& next) {
  auto ctx = OVL_TRY(new_context(true, key, iv));
  return std::unique_ptr<GcmEncryptSink>(new GcmEncryptSink(std::move(ctx), next));
}

Result<void> GcmEncryptSink::write(std::string_view bytes) {
  OVL_CHECK(update(ctx_.get(), true, bytes, out_));
  return next_.write(out_);
}

Result<void> GcmEncryptSink::finish() {
  int wrote = 0;
  unsigned char tag[kTagBytes];
  // GCM's final step writes no bytes, so the tag's array can stand in as its output; the tag can
  // be fetched only after it.
  if (EVP_EncryptFinal_ex(ctx_.get(), tag, &wrote) != 1 ||
      EVP_CIPHER_CTX_ctrl(ctx_.get(), EVP_CTRL_GCM_GET_TAG, kTagBytes, tag) != 1) {
    return fail(kCipherFailed);
  }
  return next_.write(std::string_view(reinterpret_cast<const char*>(tag), kTagBytes));
}

Result<std::unique_ptr<GcmDecryptSink>> GcmDecryptSink::start(const BackupKey& key,
                                                              std::string_view iv, ByteSink& next) {
  auto ctx = OVL_TRY(new_context(false, key, iv));
  return std::unique_ptr<GcmDecryptSink>(new GcmDecryptSink(std::move(ctx), next));
}

Result<void> GcmDecryptSink::write(std::string_view bytes) {
  OVL_CHECK(update(ctx_.get(), false, bytes, out_));
  return next_.write(out_);
}

bool GcmDecryptSink::finish(std::string_view tag) {
  // The copy below has room for exactly 16 bytes, so another length is refused first.
  if (tag.size() != kTagBytes) return false;
  unsigned char copy[kTagBytes];
  std::copy(tag.begin(), tag.end(), copy);
  int wrote = 0;
  unsigned char rest[16];
  // The expected tag must be set before the final step, which compares it with the computed one
  // and fails on a mismatch.
  return EVP_CIPHER_CTX_ctrl(ctx_.get(), EVP_CTRL_GCM_SET_TAG, kTagBytes, copy) == 1 &&
         EVP_DecryptFinal_ex(ctx_.get(), rest, &wrote) == 1;
}

}  // namespace ovl::backup
