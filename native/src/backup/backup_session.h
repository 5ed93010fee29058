// What the backup commands hand each other from one call to the next: the
// backup made and waiting for its place, the file chosen for a restore, and
// the restore unpacked and waiting for its confirmation. Their files live in
// a private folder of the cache ($XDG_CACHE_HOME/com.quillmere.ovl/backup,
// 0700, files 0600) and go with the program; start-up removes whatever a
// run that was killed left there.
#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "backup/backup_cipher.h"
#include "backup/content_reader.h"
#include "base/files.h"
#include "base/result.h"

namespace ovl::backup {

inline constexpr const char* kBackupFolderName = "backup";

struct MadeBackup {
  files::TemporaryPath body;  // the encrypted content with its tag
  uint64_t body_size = 0;
  std::string header;  // the header line with its line feed
  BackupKey key;       // for the proof once the file is in its place
  std::string iv;
};

struct UnlockedBackup {
  files::TemporaryPath folder;  // the staged documents
  BackupContent content;
};

class BackupSession {
 public:
  explicit BackupSession(std::filesystem::path folder) : folder_(std::move(folder)) {}

  // A backup command holds this for its whole run.
  std::unique_lock<std::mutex> use() { return std::unique_lock(mutex_); }
  // The private folder, made (and made private) if needed.
  Result<std::filesystem::path> folder();
  // Removes every file of the session, unless a command is using it.
  void discard_if_idle();
  // Lets go of everything; only with use() held.
  void clear();

  // Only with use() held.
  std::optional<MadeBackup> made;
  std::optional<std::string> opened;  // the path of the file chosen for a restore
  std::optional<UnlockedBackup> unlocked;

 private:
  std::mutex mutex_;
  const std::filesystem::path folder_;
};

// At start-up, before any command: what an earlier run left in the folder goes.
void remove_backup_leftovers(const std::filesystem::path& folder);

}  // namespace ovl::backup
