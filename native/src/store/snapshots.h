// The daily snapshots kept beside the database.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "base/result.h"
#include "store/sqlite.h"

namespace ovl {

inline constexpr const char* kSnapshotFolderName = "daily-snapshots";
inline constexpr std::size_t kSnapshotsKept = 14;

// Copies the database into daily-snapshots/ovl-YYYY-MM-DD.db once per local day
// while the store holds rows, then keeps the fourteen names that sort last.
Result<void> take_daily_snapshot(sql::Connection& conn, const std::filesystem::path& data_dir);

bool is_snapshot_file(const std::string& file_name);
Result<std::vector<std::filesystem::path>> list_snapshots(const std::filesystem::path& folder);

// A compacted copy of the connection's database at `target`, made under a
// name of its own and renamed there once whole and on the drive.
Result<void> copy_database(sql::Connection& conn, const std::filesystem::path& target);

}  // namespace ovl
