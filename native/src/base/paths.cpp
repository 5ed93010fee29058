#include "base/paths.h"

#include <cstdlib>
#include <string>

#include "base/identity.h"

namespace ovl {
namespace {

// XDG says a relative value must be ignored.
Result<std::filesystem::path> base_dir(const char* variable, const char* fallback_under_home) {
  if (const char* value = std::getenv(variable); value && value[0] == '/') {
    return std::filesystem::path(value);
  }
  const char* home = std::getenv("HOME");
  if (!home || home[0] != '/') {
    return fail("Couldn't find your home folder (HOME is not set).");
  }
  return std::filesystem::path(home) / fallback_under_home;
}

}  // namespace

Result<std::filesystem::path> roaming_data_dir() {
  auto base = base_dir("XDG_DATA_HOME", ".local/share");
  if (!base) return base;
  return *base / kAppIdentifier;
}

Result<std::filesystem::path> local_data_dir() {
  auto base = base_dir("XDG_CACHE_HOME", ".cache");
  if (!base) return base;
  return *base / kAppIdentifier;
}

}  // namespace ovl
