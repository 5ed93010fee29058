/*
 * Turns a backup's header fields into one line of JSON and takes them out again. Reading has two
 * steps, so that a file that is no backup can be told from a backup whose settings are unusable:
 * read_file_header recognises the line and finds where the body starts, then body_parameters
 * checks and decodes the iteration count, salt and IV from its JSON.
 */
#include "backup/backup_header.h"

#include <unistd.h>

#include <cerrno>
#include <cmath>

#include "backup/backup_cipher.h"
#include "backup/json_stream.h"
#include "base/base64.h"
#include "base/json_writer.h"
#include "base/os_error.h"

namespace ovl::backup {

std::string header_line(const HeaderFields& fields) {
  Json header = Json::object();
  header["magic"] = kBackupMagic;
  header["created"] = fields.created;
  header["iter"] = fields.iterations;
  // Raw bytes need not be valid text, so salt and IV go in as base64; header_bytes undoes it.
  header["salt"] = base64::encode(fields.salt);
  header["iv"] = base64::encode(fields.iv);
  header["hint"] = fields.hint;
  header["patients"] = fields.patients;
  header["documents"] = fields.documents;
  return write_json(header) + "\n";
}

// An error means the read itself failed, an empty optional that the bytes are no backup's header.
// pread leaves the descriptor's own position where it was.
Result<std::optional<FileHeader>> read_file_header(int fd) {
  using Found = std::optional<FileHeader>;
  std::string start(kLongestHeader, '\0');
  std::size_t got = 0;
  while (got < start.size()) {
    const ssize_t n = ::pread(fd, start.data() + got, start.size() - got, static_cast<off_t>(got));
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(last_os_error());
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
    // The part of the buffer not yet filled is zero bytes, so a line feed can only turn up among
    // the bytes read.
    if (start.find('\n') < got) break;
  }
  const std::size_t line_feed = std::string_view(start.data(), got).find('\n');
  if (line_feed == std::string_view::npos) return Found();
  auto json = read_small_json(std::string_view(start.data(), line_feed));
  if (!json || !json->is_object()) return Found();
  const auto magic = json->find("magic");
  if (magic == json->end() || !magic->is_string() || magic->get<std::string>() != kBackupMagic) {
    return Found();
  }
  // With the line feed at index 199, the body starts at offset 200.
  return Found(FileHeader{std::move(*json), line_feed + 1});
}

namespace {

// A whole number in the bounds, written as JSON.parse would read it (1000,
// 1000.0 and 1e3 alike).
std::optional<uint32_t> iteration_count(const Json& value) {
  double count;
  if (value.is_number_integer()) {
    if (value.is_number_unsigned()) {
      const auto n = value.get<uint64_t>();
      if (n > kMaxIterations) return std::nullopt;
      count = static_cast<double>(n);
    } else {
      const auto n = value.get<int64_t>();
      if (n < 0 || n > kMaxIterations) return std::nullopt;
      count = static_cast<double>(n);
    }
  } else if (value.is_number_float()) {
    count = value.get<double>();
    // 1e3 equals its floor and passes; 1000.5 has the floor 1000 and is refused.
    if (!std::isfinite(count) || std::floor(count) != count) return std::nullopt;
  } else {
    return std::nullopt;
  }
  // The bounds come before the cast, since converting a double that does not fit uint32_t is
  // undefined behaviour.
  if (count < kMinIterations || count > kMaxIterations) return std::nullopt;
  return static_cast<uint32_t>(count);
}

std::optional<std::string> header_bytes(const Json& header, const char* name, std::size_t length) {
  const auto found = header.find(name);
  if (found == header.end() || !found->is_string()) return std::nullopt;
  auto bytes = base64::decode(found->get<std::string>());
  if (!bytes || bytes->size() != length) return std::nullopt;
  return std::move(*bytes);
}

}  // namespace

std::optional<BodyParameters> body_parameters(const Json& header) {
  const auto iter = header.find("iter");
  if (iter == header.end()) return std::nullopt;
  auto iterations = iteration_count(*iter);
  auto salt = header_bytes(header, "salt", kSaltBytes);
  auto iv = header_bytes(header, "iv", kIvBytes);
  if (!iterations || !salt || !iv) return std::nullopt;
  return BodyParameters{*iterations, std::move(*salt), std::move(*iv)};
}

}  // namespace ovl::backup
