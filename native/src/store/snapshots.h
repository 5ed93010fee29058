// The daily snapshots kept beside the database. Each is named by when it was
// taken, in UTC (ovl-2026-12-15T201530Z.db), and ordered and offered by that,
// whatever time zone each start was in; a name an older version gave
// (ovl-2026-12-15.db, the local date of that day) is ordered by the file's own
// stamp.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "store/sqlite.h"

namespace ovl {

inline constexpr const char* kSnapshotFolderName = "daily-snapshots";
inline constexpr std::size_t kSnapshotsKept = 14;

struct Snapshot {
  std::filesystem::path path;
  std::string name;
  // Seconds since 1970 when it was taken; none for a name of neither form
  // (ovl-notes.db), which sorts after every snapshot and is never opened.
  std::optional<int64_t> taken;
};

// Once per local day while the store holds rows that all read, copies the
// database into daily-snapshots under the time now (`now`: seconds since
// 1970), then keeps the fourteen newest entries named like snapshots; the
// copy just made is never among those that go.
Result<void> take_daily_snapshot(sql::Connection& conn, const std::filesystem::path& data_dir);
Result<void> take_daily_snapshot(sql::Connection& conn, const std::filesystem::path& data_dir,
                                 int64_t now);

bool is_snapshot_file(const std::string& file_name);
// ovl-YYYY-MM-DDTHHMMSSZ.db for that moment in UTC.
std::string snapshot_name(int64_t taken);

// The snapshot folder when the data folder has one of its own; none when
// there is none. A link in its place fails, saying so.
Result<std::optional<std::filesystem::path>> snapshot_folder(const std::filesystem::path& data_dir);

// The folder's entries named like snapshots, links left out: by when each was
// taken, oldest first, then the other names by name.
Result<std::vector<Snapshot>> list_snapshots(const std::filesystem::path& folder);

// A compacted copy of the connection's database at `target`, made under a
// name of its own and renamed there once whole and on the drive.
Result<void> copy_database(sql::Connection& conn, const std::filesystem::path& target);

}  // namespace ovl
