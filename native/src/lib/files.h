// Whole-file reading and durable writing, with the operating system's error
// texts ("No such file or directory (os error 2)").
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "result.h"

namespace ovl::files {

// An open file descriptor, closed when it goes.
class Fd {
 public:
  explicit Fd(int fd = -1) : fd_(fd) {}
  Fd(Fd&& other) noexcept : fd_(other.release()) {}
  Fd& operator=(Fd&& other) noexcept;
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  ~Fd();

  int get() const { return fd_; }
  int release();
  // Closes now, reporting what close() says (a late write error on some drives).
  Result<void> close();

 private:
  int fd_;
};

// Removes a file when it goes, unless kept.
class RemoveOnFailure {
 public:
  explicit RemoveOnFailure(std::filesystem::path path) : path_(std::move(path)) {}
  RemoveOnFailure(const RemoveOnFailure&) = delete;
  RemoveOnFailure& operator=(const RemoveOnFailure&) = delete;
  ~RemoveOnFailure();
  void keep() { path_.clear(); }

 private:
  std::filesystem::path path_;
};

Result<Fd> open_file(const std::filesystem::path& path, int flags, mode_t mode = 0666);
Result<void> write_all(int fd, std::string_view bytes);
// Reads from the current position to the end.
Result<std::string> read_all(int fd);
Result<std::string> read_file(const std::filesystem::path& path);

// Creates (or empties) the file, writes every byte and flushes it to the drive.
Result<void> write_durably(const std::filesystem::path& path, std::string_view bytes);
// Flushes a folder's entries (a rename inside it) to the drive.
Result<void> sync_folder(const std::filesystem::path& folder);

}  // namespace ovl::files
