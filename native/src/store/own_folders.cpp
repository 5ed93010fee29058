/*
 * Decides whether a name in the data folder is a real folder or plain file, judging the entry
 * itself and not what a link leads to. own_folder can also make the folder, and words its refusals
 * through not_own.
 */
#include "store/own_folders.h"

#include <sys/stat.h>

#include <cerrno>
#include <string>

#include "base/os_error.h"

namespace ovl {

namespace {

std::string not_own(const std::filesystem::path& data_dir, std::string_view name,
                    std::string_view what) {
  return "The folder \"" + std::string(name) + "\" in Ovalune's data folder (" + data_dir.string() +
         ") " + std::string(what) +
         ". Ovalune keeps your records only in folders of its own, so it neither reads nor writes "
         "there. Put the folder itself in that place (move what the link points to there), then "
         "open Ovalune again.";
}

}  // namespace

Result<std::optional<std::filesystem::path>> own_folder(const std::filesystem::path& data_dir,
                                                        std::string_view name, IfMissing missing) {
  const std::filesystem::path path = data_dir / std::string(name);
  // The second round is for mkdir answering EEXIST: lstat then judges what has appeared, so a link
  // put there in between is refused too. Should the entry vanish and reappear once more, the loop
  // ends in a failure.
  for (int tries = 0; tries < 2; ++tries) {
    struct stat info;
    // With stat, a link to a folder would pass as a folder.
    if (::lstat(path.c_str(), &info) == 0) {
      if (S_ISLNK(info.st_mode)) return fail(not_own(data_dir, name, "is a link to another place"));
      if (!S_ISDIR(info.st_mode)) return fail(not_own(data_dir, name, "is not a folder"));
      return std::optional(path);
    }
    if (errno != ENOENT) return fail(last_os_error());
    if (missing == IfMissing::kLeave) return std::optional<std::filesystem::path>();
    if (::mkdir(path.c_str(), 0700) == 0) return std::optional(path);
    // Made meanwhile by someone else: looked at again.
    if (errno != EEXIST) return fail(last_os_error());
  }
  return fail(not_own(data_dir, name, "could not be made"));
}

// Also false when the path is missing or cannot be examined.
bool is_plain_file(const std::filesystem::path& path) {
  struct stat info;
  return ::lstat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

}  // namespace ovl
