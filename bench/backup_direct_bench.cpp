// The backup format's own work, done directly with the best tools and
// nothing else: the baseline bench/backup.mjs measures the program against.
//
//   backup_direct_bench FILE PASSWORD
//
// Opens the backup FILE (untimed) to get its content JSON, then times:
// making = PBKDF2 (310,000 rounds), pigz at its default level on every core
// piped into AES-256-GCM encryption, the header line and body written to a
// file beside FILE and fsync'd, then read back from the drive and decrypted
// with the tag checked (the proof read), all on one clock; opening =
// PBKDF2, AES-256-GCM decryption with the tag checked and zlib's gunzip,
// each on its own clock (reading the body is not counted). Prints one line
// of JSON with milliseconds.
#include <fcntl.h>
#include <openssl/evp.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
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

// zlib's gunzip, a piece in, whatever comes out.
struct Gunzip {
  z_stream z{};
  Gunzip() {
    if (inflateInit2(&z, 31) != Z_OK) die("zlib setup");
  }
  ~Gunzip() { inflateEnd(&z); }
  std::string run(std::string_view in) {
    std::string out;
    char buffer[256 * 1024];
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = static_cast<uInt>(in.size());
    for (;;) {
      z.next_out = reinterpret_cast<Bytef*>(buffer);
      z.avail_out = sizeof buffer;
      const int rc = inflate(&z, Z_NO_FLUSH);
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) die("zlib");
      out.append(buffer, sizeof buffer - z.avail_out);
      if (rc == Z_STREAM_END) break;
      if (z.avail_out > 0 && (z.avail_in == 0 || rc == Z_BUF_ERROR)) break;
    }
    return out;
  }
};

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) die("write");
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
}

// pigz's output on `path`, read from its pipe a piece at a time.
void each_pigz_piece(const std::string& path, const std::function<void(std::string_view)>& each) {
  int pipe_fds[2];
  if (::pipe(pipe_fds) != 0) die("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], 1);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[0]);
  posix_spawn_file_actions_addclose(&actions, pipe_fds[1]);
  std::string name = "pigz", to_stdout = "-c", end = "--", file = path;
  char* argv[] = {name.data(), to_stdout.data(), end.data(), file.data(), nullptr};
  pid_t pid;
  if (posix_spawnp(&pid, "pigz", &actions, nullptr, argv, environ) != 0) {
    die("pigz could not be started (install the pigz package)");
  }
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipe_fds[1]);
  std::string piece(kPiece, '\0');
  for (;;) {
    const ssize_t n = ::read(pipe_fds[0], piece.data(), piece.size());
    if (n < 0) die("read from pigz");
    if (n == 0) break;
    each(std::string_view(piece.data(), static_cast<std::size_t>(n)));
  }
  ::close(pipe_fds[0]);
  int status = 0;
  if (::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    die("pigz failed");
  }
}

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

// The file's last 16 bytes: the body's tag.
std::string tag_of(const std::string& path) {
  std::string tag(16, '\0');
  std::ifstream(path, std::ios::binary)
      .seekg(static_cast<std::streamoff>(size_of(path) - 16))
      .read(tag.data(), 16);
  return tag;
}

void derive_key(const std::string& password, const std::string& salt, unsigned char* key) {
  if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()),
                        reinterpret_cast<const unsigned char*>(salt.data()),
                        static_cast<int>(salt.size()), 310000, EVP_sha256(), 32, key) != 1) {
    die("pbkdf2");
  }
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
  pbkdf2.run([&] { derive_key(password, salt, key); });

  // The content JSON, untimed.
  const std::string content_path = file + ".content";
  const std::string made_path = file + ".direct";
  {
    std::ofstream content(content_path, std::ios::binary);
    Gcm decrypt(false, key, iv);
    Gunzip gunzip;
    each_piece(file, body_at, file_size - 16, [&](std::string_view piece) {
      const auto plain = gunzip.run(decrypt.update(piece));
      content.write(plain.data(), static_cast<std::streamsize>(plain.size()));
    });
    const std::string tag = tag_of(file);
    decrypt.check(tag);
  }
  const std::size_t content_size = size_of(content_path);

  // Making: PBKDF2, pigz into AES-GCM, the file written and fsync'd, and
  // the proof read from the drive, on one clock.
  Stopwatch make, make_pbkdf2, compress, flush, proof;
  make.run([&] {
    unsigned char made_key[32];
    make_pbkdf2.run([&] { derive_key(password, salt, made_key); });
    const int out = ::open(made_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (out < 0) die("cannot write " + made_path);
    compress.run([&] {
      write_all(out, header_line + "\n");
      Gcm cipher(true, made_key, iv);
      each_pigz_piece(content_path,
                      [&](std::string_view gzipped) { write_all(out, cipher.update(gzipped)); });
      write_all(out, cipher.tag());
    });
    flush.run([&] {
      if (::fsync(out) != 0) die("fsync");
      ::close(out);
    });
    proof.run([&] {
      const int in = ::open(made_path.c_str(), O_RDONLY);
      if (in < 0) die("cannot read back " + made_path);
      ::posix_fadvise(in, 0, 0, POSIX_FADV_DONTNEED);
      ::close(in);
      const std::size_t size = size_of(made_path);
      Gcm cipher(false, made_key, iv);
      each_piece(made_path, body_at, size - 16,
                 [&](std::string_view piece) { cipher.update(piece); });
      const std::string tag = tag_of(made_path);
      cipher.check(tag);
    });
  });
  const std::size_t made_size = size_of(made_path);

  // Opening: decryption with the tag checked, then gunzip.
  Stopwatch decrypt, gunzip;
  std::size_t opened = 0;
  {
    Gcm cipher(false, key, iv);
    Gunzip unzip;
    each_piece(made_path, body_at, made_size - 16, [&](std::string_view piece) {
      std::string gzipped;
      decrypt.run([&] { gzipped = cipher.update(piece); });
      gunzip.run([&] { opened += unzip.run(gzipped).size(); });
    });
    const std::string tag = tag_of(made_path);
    decrypt.run([&] { cipher.check(tag); });
  }
  std::remove(content_path.c_str());
  std::remove(made_path.c_str());
  if (opened != content_size) die("the content did not come back whole");

  const nlohmann::json figures = {{"make", make.ms},         {"make_pbkdf2", make_pbkdf2.ms},
                                  {"compress", compress.ms}, {"fsync", flush.ms},
                                  {"proof", proof.ms},       {"pbkdf2", pbkdf2.ms},
                                  {"decrypt", decrypt.ms},   {"gunzip", gunzip.ms},
                                  {"content", content_size}, {"file", made_size}};
  std::printf("%s\n", figures.dump().c_str());
  return 0;
}
