/*
 * Prepares the session's private folder and lets go of what the backup commands keep between
 * calls. The folder is checked again on each request, while the kept state is guarded by one
 * mutex.
 */
#include "backup/backup_session.h"

#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "base/os_error.h"

namespace ovl::backup {

Result<std::filesystem::path> BackupSession::folder() {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return fail(os_error_text(ec));
  // Decrypted documents pass through here: the folder must be this user's
  // alone, and a link must not lead them elsewhere.
  struct stat info;
  if (::lstat(folder_.c_str(), &info) != 0) return fail(last_os_error());
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
    return fail("Ovalune's temporary folder " + folder_.string() + " is not its own.");
  }
  // A folder with mode 0755 gives 055 here and is narrowed to 0700.
  if ((info.st_mode & 077) != 0 && ::chmod(folder_.c_str(), 0700) != 0) {
    return fail(last_os_error());
  }
  return folder_;
}

void BackupSession::discard_if_idle() {
  // Trying the lock instead of waiting means a running command keeps its files and the caller is
  // not held up.
  std::unique_lock lock(mutex_, std::try_to_lock);
  if (lock) clear();
}

void BackupSession::clear() {
  made.reset();
  opened.reset();
  unlocked.reset();
}

void remove_backup_leftovers(const std::filesystem::path& folder) {
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    std::error_code ignored;
    std::filesystem::remove_all(it->path(), ignored);
  }
}

}  // namespace ovl::backup
