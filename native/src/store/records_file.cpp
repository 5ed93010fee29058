#include "store/records_file.h"

#include <stdio.h>
#include <time.h>

#include <algorithm>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/os_error.h"
#include "store/database.h"
#include "store/snapshots.h"
#include "store/unnamed_documents.h"

namespace ovl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDamagedPrefix = "ovalune-damaged-";
constexpr std::string_view kUnreadPrefix = "ovalune-unread-";
// SQLite's side files of a database in WAL mode: they belong to the file and
// go aside with it (a log beside another file would be read into that one).
constexpr const char* kSideFiles[] = {"", "-wal", "-shm"};
// Where a daily snapshot is copied before it takes the file's place.
constexpr const char* kIncomingName = ".ovalune-incoming.db";

constexpr const char* kNothingChanged = " Nothing was changed.";

// The date of a snapshot named ovl-YYYY-MM-DD.db; none for other names.
std::optional<std::string> snapshot_date(std::string_view name) {
  if (name.size() != 17 || !name.starts_with("ovl-") || !name.ends_with(".db")) return std::nullopt;
  const std::string_view date = name.substr(4, 10);
  for (std::size_t i = 0; i < date.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? date[i] != '-' : (date[i] < '0' || date[i] > '9')) return std::nullopt;
  }
  return std::string(date);
}

// False when SQLite finds the file damaged or no database at all; an error
// when it cannot tell.
Result<bool> passes_integrity_check(sql::Connection& conn) {
  auto stmt = conn.prepare("PRAGMA integrity_check(1)");
  if (!stmt) {
    if (conn.last_failure_was_damage()) return false;
    return std::move(stmt).take_error();
  }
  auto row = stmt->step();
  if (!row) {
    if (conn.last_failure_was_damage()) return false;
    return std::move(row).take_error();
  }
  return *row && stmt->column_text(0) == "ok";
}

Result<bool> holds_rows(sql::Connection& conn) {
  auto stmt = OVL_TRY(conn.prepare("SELECT EXISTS (SELECT 1 FROM ovl_store)"));
  OVL_CHECK(stmt.step());
  return stmt.column_int64(0) == 1;
}

bool is_plain_file(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(fs::symlink_status(path, ec));
}

// A snapshot that can take the records file's place: whole, with rows.
bool is_sound_copy(const fs::path& path) {
  if (!is_plain_file(path)) return false;
  auto conn = sql::Connection::open(path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
  if (!conn) return false;
  const auto sound = passes_integrity_check(*conn);
  if (!sound || !*sound) return false;
  const auto rows = holds_rows(*conn);
  return rows && *rows;
}

}  // namespace

std::optional<DailyCopy> newest_whole_snapshot(const fs::path& data_dir) {
  const auto listed = list_snapshots(data_dir / kSnapshotFolderName);
  if (!listed) return std::nullopt;
  std::vector<DailyCopy> dated;
  for (const auto& path : *listed) {
    std::string name = path.filename().string();
    if (auto date = snapshot_date(name)) dated.push_back({std::move(name), std::move(*date)});
  }
  std::sort(dated.begin(), dated.end(),
            [](const DailyCopy& a, const DailyCopy& b) { return a.name > b.name; });
  for (auto& copy : dated) {
    if (is_sound_copy(data_dir / kSnapshotFolderName / copy.name)) return std::move(copy);
  }
  return std::nullopt;
}

namespace {

RecordsProblem damaged(std::string detail) {
  return RecordsProblem{RecordsProblem::Kind::kDamaged, std::move(detail)};
}

// The problem, if any, with `conn` held.
Result<std::optional<RecordsProblem>> problem_with(Db& db, sql::Connection& conn) {
  using Found = std::optional<RecordsProblem>;
  if (!db.damage_at_open.empty()) return Found(damaged(db.damage_at_open));
  if (db.read_failed && !OVL_TRY(passes_integrity_check(conn))) {
    return Found(damaged(sqlite3_errstr(SQLITE_CORRUPT)));
  }
  const auto rows = holds_rows(conn);
  if (!rows) {
    if (conn.last_failure_was_damage()) return Found(damaged(rows.error()));
    return fail(rows.error());
  }
  if (!*rows && holds_earlier_records(db.folder)) {
    return Found(RecordsProblem{RecordsProblem::Kind::kUnread, ""});
  }
  return Found();
}

// The local time as YYYY-MM-DD-HHMMSS, for a name set aside.
std::string local_stamp() {
  const time_t now = ::time(nullptr);
  struct tm local;
  ::localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d-%H%M%S", &local);
  return text;
}

// The files of the records file moved aside together, and moved back when
// what follows fails.
class SetAside {
 public:
  static Result<SetAside> move(const fs::path& file, std::string_view prefix) {
    const fs::path folder = file.parent_path();
    const std::string stamp = local_stamp();
    fs::path target;
    for (int n = 1;; ++n) {
      target =
          folder / (std::string(prefix) + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".db");
      const bool taken = std::any_of(std::begin(kSideFiles), std::end(kSideFiles), [&](auto side) {
        std::error_code ec;
        return fs::exists(fs::symlink_status(target.string() + side, ec));
      });
      if (!taken) break;
    }
    SetAside aside;
    for (const char* side : kSideFiles) {
      const fs::path from = file.string() + side;
      std::error_code ec;
      if (!fs::exists(fs::symlink_status(from, ec))) continue;
      const fs::path to = target.string() + side;
      if (::rename(from.c_str(), to.c_str()) != 0) {
        auto error = fail(last_os_error());
        aside.undo();
        return error;
      }
      aside.moved_.emplace_back(from, to);
    }
    return aside;
  }

