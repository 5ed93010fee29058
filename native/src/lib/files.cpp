/*
 * Wraps the POSIX file calls so that a failed open, read, write or sync comes back as a Result
 * with the system's error, and an open descriptor belongs to an Fd that closes it. The whole-file
 * functions open through open_file, then loop in read_all or write_all until nothing is left.
 * Making a new file last takes two calls: write_durably syncs its contents, sync_folder the
 * directory that names it.
 */
#include "files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

#include "os_error.h"

namespace ovl::files {

Fd& Fd::operator=(Fd&& other) noexcept {
  if (this != &other) {
    // Closes the descriptor held so far, which would otherwise leak.
    if (fd_ >= 0) ::close(fd_);
    fd_ = other.release();
  }
  return *this;
}

Fd::~Fd() {
  if (fd_ >= 0) ::close(fd_);
}

int Fd::release() {
  return std::exchange(fd_, -1);
}

Result<void> Fd::close() {
  // Given up before closing, so the destructor cannot close the same number again, even after an
  // error.
  const int fd = release();
  if (fd >= 0 && ::close(fd) != 0) return fail(last_os_error());
  return {};
}

RemoveOnFailure::~RemoveOnFailure() {
  // An empty path means there is nothing to remove.
  if (!path_.empty()) ::unlink(path_.c_str());
}

Result<Fd> open_file(const std::filesystem::path& path, int flags, mode_t mode) {
  int fd;
  do {
    fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) return fail(last_os_error());
  return Fd(fd);
}

Result<void> write_all(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t wrote = ::write(fd, p, left);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return fail(last_os_error());
    }
    // A write may take only part of the bytes; the loop goes on from there.
    p += wrote;
    left -= static_cast<std::size_t>(wrote);
  }
  return {};
}

Result<std::string> read_all(int fd) {
  std::string out;
  struct stat info;
  if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
    // The size is only a hint; reading still runs to end of file.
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
  auto fd = open_file(path, O_RDONLY);
  if (!fd) return std::move(fd).take_error();
  return read_all(fd->get());
}

Result<void> write_durably(const std::filesystem::path& path, std::string_view bytes) {
  auto fd = open_file(path, O_WRONLY | O_CREAT | O_TRUNC);
  if (!fd) return std::move(fd).take_error();
  if (auto r = write_all(fd->get(), bytes); !r) return r;
  if (::fsync(fd->get()) != 0) return fail(last_os_error());
  return fd->close();
}

Result<void> sync_folder(const std::filesystem::path& folder) {
  // A bare file name has an empty parent path, which means the current folder.
  auto fd = open_file(folder.empty() ? std::filesystem::path(".") : folder, O_RDONLY | O_DIRECTORY);
  if (!fd) return std::move(fd).take_error();
  if (::fsync(fd->get()) != 0) return fail(last_os_error());
  return {};
}

}  // namespace ovl::files
