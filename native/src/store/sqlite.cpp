/*
 * Wraps SQLite handles in owners that release them and turns its return codes into Result values.
 * A Connection prepares Statements, and Blob and Transaction work through it. They keep only bare
 * pointers to the connection or its handle, so it must stay open, and must not be moved while a
 * Transaction is under way.
 */
#include "store/sqlite.h"

#include <cerrno>
#include <utility>

namespace ovl::sql {
namespace {

// SQLite's message for a failure, but plain words when the write failed for
// want of room: SQLite's own code for it, or the system's under an I/O error.
std::string failure_text(sqlite3* db, int rc, const char* message) {
  // Extended codes carry the primary code in their low byte: SQLITE_IOERR_WRITE is 778, and 778 &
  // 0xff is 10, SQLITE_IOERR.
  const int primary = rc & 0xff;
  if (primary == SQLITE_FULL ||
      (primary == SQLITE_IOERR && db && sqlite3_system_errno(db) == ENOSPC)) {
    return kDiskFull;
  }
  return message ? message : sqlite3_errstr(rc);
}

}  // namespace

Result<Connection> Connection::open(const std::string& path, int flags) {
  sqlite3* raw = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &raw, flags, nullptr);
  // Owned before the code is looked at: a failed open usually hands back a handle too, and that
  // must be closed.
  Connection conn(raw);
  if (rc != SQLITE_OK) {
    return fail(raw ? sqlite3_errmsg(raw) : sqlite3_errstr(rc));
  }
  return conn;
}

std::string Connection::last_error() const {
  return sqlite3_errmsg(handle_.get());
}

bool Connection::last_failure_was_damage() const {
  if (!handle_) return false;
  const int primary = sqlite3_errcode(handle_.get()) & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

void Connection::close_without_checkpoint() {
  if (!handle_) return;
  // Must be set before the reset, which does the closing. Afterwards the handle is null, so exec
  // and prepare answer kClosed.
  sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  handle_.reset();
}

void Connection::watch_log() {
  if (!handle_) return;
  log_pages_ = std::make_unique<std::atomic<int>>(0);
  sqlite3_wal_hook(
      handle_.get(),
      [](void* pages, sqlite3*, const char*, int count) {
        // SQLite passes the log's whole length, not the pages just added, so the count is
        // replaced, not summed.
        static_cast<std::atomic<int>*>(pages)->store(count);
        // Any other code would make the committing statement report an error although its commit
        // stands.
        return SQLITE_OK;
      },
      log_pages_.get());
}

Result<void> Connection::exec(const char* sql) {
  if (!handle_) return fail(kClosed);
  char* message = nullptr;
  int rc = sqlite3_exec(handle_.get(), sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    // Copied into a string first, since the text may be the very message freed next.
    std::string text = failure_text(handle_.get(), rc, message);
    sqlite3_free(message);
    return fail(std::move(text));
  }
  return {};
}

Result<Statement> Connection::prepare(std::string_view sql) {
  if (!handle_) return fail(kClosed);
  sqlite3_stmt* stmt = nullptr;
  // The length is passed, so the SQL needs no closing zero. Just the first statement in it is
  // compiled.
  int rc =
      sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &stmt, nullptr);
  if (rc != SQLITE_OK) return fail(failure_text(handle_.get(), rc, sqlite3_errmsg(handle_.get())));
  return Statement(stmt, handle_.get());
}

Result<void> Statement::bind_text(int index, std::string_view text) {
  int rc = sqlite3_bind_text64(stmt_.get(), index, text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
  if (rc != SQLITE_OK) return fail(sqlite3_errmsg(db_));
  return {};
}

Result<void> Statement::bind_text_static(int index, std::string_view text) {
  int rc =
      sqlite3_bind_text64(stmt_.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  if (rc != SQLITE_OK) return fail(sqlite3_errmsg(db_));
  return {};
}

Result<bool> Statement::step() {
  int rc = sqlite3_step(stmt_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  return fail(failure_text(db_, rc, sqlite3_errmsg(db_)));
}

Result<void> Statement::reset() {
  // The code reset returns repeats the failure of the last step, which step has already reported.
  // Clearing the bindings drops the pointers bind_text_static left, so their texts may go after
  // this.
  sqlite3_reset(stmt_.get());
  sqlite3_clear_bindings(stmt_.get());
  return {};
}

std::string Statement::column_text(int col) const {
  return std::string(column_view(col));
}

std::string_view Statement::column_view(int col) const {
  // The text is asked for before its size, because fetching it may convert the value and change
  // its length. NULL gives an empty view.
  const unsigned char* text = sqlite3_column_text(stmt_.get(), col);
  const int size = sqlite3_column_bytes(stmt_.get(), col);
  return text ? std::string_view(reinterpret_cast<const char*>(text), size) : std::string_view();
}

Result<Blob> Blob::open(Connection& conn, const char* table, const char* column, long long rowid) {
  sqlite3_blob* blob = nullptr;
  // The 0 opens the value for reading only.
  int rc = sqlite3_blob_open(conn.get(), "main", table, column, rowid, 0, &blob);
  Blob opened(blob, conn.get());
  if (rc != SQLITE_OK) return fail(conn.last_error());
  return opened;
}

Result<void> Blob::reopen(long long rowid) {
  if (sqlite3_blob_reopen(blob_.get(), rowid) != SQLITE_OK) return fail(sqlite3_errmsg(db_));
  return {};
}

Result<void> Blob::read(char* out) const {
  if (sqlite3_blob_read(blob_.get(), out, sqlite3_blob_bytes(blob_.get()), 0) != SQLITE_OK) {
    return fail(sqlite3_errmsg(db_));
  }
  return {};
}

Result<Transaction> Transaction::begin(Connection& conn, const char* begin_sql) {
  // No Transaction exists until BEGIN has worked, so a failed begin never rolls back a transaction
  // someone else opened.
  OVL_CHECK(conn.exec(begin_sql));
  return Transaction(&conn);
}

// The moved-from object is left with null, so its destructor rolls nothing back.
Transaction::Transaction(Transaction&& other) noexcept
    : conn_(std::exchange(other.conn_, nullptr)) {}

Transaction::~Transaction() {
  // Some failures, such as a full disk, make SQLite roll back by itself. Autocommit is then on
  // again and there is nothing left to undo.
  if (conn_ && !sqlite3_get_autocommit(conn_->get())) {
    sqlite3_exec(conn_->get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
}

Result<void> Transaction::commit() {
  // Disarms the destructor, so commit may be called once at most: a second call would find a null
  // connection.
  Connection* conn = std::exchange(conn_, nullptr);
  auto r = conn->exec("COMMIT");
  // A COMMIT refused as busy leaves the transaction open, and the destructor no longer ends it.
  if (!r && !sqlite3_get_autocommit(conn->get())) {
    sqlite3_exec(conn->get(), "ROLLBACK", nullptr, nullptr, nullptr);
  }
  return r;
}

}  // namespace ovl::sql
