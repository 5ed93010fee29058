// When the records file cannot give the records back: it is damaged, or it is
// empty while this computer holds records saved before. What can take its
// place (the newest whole daily snapshot), and putting it there with the file
// in use kept beside it under a new name.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"
#include "store/db.h"
#include "store/sqlite.h"

namespace ovl {

// A daily snapshot that passes SQLite's integrity check and holds rows.
struct DailyCopy {
  std::string name;  // ovl-YYYY-MM-DD.db
  std::string date;  // YYYY-MM-DD
};

struct RecordsProblem {
  enum class Kind { kDamaged, kUnread };
  Kind kind = Kind::kDamaged;
  // SQLite's words for the damage; empty for a file that is only empty.
  std::string detail;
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

// What keeps the records file from giving the records back, if anything. The
// file is checked for damage only when it failed to open or a read failed.
Result<std::optional<RecordsProblem>> find_records_problem(Db& db);

// The newest daily snapshot that can take the records file's place.
std::optional<DailyCopy> newest_whole_snapshot(const std::filesystem::path& data_dir);

// Only while there is a problem: the file in use and its write-ahead log go
// aside under a new name (never deleted), the named daily snapshot takes its
// place (none: a new, empty file does), and the app is locked, so that the
// snapshot's own password opens it. On any failure nothing has changed.
Result<void> replace_records_file(Db& db, const std::optional<std::string>& snapshot_name);

}  // namespace ovl
