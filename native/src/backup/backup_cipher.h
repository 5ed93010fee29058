// The backup's encryption: an AES-256 key from the password through
// PBKDF2-HMAC-SHA-256, and AES-256-GCM without associated data whose 16-byte
// tag follows the ciphertext.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "backup/byte_sink.h"
#include "base/result.h"

typedef struct evp_cipher_ctx_st EVP_CIPHER_CTX;

namespace ovl::backup {

inline constexpr uint32_t kBackupIterations = 310000;
// A header outside these is refused before any key is derived: a crafted or
// damaged count must not keep the restore busy for hours.
inline constexpr uint32_t kMinIterations = 1000;
inline constexpr uint32_t kMaxIterations = 10000000;
inline constexpr std::size_t kSaltBytes = 16;
inline constexpr std::size_t kIvBytes = 12;
inline constexpr std::size_t kTagBytes = 16;

// The key of one backup; wiped from memory when it goes.
class BackupKey {
 public:
  static Result<BackupKey> derive(std::string_view password, std::string_view salt,
                                  uint32_t iterations);
  BackupKey(const BackupKey& other) = default;
  BackupKey& operator=(const BackupKey& other) = default;
  ~BackupKey();
  const unsigned char* data() const { return bytes_.data(); }

 private:
  BackupKey() = default;
  std::array<unsigned char, 32> bytes_{};
};

struct CipherContextFree {
  void operator()(EVP_CIPHER_CTX* ctx) const;
};
using CipherContext = std::unique_ptr<EVP_CIPHER_CTX, CipherContextFree>;

// Encrypts what it is given into the next stage; finish() adds the tag.
class GcmEncryptSink final : public ByteSink {
 public:
  static Result<std::unique_ptr<GcmEncryptSink>> start(const BackupKey& key, std::string_view iv,
                                                       ByteSink& next);
  Result<void> write(std::string_view bytes) override;
  Result<void> finish();

 private:
  GcmEncryptSink(CipherContext ctx, ByteSink& next) : ctx_(std::move(ctx)), next_(next) {}
  CipherContext ctx_;
  ByteSink& next_;
  std::string out_;
};

// Decrypts the ciphertext it is given (the tag held back by the caller) into
// the next stage. What it passes on is not proven until finish() answers true.
class GcmDecryptSink final : public ByteSink {
 public:
  static Result<std::unique_ptr<GcmDecryptSink>> start(const BackupKey& key, std::string_view iv,
                                                       ByteSink& next);
  Result<void> write(std::string_view bytes) override;
  // Whether the tag proves every byte passed on.
  bool finish(std::string_view tag);

 private:
  GcmDecryptSink(CipherContext ctx, ByteSink& next) : ctx_(std::move(ctx)), next_(next) {}
  CipherContext ctx_;
  ByteSink& next_;
  std::string out_;
};

}  // namespace ovl::backup
