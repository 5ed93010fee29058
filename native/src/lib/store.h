// The local store: opening the database, its schema, named meta values and the
// daily snapshots kept beside it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "result.h"
#include "sqlite.h"

namespace ovl {

extern const char kSchemaBatch[];
inline constexpr const char* kDatabaseFileName = "ovalune.db";
inline constexpr const char* kSnapshotFolderName = "daily-snapshots";
inline constexpr std::size_t kSnapshotsKept = 14;

// Opens (creating when missing) ovalune.db in a data folder that exists, and
// prepares it: busy timeout, WAL journal, schema.
Result<sql::Connection> open_database(const std::filesystem::path& data_dir);

Result<std::optional<std::string>> meta_get(sql::Connection& conn, const std::string& key);
Result<void> meta_set(sql::Connection& conn, const std::string& key, const std::string& value);

// Copies the database into daily-snapshots/ovl-YYYY-MM-DD.db once per local day
// while the store holds rows, then keeps the fourteen names that sort last.
Result<void> take_daily_snapshot(sql::Connection& conn, const std::filesystem::path& data_dir);

bool is_snapshot_file(const std::string& file_name);
Result<std::vector<std::filesystem::path>> list_snapshots(const std::filesystem::path& folder);

}  // namespace ovl
