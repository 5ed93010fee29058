// The backup format's own work, done directly with zlib and OpenSSL and
// nothing else: the baseline bench/backup.mjs measures the program against.
//
//   backup_direct_bench FILE PASSWORD
//
// Opens the backup FILE (untimed) to get its content JSON, then times, a
// piece at a time with each stage's clock apart: PBKDF2 (310,000 rounds);
// making = gzip of the content at zlib's default level, AES-256-GCM
// encryption; opening = AES-256-GCM decryption with the tag checked, gunzip.
// The pieces pass through files in the same folder; their reading and
// writing is not counted. Prints one line of JSON with milliseconds.
#include <openssl/evp.h>
#include <zlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

using Clock = std::chrono::steady_clock;
constexpr std::size_t kPiece = 1 << 20;

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "backup_direct_bench: %s\n", what.c_str());
  std::exit(1);
}

std::string from_base64(const std::string& text) {
  std::string out(text.size() / 4 * 3 + 3, '\0');
  const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                reinterpret_cast<const unsigned char*>(text.data()),
                                static_cast<int>(text.size()));
  if (n < 0) die("bad base64 in the header");
  out.resize(static_cast<std::size_t>(n) - (text.ends_with("==")  ? 2
                                            : text.ends_with("=") ? 1
                                                                  : 0));
  return out;
}

// A stopwatch that adds up only the time inside its runs.
struct Stopwatch {
  double ms = 0;
  template <typename F>
  void run(F f) {
    const auto start = Clock::now();
    f();
    ms += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  }
};

struct Gcm {
  EVP_CIPHER_CTX* ctx = EVP_CIPHER_CTX_new();
  bool encrypt;
  Gcm(bool enc, const unsigned char* key, const std::string& iv) : encrypt(enc) {
    auto init = enc ? EVP_EncryptInit_ex : EVP_DecryptInit_ex;
    if (init(ctx, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(iv.size()), nullptr) !=
            1 ||
        init(ctx, nullptr, nullptr, key, reinterpret_cast<const unsigned char*>(iv.data())) != 1) {
      die("cipher setup");
    }
  }
  ~Gcm() { EVP_CIPHER_CTX_free(ctx); }
  std::string update(std::string_view in) {
    std::string out(in.size(), '\0');
    int n = 0;
    auto run = encrypt ? EVP_EncryptUpdate : EVP_DecryptUpdate;
    if (run(ctx, reinterpret_cast<unsigned char*>(out.data()), &n,
            reinterpret_cast<const unsigned char*>(in.data()), static_cast<int>(in.size())) != 1) {
      die("cipher");
    }
    return out;
  }
  std::string tag() {
    unsigned char t[16];
    int n = 0;
    if (EVP_EncryptFinal_ex(ctx, t, &n) != 1 ||
        EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_GET_TAG, 16, t) != 1) {
      die("tag");
    }
    return std::string(reinterpret_cast<char*>(t), 16);
  }
  void check(std::string tag) {
    int n = 0;
    unsigned char rest[16];
    if (EVP_CIPHER_CTX_ctrl(ctx, EVP_CTRL_GCM_SET_TAG, 16, tag.data()) != 1 ||
        EVP_DecryptFinal_ex(ctx, rest, &n) != 1) {
      die("the tag does not match");
    }
  }
};

// zlib in gzip form, a piece in, whatever comes out to `out`.
struct Zip {
  z_stream z{};
  bool deflating;
  explicit Zip(bool deflate) : deflating(deflate) {
    const int rc =
        deflate ? deflateInit2(&z, Z_DEFAULT_COMPRESSION, Z_DEFLATED, 31, 8, Z_DEFAULT_STRATEGY)
                : inflateInit2(&z, 31);
    if (rc != Z_OK) die("zlib setup");
  }
  ~Zip() { deflating ? deflateEnd(&z) : inflateEnd(&z); }
  std::string run(std::string_view in, bool last) {
    std::string out;
    char buffer[256 * 1024];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    for (;;) {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      const int rc =
          deflating ? deflate(&z, last ? Z_FINISH : Z_NO_FLUSH) : inflate(&z, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) die("zlib");
      out.append(buffer, sizeof buffer - z.avail_out);
      if (rc == Z_STREAM_END) break;
      if (z.avail_out > 0 && (z.avail_in == 0 || rc == Z_BUF_ERROR) && !(deflating && last)) break;
    }
    return out;
  }
};

