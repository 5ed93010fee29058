#include "store/snapshots.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <system_error>

#include "base/files.h"
#include "base/os_error.h"
#include "store/database.h"

namespace ovl {

namespace {

constexpr const char* kPartialSuffix = ".partial";
constexpr const char* kJournalSuffix = "-journal";

}  // namespace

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

namespace {

void remove_interrupted_copies(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> leftovers;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const auto ends_with = [&](std::string_view tail) {
      return name.size() >= tail.size() &&
             name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
    };
    if (ends_with(kPartialSuffix) || ends_with(std::string(kPartialSuffix) + kJournalSuffix)) {
      leftovers.push_back(it->path());
    } else if (ends_with(kJournalSuffix)) {
      // A copy that still has its journal was never finished (an older
      // version copied under the final name): it and its journal go.
      leftovers.push_back(it->path());
      leftovers.push_back(folder / name.substr(0, name.size() - std::strlen(kJournalSuffix)));
    }
  }
  for (const auto& path : leftovers) {
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) {
      std::filesystem::remove(path, ec);
    }
  }
}

}  // namespace

// The copy is made under a name no snapshot has and renamed once whole and on
// the drive, so that a copy cut short by a crash never stands in for today's.
Result<void> copy_database(sql::Connection& conn, const std::filesystem::path& target) {
  const std::filesystem::path partial = target.string() + kPartialSuffix;
  auto out = OVL_TRY(files::ReplacingWrite::at(target, partial));
  auto stmt = OVL_TRY(conn.prepare("VACUUM INTO ?1"));
  OVL_CHECK(stmt.bind_text(1, partial.string()));
  if (auto r = stmt.step(); !r) {
    std::error_code ec;
    std::filesystem::remove(partial.string() + kJournalSuffix, ec);
    return std::move(r).take_error();
  }
  OVL_CHECK(out.finish());
  return out.commit(files::FolderFlush::kBestEffort);
}

Result<void> take_daily_snapshot(sql::Connection& conn, const std::filesystem::path& data_dir) {
  const std::string rows = OVL_TRY(query_text(conn, "SELECT COUNT(*) FROM ovl_store"));
  if (rows == "0") return {};

  const auto folder = data_dir / kSnapshotFolderName;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail(os_error_text(ec));
  remove_interrupted_copies(folder);

  const auto day = OVL_TRY(query_text(conn, "SELECT date('now','localtime')"));
  const auto target = folder / ("ovl-" + day + ".db");

  // Anything at today's path, even a folder, means today's copy is done.
  if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
    OVL_CHECK(copy_database(conn, target));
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
