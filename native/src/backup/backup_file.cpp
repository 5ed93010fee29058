#include "backup/backup_file.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "base/files.h"
#include "base/os_error.h"
#include "base/unicode_text.h"

namespace ovl {
namespace {

constexpr std::string_view kExtension = "ovlbackup";
constexpr const char* kNoPlace = "No place was chosen for the backup.";
constexpr const char* kUnusableName =
    "That place can't be used: its name holds a character that file names can't have.";
constexpr const char* kNotFullPath =
    "That place is not a full path. Choose it again, starting with / (for example "
    "/media/you/USB/family.ovlbackup).";
constexpr const char* kFolderChosen =
    "That is a folder. Choose a name for the backup file inside it.";

}  // namespace

std::string backup_not_saved(const std::string& error) {
  return "The backup could not be saved there (" + error +
         "). If it's a thumb drive, check that it's plugged in and not full.";
}

std::string backup_not_read_back(const std::string& error) {
  return "The backup was saved but could not be read back (" + error + ").";
}

std::string backup_cannot_open(const std::string& error) {
  return "That backup file could not be opened (" + error + ").";
}

Result<void> check_read_back(const std::string& path, std::string_view bytes) {
  auto fd = files::open_file(path, O_RDONLY);
  if (!fd) return fail(backup_not_read_back(fd.error()));
  // Flushed pages can be dropped, so the read comes from the drive, not memory.
  ::posix_fadvise(fd->get(), 0, 0, POSIX_FADV_DONTNEED);
  auto written = files::read_all(fd->get());
  if (!written) return fail(backup_not_read_back(written.error()));
  if (*written != bytes) return fail(kBackupMismatch);
  return {};
}

bool is_backup_extension(std::string_view extension) {
  if (extension.size() != kExtension.size()) return false;
  for (std::size_t i = 0; i < extension.size(); ++i) {
    char c = extension[i];
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c != kExtension[i]) return false;
  }
  return true;
}

std::string with_backup_extension(std::string_view path) {
  // Trailing slashes do not make a component of their own.
  std::size_t end = path.size();
  while (end > 1 && path[end - 1] == '/') --end;
  const std::size_t start =
      path.rfind('/', end - 1) == std::string_view::npos ? 0 : path.rfind('/', end - 1) + 1;
  const std::string_view name = path.substr(start, end - start);
  if (name.empty() || name == "." || name == ".." || name == "/") return std::string(path);

  const std::size_t dot = name.rfind('.');
  std::string_view stem = name;
  if (dot != std::string_view::npos && dot > 0) {
    if (is_backup_extension(name.substr(dot + 1))) return std::string(path.substr(0, end));
    stem = name.substr(0, dot);
  }
  return std::string(path.substr(0, start)) + std::string(stem) + "." + std::string(kExtension);
}

Result<std::string> backup_target(std::string_view chosen) {
  const std::string_view path = text::trim_white_space(chosen);
  if (path.empty()) return fail(kNoPlace);
  // A NUL would end the name early: the file written would not be the one named.
  if (path.find('\0') != std::string_view::npos) return fail(kUnusableName);
  if (path.front() != '/') return fail(kNotFullPath);
  // A last "." or ".." names a folder even where there is none yet.
  const std::filesystem::path place{std::string(path)};
  std::error_code ec;
  if (path.back() == '/' || place.filename() == "." || place.filename() == ".." ||
      std::filesystem::is_directory(place, ec)) {
    return fail(kFolderChosen);
  }
  return with_backup_extension(path);
}

Result<void> write_backup_file(const std::string& path, std::string_view bytes) {
  // What a backup stopped on its way to this drive left goes, so that it
  // does not stay on a thumb drive.
  files::remove_abandoned(std::filesystem::path(path).parent_path(), kBackupWorkPrefix);
  auto out = files::ReplacingWrite::beside(path, kBackupWorkPrefix);
  if (!out) return fail(backup_not_saved(out.error()));
  if (auto r = out->write(bytes); !r) return fail(backup_not_saved(r.error()));
  if (auto r = out->finish(); !r) return fail(backup_not_saved(r.error()));
  OVL_CHECK(check_read_back(out->temporary(), bytes));
  if (auto r = out->commit(files::FolderFlush::kBestEffort); !r)
    return fail(backup_not_saved(r.error()));
  return {};
}

Result<files::Fd> open_backup_file(const std::string& path) {
  const auto cannot_open = [](const std::string& error) { return fail(backup_cannot_open(error)); };
  if (path.find('\0') != std::string::npos) return fail(kUnusableName);
  if (!path.empty() && path.front() != '/') return fail(kNotFullPath);
  // Opened without waiting, so that a pipe cannot hold the command until
  // something writes to it.
  auto fd = files::open_file(path, O_RDONLY | O_NONBLOCK);
  if (!fd) return cannot_open(fd.error());
  // A device such as /dev/zero never ends, so only plain files are read.
  struct stat info;
  if (::fstat(fd->get(), &info) != 0) return cannot_open(last_os_error());
  if (S_ISDIR(info.st_mode)) return cannot_open(os_error_text(EISDIR));
  if (!S_ISREG(info.st_mode)) return cannot_open("it is a device or a pipe, not a file");
  return std::move(*fd);
}

Result<std::string> read_backup_file(const std::string& path, uint64_t limit) {
  auto fd = OVL_TRY(open_backup_file(path));
  // A file over the limit is refused before it is held in memory.
  struct stat info;
  if (::fstat(fd.get(), &info) != 0) return fail(backup_cannot_open(last_os_error()));
  if (static_cast<uint64_t>(info.st_size) > limit) {
    return fail("That file is too large to be a Ovalune backup.");
  }
  auto bytes = files::read_all(fd.get());
  if (!bytes) return fail(backup_cannot_open(bytes.error()));
  if (bytes->size() > limit) return fail("That file is too large to be a Ovalune backup.");
  return std::move(*bytes);
}

}  // namespace ovl
