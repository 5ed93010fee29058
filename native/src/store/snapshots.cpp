#include "store/snapshots.h"

#include <algorithm>
#include <system_error>

#include "base/os_error.h"
#include "store/database.h"

namespace ovl {

bool is_snapshot_file(const std::string& name) {
  return name.size() >= 7 && name.compare(0, 4, "ovl-") == 0 &&
         name.compare(name.size() - 3, 3, ".db") == 0;
}

Result<std::vector<std::filesystem::path>> list_snapshots(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return fail(os_error_text(ec));
  std::vector<std::filesystem::path> found;
  for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(ec)) {
    if (ec) break;  // an entry that cannot be read ends nothing but itself
    if (is_snapshot_file(it->path().filename().string())) found.push_back(it->path());
  }
  return found;
}

Result<void> take_daily_snapshot(sql::Connection& conn, const std::filesystem::path& data_dir) {
  if (OVL_TRY(query_text(conn, "SELECT COUNT(*) FROM ovl_store")) == "0") return {};

  const auto folder = data_dir / kSnapshotFolderName;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail(os_error_text(ec));

  const auto day = OVL_TRY(query_text(conn, "SELECT date('now','localtime')"));
  const auto target = folder / ("ovl-" + day + ".db");

  // Anything at today's path, even a folder, means today's copy is done.
  if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
    auto stmt = OVL_TRY(conn.prepare("VACUUM INTO ?1"));
    OVL_CHECK(stmt.bind_text(1, target.string()));
    if (auto r = stmt.step(); !r) {
      // A half-written copy would stand in for today's and join the rotation.
      std::filesystem::remove(target, ec);
      return std::move(r).take_error();
    }
  }

  auto paths = OVL_TRY(list_snapshots(folder));
  std::sort(paths.begin(), paths.end(),
            [](const auto& a, const auto& b) { return a.native() < b.native(); });
  for (std::size_t i = 0; i + kSnapshotsKept < paths.size(); ++i) {
    // Only files go; a folder named like a snapshot stays.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(paths[i], ec))) {
      std::filesystem::remove(paths[i], ec);
    }
  }
  return {};
}

}  // namespace ovl
