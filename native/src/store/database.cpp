#include "store/database.h"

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
  auto conn = OVL_TRY(sql::Connection::open(path, flags));
  sqlite3_extended_result_codes(conn.get(), 1);
  sqlite3_busy_timeout(conn.get(), 5000);

  // The mode now in force comes back as a row; it is read and not examined.
  auto journal = OVL_TRY(conn.prepare("PRAGMA journal_mode = WAL"));
  OVL_CHECK(journal.step());

  OVL_CHECK(conn.exec(kSchemaBatch));
  return conn;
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
