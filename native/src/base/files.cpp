/*
 * Wraps POSIX file calls so that descriptors and temporary paths are released by their owners, and
 * failures come back as results with the system's error text. A durable write starts with at or
 * beside, then goes through write, finish and commit in that order. If the rename does not happen,
 * the destructor removes the temporary file. remove_abandoned handles files whose process ended
 * before that, and tells them from live ones by the lock that beside takes.
 */
#include "base/files.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <utility>

#include "base/os_error.h"

namespace ovl::files {

// Closes the descriptor held so far before taking the other's; the self check keeps an assignment
// to itself from closing the one it should keep.
Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

// The caller must close what this returns; the -1 left behind makes the destructor do nothing.
int Fd::release() {
  return std::exchange(fd_, -1);
}

// Gives up the descriptor before closing it, so that the destructor cannot close the same number
// again, even after an error. Closing an empty Fd succeeds.
Result<void> Fd::close() {
  const int fd = release();
  if (fd >= 0 && ::close(fd) != 0) return fail(last_os_error());
  return {};
}

// Retries when a signal interrupts the open, and keeps the descriptor from programs started later.
// The mode matters only when the flags create a file.
Result<Fd> open_file(const std::filesystem::path& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return fail(last_os_error());
  return Fd(fd);
}

// One write call may take only part of the bytes, so the loop moves on by what was taken until
// nothing is left.
Result<void> write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t wrote = ::write(fd, p, left);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return fail(last_os_error());
    }
    p += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
  return {};
}

// A short read is not taken for the end; only a read of zero bytes is. A result below size
// therefore means the file ended.
Result<std::size_t> read_up_to(int fd, char* buffer, std::size_t size) {
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = ::read(fd, buffer + got, size - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      return fail(last_os_error());
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

Result<std::string> read_all(int fd) {
  std::string out;
  struct stat info;
  // The size only saves regrowing the string. Reading still goes on to the end, so a pipe, or a
  // file that changes size meanwhile, is read as far as it goes.
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    out.reserve(static_cast<std::size_t>(info.st_size));
  }
  char buffer[1 << 16];
  while (true) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(last_os_error());
    }
    if (got == 0) return out;
    out.append(buffer, static_cast<std::size_t>(got));
  }
}

Result<std::string> read_file(const std::filesystem::path& path) {
  auto fd = OVL_TRY(open_file(path, O_RDONLY));
  return read_all(fd.get());
}

// An empty folder, which parent_path gives for a bare file name, means the current one.
Result<void> sync_folder(const std::filesystem::path& folder) {
  auto fd = OVL_TRY(
      open_file(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY));
  if (::fsync(fd.get()) != 0) return fail(last_os_error());
  return {};
}

TemporaryPath& TemporaryPath::operator=(TemporaryPath&& other) noexcept {
  if (this != &other) {
    remove();
    // Emptying the other's path keeps its destructor from removing what now belongs here.
    path_ = std::exchange(other.path_, {});
  }
  return *this;
}

// Errors are dropped because this also runs in the destructor. The path is cleared either way, so
// a second call does nothing.
void TemporaryPath::remove() {
  if (path_.empty()) return;
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
  path_.clear();
}

Result<std::pair<TemporaryPath, Fd>> make_private_file(const std::filesystem::path& folder,
                                                       std::string_view prefix) {
  // The system call overwrites the six X's in place, so afterwards this string is the real path.
  std::string pattern = (folder / (std::string(prefix) + "XXXXXX")).string();
  // mkostemp makes the file 0600 whatever the umask.
  const int raw = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (raw < 0) return fail(last_os_error());
  return std::pair{TemporaryPath(pattern), Fd(raw)};
}

Result<TemporaryPath> make_private_folder(const std::filesystem::path& folder,
                                          std::string_view prefix) {
  std::string pattern = (folder / (std::string(prefix) + "XXXXXX")).string();
  // mkdtemp makes the folder 0700 whatever the umask.
  if (!::mkdtemp(pattern.data())) return fail(last_os_error());
  return TemporaryPath(pattern);
}

