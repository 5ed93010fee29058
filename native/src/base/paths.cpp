/*
 * Works out per-user folders from the environment, the desktop's settings and the running
 * executable's location. The data and cache folders share one lookup, which takes an absolute XDG
 * value or else builds a path under HOME, before the identifier is appended. Paths are only
 * computed, not created, so a returned folder may not exist yet.
 */
#include "base/paths.h"

#include <glib.h>

#include <cstdlib>
#include <string>
#include <system_error>

#include "base/identity.h"

namespace ovl {
namespace {

// XDG says a relative value must be ignored.
Result<std::filesystem::path> base_dir(const char* variable, const char* fallback_under_home) {
  // An empty value fails the slash test too, so it falls back to HOME just as an unset one does.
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

Result<std::filesystem::path> private_runtime_dir() {
  if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && runtime[0] == '/') {
    return std::filesystem::path(runtime) / kAppIdentifier;
  }
  return local_data_dir();
}

std::filesystem::path downloads_dir() {
  std::error_code ec;
  const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  // With an error_code, a failed check counts as "not a directory" instead of throwing, and the
  // home folder is used.
  if (downloads && downloads[0] == '/' && std::filesystem::is_directory(downloads, ec)) {
    return downloads;
  }
  const char* home = g_get_home_dir();
  return home && home[0] == '/' ? std::filesystem::path(home) : std::filesystem::path();
}

Result<std::filesystem::path> resource_dir() {
#ifdef OVL_TEST_HOOKS
  if (const char* resources = std::getenv("OVL_TEST_RESOURCES"); resources && resources[0] == '/') {
    return std::filesystem::path(resources);
  }
#endif
  std::error_code ec;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return fail("The program's own folder could not be found (" + ec.message() + ").");
  // Beside the program in a build; under share/ once installed.
  const auto beside = executable.parent_path() / "resources";
  const auto installed =
      executable.parent_path().parent_path() / "share" / kAppIdentifier / "resources";
  // The installed folder wins only when it exists and `beside` does not; with neither present the
  // result is still `beside`, not an error. For /usr/bin/app, `beside` is /usr/bin/resources and
  // `installed` lies under /usr/share.
  return std::filesystem::is_directory(beside, ec) || !std::filesystem::is_directory(installed, ec)
             ? beside
             : installed;
}

Result<std::filesystem::path> local_data_dir() {
  auto base = base_dir("XDG_CACHE_HOME", ".cache");
  if (!base) return base;
  return *base / kAppIdentifier;
}

}  // namespace ovl
