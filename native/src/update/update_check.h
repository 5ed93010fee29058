// The update check: asks the maker's update server for the newest version.
#pragma once

#include <string>

#include "base/json.h"
#include "base/result.h"

namespace ovl {

inline constexpr const char* kUpdateHost = "updates.quillmere.com";
inline constexpr const char* kUpdatePath = "/download/latest.json";

struct UpdateSource {
  std::string origin;   // "https://host[:port]"
  std::string host;     // named in the failure message
  std::string ca_file;  // empty: the system's certificate store
};

// The maker's server; in test builds OVL_TEST_UPDATE_ORIGIN and
// OVL_TEST_UPDATE_CA may point it at a loopback server instead.
UpdateSource update_source();

// Blocking: runs on a worker. The UpdateInfo object, or the one failure text.
Result<Json> fetch_update_info(const UpdateSource& source);

}  // namespace ovl
