/*
 * Opens and prepares the SQLite file, reads and writes named meta values, and keeps dated copies
 * of the database. open_database comes first and yields the connection that the other database
 * functions borrow. take_daily_snapshot builds on list_snapshots and is_snapshot_file to decide
 * which old copies to drop. The functions here take no lock themselves, so callers must keep two
 * threads from using one connection together.
 */
#include "store.h"

#include <algorithm>
#include <system_error>

#include "os_error.h"

namespace ovl {

// Kept byte for byte: SQLite stores each CREATE TABLE text in the file as written.
const char kSchemaBatch[] =
    "\n"
    "PRAGMA synchronous = FULL;\n"
    "CREATE TABLE IF NOT EXISTS ovl_meta (\n"
    "  key   TEXT PRIMARY KEY,\n"
    "  value TEXT NOT NULL\n"
    ");\n"
    "CREATE TABLE IF NOT EXISTS ovl_store (\n"
    "  key        TEXT PRIMARY KEY,\n"
    "  data       TEXT NOT NULL,\n"
    "  updated_at TEXT NOT NULL DEFAULT (datetime('now'))\n"
    ");\n"
    "INSERT OR IGNORE INTO ovl_meta (key, value) VALUES ('store_format', '1');\n"
    "INSERT OR IGNORE INTO ovl_meta (key, value) VALUES ('created_at', datetime('now'));\n";

Result<sql::Connection> open_database(const std::filesystem::path& data_dir) {
  const std::string path = (data_dir / kDatabaseFileName).string();
  // The connection lock serialises every use, so SQLite's own mutex is not needed.
  const int flags =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  auto conn = sql::Connection::open(path, flags);
  if (!conn) return conn;
  sqlite3_extended_result_codes(conn->get(), 1);
  // Waits up to five seconds for another connection's lock before a statement fails as busy.
  sqlite3_busy_timeout(conn->get(), 5000);

  // The mode now in force comes back as a row; it is read and not examined.
  auto journal = conn->prepare("PRAGMA journal_mode = WAL");
  if (!journal) return std::move(journal).take_error();
  // The step is what switches the journal mode; preparing the statement alone is not enough.
  if (auto row = journal->step(); !row) return std::move(row).take_error();

  // Runs at every opening. The IF NOT EXISTS and OR IGNORE clauses leave existing tables and
  // values alone, so created_at keeps the time of the first opening.
  if (auto r = conn->exec(kSchemaBatch); !r) return std::move(r).take_error();
  return conn;
}

Result<std::optional<std::string>> meta_get(sql::Connection& conn, const std::string& key) {
  auto stmt = conn.prepare("SELECT value FROM ovl_meta WHERE key = ?1");
  if (!stmt) return std::move(stmt).take_error();
  if (auto r = stmt->bind_text(1, key); !r) return std::move(r).take_error();
  auto row = stmt->step();
  if (!row) return std::move(row).take_error();
  // A key that was never set is a success with no value, which callers tell apart from a failed
  // read.
  if (!*row) return std::optional<std::string>();
  if (stmt->column_type(0) != SQLITE_TEXT) {
    return fail("Invalid column type at index: 0, name: value");
  }
  return std::optional<std::string>(stmt->column_text(0));
}

// Inserts or overwrites in one statement. It opens no transaction, so it joins the caller's, as
// store_password relies on for its two values.
Result<void> meta_set(sql::Connection& conn, const std::string& key, const std::string& value) {
  auto stmt = conn.prepare(
      "INSERT INTO ovl_meta (key, value) VALUES (?1, ?2) "
      "ON CONFLICT(key) DO UPDATE SET value = excluded.value");
  if (!stmt) return std::move(stmt).take_error();
  if (auto r = stmt->bind_text(1, key); !r) return r;
  if (auto r = stmt->bind_text(2, value); !r) return r;
  if (auto r = stmt->step(); !r) return std::move(r).take_error();
  return {};
}

// Seven is the length of "ovl-" plus ".db", so the prefix and the ending cannot overlap. The part
// between is not checked: "ovl-old.db" counts as a snapshot too.
bool is_snapshot_file(const std::string& name) {
  return name.size() >= 7 && name.compare(0, 4, "ovl-") == 0 &&
         name.compare(name.size() - 3, 3, ".db") == 0;
}

// A folder that cannot be opened is an error, not an empty list. The paths come in directory
// order, so a caller that needs them by date must sort.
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

// Only for queries that are sure to yield a row, as COUNT(*) and date() do; whether one came is
// not examined. Numbers come back as text.
Result<std::string> query_text(sql::Connection& conn, const char* sql_text) {
  auto stmt = conn.prepare(sql_text);
  if (!stmt) return std::move(stmt).take_error();
  auto row = stmt->step();
  if (!row) return std::move(row).take_error();
  return stmt->column_text(0);
}

}  // namespace

Result<void> take_daily_snapshot(sql::Connection& conn, const std::filesystem::path& data_dir) {
  auto count = query_text(conn, "SELECT COUNT(*) FROM ovl_store");
  if (!count) return std::move(count).take_error();
  // Stops before the rotation as well, so an emptied store does not push out older copies that
  // still hold records.
  if (*count == "0") return {};

  const auto folder = data_dir / kSnapshotFolderName;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail(os_error_text(ec));

  auto day = query_text(conn, "SELECT date('now','localtime')");
  if (!day) return std::move(day).take_error();
  const auto target = folder / ("ovl-" + *day + ".db");

  // Anything at today's path, even a folder, means today's copy is done.
  if (!std::filesystem::exists(std::filesystem::symlink_status(target, ec))) {
    // Writes a compact, consistent copy into a new file, including changes still in the WAL.
    // SQLite refuses this inside an open transaction, so the connection must not have one.
    auto stmt = conn.prepare("VACUUM INTO ?1");
    if (!stmt) return std::move(stmt).take_error();
    if (auto r = stmt->bind_text(1, target.string()); !r) return r;
    if (auto r = stmt->step(); !r) {
      // A half-written copy would stand in for today's and join the rotation.
      std::filesystem::remove(target, ec);
      return std::move(r).take_error();
    }
  }

  // The rotation also runs when today's copy already existed, so leftovers from an earlier failed
  // removal are tried again.
  auto listed = list_snapshots(folder);
  if (!listed) return std::move(listed).take_error();
  auto& paths = *listed;
  // Year, month and day have fixed widths, so text order is date order: "ovl-2024-09-30.db" sorts
  // before "ovl-2024-10-01.db".
  std::sort(paths.begin(), paths.end(),
            [](const auto& a, const auto& b) { return a.native() < b.native(); });
  // With 16 paths and 14 kept, i takes 0 and 1, the two that sort first. Adding on the left avoids
  // size() - 14, which would wrap to a huge number when fewer paths exist.
  for (std::size_t i = 0; i + kSnapshotsKept < paths.size(); ++i) {
    // Only files go; a folder named like a snapshot stays.
    if (!std::filesystem::is_directory(std::filesystem::symlink_status(paths[i], ec))) {
      // A failed removal does not fail the snapshot; the file merely stays until a later run.
      std::filesystem::remove(paths[i], ec);
    }
  }
  return {};
}

}  // namespace ovl