  void undo() {
    for (auto it = moved_.rbegin(); it != moved_.rend(); ++it) {
      ::rename(it->second.c_str(), it->first.c_str());
    }
    moved_.clear();
  }

 private:
  std::vector<std::pair<fs::path, fs::path>> moved_;
};

void remove_database_files(const fs::path& file) {
  std::error_code ec;
  for (const char* side : kSideFiles) fs::remove(file.string() + side, ec);
}

}  // namespace

Result<bool> is_damaged_database(const fs::path& path) {
  auto conn =
      OVL_TRY(sql::Connection::open(path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX));
  return !OVL_TRY(passes_integrity_check(conn));
}

bool holds_earlier_records(const fs::path& data_dir) {
  const auto snapshots = list_snapshots(data_dir / kSnapshotFolderName);
  if (snapshots && !snapshots->empty()) return true;
  return holds_stored_documents(data_dir / kDocumentsFolderName);
}

bool has_set_aside_records(const fs::path& data_dir) {
  std::error_code ec;
  for (fs::directory_iterator it(data_dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if ((name.starts_with(kDamagedPrefix) || name.starts_with(kUnreadPrefix)) &&
        name.ends_with(".db")) {
      return true;
    }
  }
  return false;
}

Result<std::optional<RecordsProblem>> find_records_problem(Db& db) {
  auto conn = OVL_TRY(db.conn.lock());
  return problem_with(db, *conn);
}

Result<void> replace_records_file(Db& db, const std::optional<std::string>& snapshot_name) {
  auto conn = OVL_TRY(db.conn.lock());
  const auto problem = OVL_TRY(problem_with(db, *conn));
  if (!problem) return fail(std::string("Your records file can be read.") + kNothingChanged);

  const fs::path file = db.folder / kDatabaseFileName;
  const fs::path incoming = db.folder / kIncomingName;
  files::TemporaryPath incoming_left;
  if (snapshot_name) {
    const fs::path snapshot = db.folder / kSnapshotFolderName / *snapshot_name;
    if (!snapshot_date(*snapshot_name) || !is_sound_copy(snapshot)) {
      return fail(std::string("That daily copy can no longer be opened.") + kNothingChanged);
    }
    auto from = OVL_TRY(
        sql::Connection::open(snapshot.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX));
    incoming_left = files::TemporaryPath(incoming);
    if (auto copied = copy_database(from, incoming); !copied) {
      return fail("The daily copy could not be copied (" + copied.error() + ")." + kNothingChanged);
    }
  }

  // The file in use goes aside exactly as it is: no copying of its log into it.
  const bool was_open = conn->is_open();
  conn->close_without_checkpoint();
  const auto reopen = [&] {
    if (!was_open) return;
    if (auto reopened = open_database(db.folder)) *conn = std::move(*reopened);
  };
  const auto prefix =
      problem->kind == RecordsProblem::Kind::kDamaged ? kDamagedPrefix : kUnreadPrefix;
  auto aside = SetAside::move(file, prefix);
  if (!aside) {
    reopen();
    return fail("The records file could not be moved aside (" + aside.error() + ")." +
                kNothingChanged);
  }
  if (snapshot_name) {
    if (::rename(incoming.c_str(), file.c_str()) != 0) {
      const std::string error = last_os_error();
      aside->undo();
      reopen();
      return fail("The daily copy could not be put in place (" + error + ")." + kNothingChanged);
    }
  }
  (void)files::sync_folder(db.folder);

  auto opened = open_database(db.folder);
  if (!opened) {
    // What stands in the file's place is a copy or new: it goes, and the file
    // comes back.
    remove_database_files(file);
    aside->undo();
    reopen();
    return fail("The records could not be opened (" + opened.error() + ")." + kNothingChanged);
  }
  *conn = std::move(*opened);
  db.damage_at_open.clear();
  db.read_failed = false;
  conn.release();
  return db.unlocked.lock_app();
}

}  // namespace ovl