// Calls each(piece) for the file's bytes from `from` to `to`, a piece at a time.
void each_piece(const std::string& path, std::size_t from, std::size_t to,
                const std::function<void(std::string_view)>& each) {
  std::ifstream in(path, std::ios::binary);
  in.seekg(static_cast<std::streamoff>(from));
  std::string piece(kPiece, '\0');
  for (std::size_t at = from; at < to;) {
    const std::size_t want = std::min(kPiece, to - at);
    in.read(piece.data(), static_cast<std::streamsize>(want));
    if (static_cast<std::size_t>(in.gcount()) != want) die("short read of " + path);
    each(std::string_view(piece.data(), want));
    at += want;
  }
}

std::size_t size_of(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return static_cast<std::size_t>(in.tellg());
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: backup_direct_bench FILE PASSWORD\n");
    return 2;
  }
  const std::string file = argv[1];
  const std::string password = argv[2];
  std::string header_line;
  {
    std::ifstream in(file, std::ios::binary);
    std::getline(in, header_line);
  }
  const auto header = nlohmann::json::parse(header_line);
  const std::string salt = from_base64(header["salt"].get<std::string>());
  const std::string iv = from_base64(header["iv"].get<std::string>());
  const std::size_t body_at = header_line.size() + 1;
  const std::size_t file_size = size_of(file);

  Stopwatch pbkdf2;
  unsigned char key[32];
  pbkdf2.run([&] {
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                          reinterpret_cast<const unsigned char*>(salt.data()),
                          static_cast<int>(salt.size()), 310000, EVP_sha256(), 32, key) != 1) {
      die("pbkdf2");
    }
  });

  // The content JSON, untimed.
  const std::string content_path = file + ".content";
  const std::string body_path = file + ".body";
  {
    std::ofstream content(content_path, std::ios::binary);
    Gcm decrypt(false, key, iv);
    Zip gunzip(false);
    each_piece(file, body_at, file_size - 16, [&](std::string_view piece) {
      const auto plain = gunzip.run(decrypt.update(piece), false);
      content.write(plain.data(), static_cast<std::streamsize>(plain.size()));
    });
    std::string tag(16, '\0');
    std::ifstream(file, std::ios::binary)
        .seekg(static_cast<std::streamoff>(file_size - 16))
        .read(tag.data(), 16);
    decrypt.check(tag);
  }
  const std::size_t content_size = size_of(content_path);

  // Making: gzip, then encryption.
  Stopwatch gzip, encrypt;
  {
    std::ofstream body(body_path, std::ios::binary);
    Gcm cipher(true, key, iv);
    Zip zip(true);
    const auto put = [&](std::string_view gzipped) {
      std::string locked;
      encrypt.run([&] { locked = cipher.update(gzipped); });
      body.write(locked.data(), static_cast<std::streamsize>(locked.size()));
    };
    each_piece(content_path, 0, content_size, [&](std::string_view piece) {
      std::string gzipped;
      gzip.run([&] { gzipped = zip.run(piece, false); });
      put(gzipped);
    });
    std::string rest;
    gzip.run([&] { rest = zip.run({}, true); });
    put(rest);
    std::string tag;
    encrypt.run([&] { tag = cipher.tag(); });
    body.write(tag.data(), 16);
  }
  const std::size_t body_size = size_of(body_path);

  // Opening: decryption with the tag checked, then gunzip.
  Stopwatch decrypt, gunzip;
  std::size_t opened = 0;
  {
    Gcm cipher(false, key, iv);
    Zip unzip(false);
    each_piece(body_path, 0, body_size - 16, [&](std::string_view piece) {
      std::string gzipped;
      decrypt.run([&] { gzipped = cipher.update(piece); });
      gunzip.run([&] { opened += unzip.run(gzipped, false).size(); });
    });
    std::string tag(16, '\0');
    std::ifstream(body_path, std::ios::binary)
        .seekg(static_cast<std::streamoff>(body_size - 16))
        .read(tag.data(), 16);
    decrypt.run([&] { cipher.check(tag); });
  }
  std::remove(content_path.c_str());
  std::remove(body_path.c_str());
  if (opened != content_size) die("the content did not come back whole");

  const nlohmann::json figures = {{"pbkdf2", pbkdf2.ms},   {"gzip", gzip.ms},
                                  {"encrypt", encrypt.ms}, {"decrypt", decrypt.ms},
                                  {"gunzip", gunzip.ms},   {"content", content_size},
                                  {"body", body_size}};
  std::printf("%s\n", figures.dump().c_str());
  return 0;
}
