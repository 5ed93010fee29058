/*
 * Opens the lock file and takes an exclusive flock on it without waiting; the returned descriptor
 * holds the lock.
 */
#include "store/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>

#include "base/os_error.h"

namespace ovl {

Result<files::Fd> lock_data_folder(const std::filesystem::path& data_dir) {
  auto fd = OVL_TRY(
      files::open_file(data_dir / kInstanceLockFileName, O_RDWR | O_CREAT | O_NOFOLLOW, 0600));
  int rc;
  // Only a signal's interruption is retried; a lock held elsewhere fails at once.
  do {
    rc = ::flock(fd.get(), LOCK_EX | LOCK_NB);
  } while (rc != 0 && errno == EINTR);
  if (rc != 0) return fail(errno == EWOULDBLOCK ? kAlreadyOpen : last_os_error());
  return fd;
}

}  // namespace ovl
