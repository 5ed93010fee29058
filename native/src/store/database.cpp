#include "store/database.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "base/files.h"
#include "base/local_time.h"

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

// The frames of the log SQLite could read: it copies what it can into the
// file and answers (busy, frames in the log, frames copied). The log itself
// is left as it is.
std::optional<uint32_t> frames_read(sql::Connection& conn) {
  auto stmt = conn.prepare("PRAGMA wal_checkpoint(PASSIVE)");
  if (!stmt) return std::nullopt;
  const auto row = stmt->step();
  if (!row || !*row || stmt->column_int64(1) < 0) return std::nullopt;
  return static_cast<uint32_t>(stmt->column_int64(1));
}

// What the log's index says of the log the last run wrote: the frames its
// last save ended at, and how many of them were already copied into the
// file. SQLite rebuilds the index from the log at the first open, so it is
// read before; nothing found reads as none. Its layout is SQLite's (wal.c): two copies of a 48-byte
// header, then the checkpoint's record, in the computer's own byte order.
struct LogIndex {
  uint32_t committed = 0;
  uint32_t copied = 0;
};

LogIndex read_log_index(const std::filesystem::path& index_path) {
  constexpr std::size_t kHeader = 48;
  constexpr uint32_t kIndexVersion = 3007000;
  auto fd = files::open_file(index_path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  if (!fd) return {};
  unsigned char bytes[2 * kHeader + 8];
  const auto got = files::read_up_to(fd->get(), reinterpret_cast<char*>(bytes), sizeof bytes);
  if (!got || *got != sizeof bytes) return {};
  const auto u32 = [&](std::size_t at) {
    uint32_t value;
    std::memcpy(&value, bytes + at, sizeof value);
    return value;
  };
  // A header being written shows two different copies: nothing can be told.
  if (std::memcmp(bytes, bytes + kHeader, kHeader) != 0) return {};
  if (u32(0) != kIndexVersion || bytes[12] != 1) return {};
  return LogIndex{u32(16), u32(2 * kHeader)};
}

// A copy of the log as found, beside the file: the frames past a cut may be
// the newest saves, and a person or a tool may still read them.
void keep_cut_log(const std::filesystem::path& data_dir, const std::filesystem::path& log) {
  struct stat info;
  if (::lstat(log.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_size == 0) return;
  auto bytes = files::read_file(log);
  if (!bytes) return;
  const auto kept = data_dir / ("ovalune-cut-log-" + local_stamp() + ".wal");
  auto out = files::ReplacingWrite::beside(kept, kCutLogWorkPrefix);
  if (!out || !out->write(*bytes) || !out->finish()) return;
  (void)out->commit(files::FolderFlush::kBestEffort);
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

Result<sql::Connection> open_database(const std::filesystem::path& data_dir, bool* log_cut) {
  const std::string path = (data_dir / kDatabaseFileName).string();
  struct stat info;
  if (::lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
    return fail("The records file " + path +
                " is a link to another place. Ovalune opens only a records file of its own: put "
                "the file itself there (move what the link points to there), then open Ovalune "
                "again.");
  }
  const LogIndex index = log_cut ? read_log_index(path + "-shm") : LogIndex{};
  // The connection lock serialises every use, so SQLite's own mutex is not needed.
  const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI |
                    SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW;
  auto conn = OVL_TRY(sql::Connection::open(path, flags));
  if (auto prepared = prepare_database(conn); !prepared) {
    // A file that cannot be opened is left exactly as it was found.
    conn.close_without_checkpoint();
    return std::move(prepared).take_error();
  }
  if (log_cut) {
    *log_cut = false;
    // Saves not yet in the file that the log no longer holds whole.
    if (index.committed > index.copied) {
      const auto read = frames_read(conn);
      if (read && *read < index.committed) {
        *log_cut = true;
        keep_cut_log(data_dir, path + "-wal");
      }
    }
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