// Takes no lock, unlike beside. The target is not touched until commit.
Result<ReplacingWrite> ReplacingWrite::at(std::filesystem::path target,
                                          std::filesystem::path temporary) {
  // A link in the temporary file's place is never written through.
  auto fd = OVL_TRY(open_file(temporary, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW));
  return ReplacingWrite(std::move(target), std::move(temporary), std::move(fd));
}

Result<ReplacingWrite> ReplacingWrite::beside(std::filesystem::path target,
                                              std::string_view prefix) {
  const auto folder = target.parent_path();
  std::string pattern =
      ((folder.empty() ? std::filesystem::path(".") : folder) / (std::string(prefix) + "XXXXXX"))
          .string();
  const int raw = ::mkostemp(pattern.data(), O_CLOEXEC);
  if (raw < 0) return fail(last_os_error());
  Fd fd(raw);
  // Its own description of the file, so that the lock outlives finish().
  Fd hold(::open(pattern.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (hold.get() < 0 || ::flock(hold.get(), LOCK_EX | LOCK_NB) != 0) {
    // The error text is taken before the unlink, which could change errno.
    auto error = fail(last_os_error());
    ::unlink(pattern.c_str());
    return error;
  }
  return ReplacingWrite(std::move(target), std::move(pattern), std::move(fd), std::move(hold));
}

// A file goes only if its name has the right shape, it opens as a regular file of this user, and
// its lock is free. Whatever fails a test is skipped, and an error in listing the folder ends the
// loop with the count so far.
std::size_t remove_abandoned(const std::filesystem::path& folder, std::string_view prefix) {
  constexpr std::size_t kUnique = 6;  // what mkostemp puts in place of XXXXXX
  std::size_t removed = 0;
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() != prefix.size() + kUnique || !name.starts_with(prefix)) continue;
    if (!std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; })) {
      continue;
    }
    // Opening without blocking keeps a named pipe from stalling the loop. The checks then look at
    // the opened file itself rather than its name.
    Fd fd(::open(it->path().c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat info;
    if (fd.get() < 0 || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode) ||
        info.st_uid != ::geteuid()) {
      continue;
    }
    // A writer still at work holds it.
    if (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) continue;
    if (::unlink(it->path().c_str()) == 0) ++removed;
  }
  return removed;
}

// The moved-from object loses its temporary path, or its destructor would delete the file this one
// is still writing.
ReplacingWrite::ReplacingWrite(ReplacingWrite&& other) noexcept
    : target_(std::move(other.target_)),
      temporary_(std::exchange(other.temporary_, {})),
      fd_(std::move(other.fd_)),
      hold_(std::move(other.hold_)),
      renamed_(other.renamed_) {}

// The members are destroyed after this body, so a lock in hold_ is still held while the file is
// unlinked.
ReplacingWrite::~ReplacingWrite() {
  if (!renamed_ && !temporary_.empty()) ::unlink(temporary_.c_str());
}

Result<void> ReplacingWrite::write(std::string_view bytes) {
  return write_all(fd_.get(), bytes);
}

// Must succeed before commit: renaming unflushed data could leave a partial file under the final
// name after a power cut.
Result<void> ReplacingWrite::finish() {
  if (::fsync(fd_.get()) != 0) return fail(last_os_error());
  return fd_.close();
}

Result<void> ReplacingWrite::commit(FolderFlush flush) {
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return fail(last_os_error());
  // Set before the folder is flushed: if that flush fails, the new file is already in place and
  // the destructor has nothing to remove.
  renamed_ = true;
  // The rename itself must survive a power cut too; some drives cannot flush a folder.
  auto synced = sync_folder(target_.parent_path());
  if (!synced && flush == FolderFlush::kRequired) return synced;
  return {};
}

}  // namespace ovl::files
