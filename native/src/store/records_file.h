// When the records file cannot give the records back: it is damaged, it is
// empty while this computer holds records saved before, or its newest changes
// were lost (its write-ahead log missing or cut short after a run that was
// stopped). What can take its place (the newest whole daily snapshot), and
// putting it there with the file in use kept beside it under a new name.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "base/result.h"
#include "store/db.h"
#include "store/sqlite.h"

namespace ovl {

// A daily snapshot that passes SQLite's integrity check and holds rows that
// all read.
struct DailyCopy {
  std::string name;
  int64_t taken = 0;  // seconds since 1970
};

struct RecordsProblem {
  enum class Kind { kDamaged, kUnread, kLost };
  Kind kind = Kind::kDamaged;
  // SQLite's words for the damage, or ours; empty for the other kinds.
  std::string detail;
  // kUnread: whether daily snapshots are here (else only stored documents).
  bool copies_here = false;
  // kLost: whether the log was found missing or cut short, and the folders
  // of documents no record named that were set aside.
  bool log_cut = false;
  std::vector<std::string> documents_set_aside;
};

// True when the database at `path` is no database or fails SQLite's
// integrity check; an error when that cannot be told (it cannot be opened).
Result<bool> is_damaged_database(const std::filesystem::path& path);

// Whether the data folder holds daily snapshots or stored documents: records
// were saved here before.
bool holds_earlier_records(const std::filesystem::path& data_dir);

// Whether a records file that replace_records_file set aside lies in the data
// folder. Documents only it names must stay while it does.
bool has_set_aside_records(const std::filesystem::path& data_dir);

// Notes in the data folder, for this start and the next ones until the user
// answers, that the newest changes may be lost: the log was cut short, and/or
// documents no record names were set aside in `documents_folder`.
Result<void> note_changes_lost(const std::filesystem::path& data_dir, bool log_cut,
                               const std::string& documents_folder);

// What keeps the records file from giving the records back, if anything. The
// file is checked for damage only when it failed to open or a read failed.
Result<std::optional<RecordsProblem>> find_records_problem(Db& db);

// The newest daily snapshot that can take the records file's place.
std::optional<DailyCopy> newest_whole_snapshot(const std::filesystem::path& data_dir);

// Only while there is a problem: the file in use and its write-ahead log go
// aside under a new name (never deleted), the named daily snapshot takes its
// place (none: a new, empty file does; for lost changes, the file stays as it
// is and the note goes), and the app is locked, so that the snapshot's own
// password opens it. On any failure nothing has changed.
Result<void> replace_records_file(Db& db, const std::optional<std::string>& snapshot_name);

// What a run stopped while it put a daily snapshot in place, or wrote a note
// or a cut log's copy, left in the data folder (the snapshot itself stays in
// daily-snapshots).
void remove_recovery_leftovers(const std::filesystem::path& data_dir);

}  // namespace ovl
