// The bytes of backup files: written where the user chose and read back to
// check the drive, or read for a restore. The content is never looked at.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/files.h"
#include "base/result.h"

namespace ovl {

inline constexpr uint64_t kMaxBackupBytes = 2'000'000'000;
// A backup is written beside its place under this name and renamed there once
// whole; a backup stopped meanwhile leaves it, and the next one there removes it.
inline constexpr const char* kBackupWorkPrefix = ".ovlbackup-";

bool is_backup_extension(std::string_view extension);
// Gives the last path component the extension ".ovlbackup" unless it has it
// in some letter case.
std::string with_backup_extension(std::string_view path);

// The file a backup chosen at this place is written to: trimmed, a full path
// without NUL that does not name a folder, with the extension rule applied.
Result<std::string> backup_target(std::string_view chosen);

// Writes the bytes to a temporary file beside `path`, flushes it, reads it back,
// compares and only then renames it over `path`: an earlier backup there stays
// whole whenever anything fails. The messages are the user's.
Result<void> write_backup_file(const std::string& path, std::string_view bytes);
// Reads a written file back from the drive and compares it with what was meant.
Result<void> check_read_back(const std::string& path, std::string_view bytes);
Result<std::string> read_backup_file(const std::string& path, uint64_t limit = kMaxBackupBytes);
// A chosen backup opened for reading: a full path to a plain file, opened
// without waiting. The messages are the user's.
Result<files::Fd> open_backup_file(const std::string& path);

// The messages of a backup written to the drive.
std::string backup_not_saved(const std::string& error);
std::string backup_not_read_back(const std::string& error);
inline constexpr const char* kBackupMismatch =
    "The backup on the drive doesn't match what was saved. Try again or use a different drive.";
std::string backup_cannot_open(const std::string& error);

}  // namespace ovl
