// The backup file's header line: one compact JSON object (magic, created,
// iter, salt, iv, hint, patients, documents, in this order) and a line feed,
// before the encrypted body.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/result.h"

namespace ovl::backup {

inline constexpr std::string_view kBackupMagic = "OVL-BACKUP-1";
// A file without a line feed this early is not a backup.
inline constexpr std::size_t kLongestHeader = 64 * 1024;

struct HeaderFields {
  std::string created;
  uint32_t iterations = 0;
  std::string salt;  // bytes
  std::string iv;    // bytes
  std::string hint;
  uint64_t patients = 0;
  uint64_t documents = 0;
};

// The header line with its line feed.
std::string header_line(const HeaderFields& fields);

struct FileHeader {
  Json json;
  uint64_t body_offset = 0;  // the first byte after the line feed
};

// The header at the start of an open file, or nothing when the file is no
// backup: no line feed early on, a first line that is not JSON, or another magic.
Result<std::optional<FileHeader>> read_file_header(int fd);

// What opening the body takes from a header, or nothing when a value is
// missing, malformed or outside the bounds.
struct BodyParameters {
  uint32_t iterations = 0;
  std::string salt;
  std::string iv;
};
std::optional<BodyParameters> body_parameters(const Json& header);

}  // namespace ovl::backup
