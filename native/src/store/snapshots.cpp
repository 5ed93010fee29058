#include "store/snapshots.h"

#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <string_view>
#include <system_error>

#include "base/files.h"
#include "base/local_time.h"
#include "base/os_error.h"
#include "store/database.h"
#include "store/own_folders.h"
#include "store/state_rows.h"

namespace ovl {

namespace {

constexpr const char* kPartialSuffix = ".partial";
constexpr const char* kJournalSuffix = "-journal";

// The digits of `text` from `at` as a number; none when any is no digit.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
  int value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return std::nullopt;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

// YYYY-MM-DD at `at`, as a time's parts; none when it is no date.
std::optional<std::tm> date_at(std::string_view text, std::size_t at) {
  const auto year = digits(text, at, 4);
  const auto month = digits(text, at + 5, 2);
  const auto day = digits(text, at + 8, 2);
  if (!year || !month || !day || text[at + 4] != '-' || text[at + 7] != '-') return std::nullopt;
  if (*month < 1 || *month > 12 || *day < 1 || *day > 31) return std::nullopt;
  std::tm parts{};
  parts.tm_year = *year - 1900;
  parts.tm_mon = *month - 1;
  parts.tm_mday = *day;
  return parts;
}

// The moment a name of this version gives: ovl-YYYY-MM-DDTHHMMSSZ.db.
std::optional<int64_t> taken_by_name(std::string_view name) {
  if (name.size() != 25 || !name.starts_with("ovl-") || name[14] != 'T' ||
      !name.ends_with("Z.db")) {
    return std::nullopt;
  }
  auto parts = date_at(name, 4);
  const auto hour = digits(name, 15, 2);
  const auto minute = digits(name, 17, 2);
  const auto second = digits(name, 19, 2);
  if (!parts || !hour || !minute || !second || *hour > 23 || *minute > 59 || *second > 60) {
    return std::nullopt;
  }
  parts->tm_hour = *hour;
  parts->tm_min = *minute;
  parts->tm_sec = *second;
  return static_cast<int64_t>(::timegm(&*parts));
}

// A name an older version gave: ovl-YYYY-MM-DD.db, the local date of its day.
bool is_dated_name(std::string_view name) {
  return name.size() == 17 && name.starts_with("ovl-") && name.ends_with(".db") && date_at(name, 4);
}

bool ends_with(const std::string& name, std::string_view tail) {
  return name.size() >= tail.size() &&
         name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

void remove_interrupted_copies(const std::filesystem::path& folder) {
  std::error_code ec;
  std::vector<std::filesystem::path> leftovers;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (ends_with(name, kPartialSuffix) ||
        ends_with(name, std::string(kPartialSuffix) + kJournalSuffix)) {
      leftovers.push_back(it->path());
    } else if (ends_with(name, kJournalSuffix)) {
      // A copy that still has its journal was never finished (an older
      // version copied under the final name): it and its journal go.
      leftovers.push_back(it->path());
      leftovers.push_back(folder / name.substr(0, name.size() - std::strlen(kJournalSuffix)));
    }
  }
  for (const auto& path : leftovers) {
    // A link goes as a link; what it points to is never touched.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(path, ec))) {
      std::filesystem::remove(path, ec);
    }
  }
}

// Whether a snapshot was taken on today's local date (here, now): an older
// name's own date may be of another time zone.
bool taken_today(const Snapshot& snapshot, const std::string& today) {
  return snapshot.taken && local_date(*snapshot.taken) == today;
}

}  // namespace

bool is_snapshot_file(const std::string& name) {
  return name.size() >= 7 && name.compare(0, 4, "ovl-") == 0 &&
         name.compare(name.size() - 3, 3, ".db") == 0;
}

std::string snapshot_name(int64_t taken) {
  const time_t when = static_cast<time_t>(taken);
  std::tm parts{};
  ::gmtime_r(&when, &parts);
  char text[32];
  std::strftime(text, sizeof text, "ovl-%Y-%m-%dT%H%M%SZ.db", &parts);
  return text;
}

Result<std::optional<std::filesystem::path>> snapshot_folder(
    const std::filesystem::path& data_dir) {
  return own_folder(data_dir, kSnapshotFolderName, IfMissing::kLeave);
}

Result<std::vector<Snapshot>> list_snapshots(const std::filesystem::path& folder) {
  std::error_code ec;
  std::filesystem::directory_iterator it(folder, ec);
  if (ec) return fail(os_error_text(ec));
  std::vector<Snapshot> found;
  for (const auto end = std::filesystem::directory_iterator(); it != end; it.increment(ec)) {
    if (ec) break;  // an entry that cannot be read ends nothing but itself
    std::string name = it->path().filename().string();
    if (!is_snapshot_file(name)) continue;
    struct stat info;
    if (::lstat(it->path().c_str(), &info) != 0 || S_ISLNK(info.st_mode)) continue;
    Snapshot snapshot{it->path(), std::move(name), std::nullopt};
    snapshot.taken = taken_by_name(snapshot.name);
    if (!snapshot.taken && is_dated_name(snapshot.name)) snapshot.taken = info.st_mtim.tv_sec;
    found.push_back(std::move(snapshot));
  }
  std::sort(found.begin(), found.end(), [](const Snapshot& a, const Snapshot& b) {
    if (a.taken.has_value() != b.taken.has_value()) return a.taken.has_value();
    if (a.taken && *a.taken != *b.taken) return *a.taken < *b.taken;
    return a.name < b.name;
  });
  return found;
}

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
  const auto now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  return take_daily_snapshot(conn, data_dir, static_cast<int64_t>(now));
}

Result<void> take_daily_snapshot(sql::Connection& conn, const std::filesystem::path& data_dir,
                                 int64_t now) {
  const std::string rows = OVL_TRY(query_text(conn, "SELECT COUNT(*) FROM ovl_store"));
  if (rows == "0") return {};

  const auto folder = *OVL_TRY(own_folder(data_dir, kSnapshotFolderName, IfMissing::kMake));
  remove_interrupted_copies(folder);

  const std::string today = local_date(now);
  auto snapshots = OVL_TRY(list_snapshots(folder));
  if (std::any_of(snapshots.begin(), snapshots.end(),
                  [&](const Snapshot& s) { return taken_today(s, today); })) {
    return {};
  }
  // A copy of damage would push the last good copy out in time.
  if (!OVL_TRY(all_rows_read(conn))) return fail(kUnreadableRow);
  const std::string name = snapshot_name(now);
  std::error_code ec;
  if (std::filesystem::exists(std::filesystem::symlink_status(folder / name, ec))) return {};
  OVL_CHECK(copy_database(conn, folder / name));

  snapshots = OVL_TRY(list_snapshots(folder));
  std::size_t left = snapshots.size();
  for (const auto& snapshot : snapshots) {
    if (left <= kSnapshotsKept) break;
    if (snapshot.name == name) continue;
    --left;
    // Only files go; a folder named like a snapshot stays.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(snapshot.path, ec))) {
      std::filesystem::remove(snapshot.path, ec);
    }
  }
  return {};
}

}  // namespace ovl
