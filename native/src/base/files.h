// Whole-file reading and the one durable way of writing a file, with the
// operating system's error texts ("No such file or directory (os error 2)").
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "base/result.h"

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

Result<Fd> open_file(const std::filesystem::path& path, int flags, mode_t mode = 0666);
Result<void> write_all(int fd, std::string_view bytes);
// Reads until `size` bytes are in or the file ends; answers how many came.
Result<std::size_t> read_up_to(int fd, char* buffer, std::size_t size);
// Reads from the current position to the end.
Result<std::string> read_all(int fd);
Result<std::string> read_file(const std::filesystem::path& path);
// Flushes a folder's entries (a rename inside it) to the drive.
Result<void> sync_folder(const std::filesystem::path& folder);

// A file written beside its final place and renamed over it only once it is
// whole and on the drive: a reader of the final path finds the old file or
// the whole new one, never a part. The temporary file goes on any failure.
//
//   auto out = OVL_TRY(ReplacingWrite::at(target, temporary));
//   OVL_CHECK(out.write(bytes));
//   OVL_CHECK(out.finish());            // flushed and closed
//   OVL_CHECK(out.commit(FolderFlush::kRequired));
enum class FolderFlush { kRequired, kBestEffort };

// A work file or folder that goes, with all it holds, when this goes: what a
// long command makes for itself never outlives it, however it ends.
class TemporaryPath {
 public:
  TemporaryPath() = default;
  explicit TemporaryPath(std::filesystem::path path) : path_(std::move(path)) {}
  TemporaryPath(TemporaryPath&& other) noexcept : path_(std::exchange(other.path_, {})) {}
  TemporaryPath& operator=(TemporaryPath&& other) noexcept;
  TemporaryPath(const TemporaryPath&) = delete;
  TemporaryPath& operator=(const TemporaryPath&) = delete;
  ~TemporaryPath() { remove(); }

  const std::filesystem::path& path() const { return path_; }
  bool empty() const { return path_.empty(); }
  void remove();

 private:
  std::filesystem::path path_;
};

// A new file only this user can read, with a name of its own in the folder.
Result<std::pair<TemporaryPath, Fd>> make_private_file(const std::filesystem::path& folder,
                                                       std::string_view prefix);
// A new folder only this user can enter, with a name of its own in the folder.
Result<TemporaryPath> make_private_folder(const std::filesystem::path& folder,
                                          std::string_view prefix);

class ReplacingWrite {
 public:
  // The temporary file at this path, created or emptied. Another writer (such
  // as SQLite) may fill it by its name before finish().
  static Result<ReplacingWrite> at(std::filesystem::path target, std::filesystem::path temporary);
  // A new hidden temporary file with a name of its own in the target's folder:
  // `prefix` and six letters or digits. It is held (flock) until it is renamed
  // or removed, so that remove_abandoned tells it from one a stopped run left.
  static Result<ReplacingWrite> beside(std::filesystem::path target, std::string_view prefix);

  ReplacingWrite(ReplacingWrite&& other) noexcept;
  ReplacingWrite& operator=(ReplacingWrite&&) = delete;
  ~ReplacingWrite();

  Result<void> write(std::string_view bytes);
  // Flushes the temporary file to the drive and closes it.
  Result<void> finish();
  // Renames the finished file over the target, then flushes the folder; a
  // folder that cannot be flushed fails the commit only when required.
  Result<void> commit(FolderFlush flush);

  const std::filesystem::path& temporary() const { return temporary_; }

 private:
  ReplacingWrite(std::filesystem::path target, std::filesystem::path temporary, Fd fd,
                 Fd hold = Fd())
      : target_(std::move(target)),
        temporary_(std::move(temporary)),
        fd_(std::move(fd)),
        hold_(std::move(hold)) {}

  std::filesystem::path target_;
  std::filesystem::path temporary_;
  Fd fd_;
  Fd hold_;  // the file's lock, kept past finish() until the rename
  bool renamed_ = false;
};

// Removes what ReplacingWrite::beside made in `folder` under `prefix` that no
// writer holds any more: a run stopped while it wrote left it. Only plain
// files of this user's go, never a link. Answers how many went.
std::size_t remove_abandoned(const std::filesystem::path& folder, std::string_view prefix);

}  // namespace ovl::files
