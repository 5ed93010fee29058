#include "store/database.h"

namespace ovl {
namespace {

// Copies the whole write-ahead log into the file and empties it.
Result<void> checkpoint(sql::Connection& conn) {
  auto stmt = OVL_TRY(conn.prepare("PRAGMA wal_checkpoint(TRUNCATE)"));
  if (!OVL_TRY(stmt.step())) return {};
  // The row is (busy, pages in the log, pages copied); busy means not all of it.
  if (stmt.column_int64(0) != 0) return fail("The records file is busy.");
  return {};
}

}  // namespace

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

namespace {

// Busy timeout, WAL journal, schema, the log's limits and the page cache.
Result<void> prepare_database(sql::Connection& conn) {
  sqlite3_extended_result_codes(conn.get(), 1);
  sqlite3_busy_timeout(conn.get(), 5000);

  // The mode now in force comes back as a row; it is read and not examined.
  auto journal = OVL_TRY(conn.prepare("PRAGMA journal_mode = WAL"));
  OVL_CHECK(journal.step());

  OVL_CHECK(conn.exec(kSchemaBatch));
  const std::string limits = "PRAGMA journal_size_limit = " + std::to_string(kLogBytesKept) +
                             "; PRAGMA cache_size = -" + std::to_string(kPageCacheKiB) + ";";
  OVL_CHECK(conn.exec(limits.c_str()));
  conn.watch_log();
  return {};
}

}  // namespace

Result<sql::Connection> open_database(const std::filesystem::path& data_dir) {
  const std::string path = (data_dir / kDatabaseFileName).string();
  // The connection lock serialises every use, so SQLite's own mutex is not needed.
  const int flags =
      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
  auto conn = OVL_TRY(sql::Connection::open(path, flags));
  if (auto prepared = prepare_database(conn); !prepared) {
    // A file that cannot be opened is left exactly as it was found.
    conn.close_without_checkpoint();
    return std::move(prepared).take_error();
  }
  // Not examined: a log that cannot be copied now (a full disk) stays valid
  // and is read through as before.
  (void)checkpoint(conn);
  return conn;
}

Result<void> close_database(sql::Connection& conn) {
  if (!conn.is_open()) return {};
  auto copied = checkpoint(conn);
  conn = sql::Connection();
  return copied;
}

Result<void> copy_long_log(sql::Connection& conn) {
  if (conn.log_pages() < kLogPagesBeforeCopy) return {};
  auto stmt = OVL_TRY(conn.prepare("PRAGMA wal_checkpoint(PASSIVE)"));
  if (!OVL_TRY(stmt.step())) return {};
  // The row is (busy, pages in the log, pages copied).
  if (stmt.column_int64(1) == stmt.column_int64(2)) conn.log_copied();
  return {};
}

Result<std::optional<std::string>> meta_get(sql::Connection& conn, const std::string& key) {
  auto stmt = OVL_TRY(conn.prepare("SELECT value FROM ovl_meta WHERE key = ?1"));
  OVL_CHECK(stmt.bind_text(1, key));
  if (!OVL_TRY(stmt.step())) return std::optional<std::string>();
  if (stmt.column_type(0) != SQLITE_TEXT) {
    return fail("Invalid column type at index: 0, name: value");
  }
  return std::optional<std::string>(stmt.column_text(0));
}

Result<void> meta_set(sql::Connection& conn, const std::string& key, const std::string& value) {
  auto stmt =
      OVL_TRY(conn.prepare("INSERT INTO ovl_meta (key, value) VALUES (?1, ?2) "
                           "ON CONFLICT(key) DO UPDATE SET value = excluded.value"));
  OVL_CHECK(stmt.bind_text(1, key));
  OVL_CHECK(stmt.bind_text(2, value));
  OVL_CHECK(stmt.step());
  return {};
}

Result<std::string> query_text(sql::Connection& conn, const char* sql_text) {
  auto stmt = OVL_TRY(conn.prepare(sql_text));
  OVL_CHECK(stmt.step());
  return stmt.column_text(0);
}

}  // namespace ovl
