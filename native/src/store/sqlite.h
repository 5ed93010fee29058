// Thin RAII wrappers over the SQLite C interface. Every error is SQLite's own
// text, but for a full disk, which says so in plain words.
#pragma once

#include <sqlite3.h>

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace ovl::sql {

inline constexpr const char* kDiskFull = "The disk is full.";
inline constexpr const char* kClosed = "The records file is closed.";

struct ConnectionCloser {
  void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};

class Statement;

class Connection {
 public:
  Connection() = default;
  explicit Connection(sqlite3* handle) : handle_(handle) {}

  // Opens with the given sqlite3_open_v2 flags; an open that fails still hands
  // back SQLite's message.
  static Result<Connection> open(const std::string& path, int flags);

  sqlite3* get() const { return handle_.get(); }
  bool is_open() const { return handle_ != nullptr; }
  std::string last_error() const;
  // Whether the last call that failed on this connection found the file
  // damaged (not a database, or malformed). Ask at once after the failure.
  bool last_failure_was_damage() const;

  // Closes now; a connection closed this way leaves its write-ahead log as it
  // is, where closing normally would first copy it into the file.
  void close_without_checkpoint();

  // Counts the pages of the write-ahead log at every commit, in place of
  // SQLite copying the log into the file inside the commit that makes it
  // long: the store copies it once the writer has had its answer.
  void watch_log();
  // The log's pages as the last commit left them (0 when not watched).
  int log_pages() const { return log_pages_ ? log_pages_->load() : 0; }
  void log_copied() {
    if (log_pages_) log_pages_->store(0);
  }

  // Runs one or more statements with no results wanted.
  Result<void> exec(const char* sql);
  Result<Statement> prepare(std::string_view sql);

 private:
  // Kept apart from the connection, where the log hook can find it however
  // the connection moves; it outlives the handle, which is closed first.
  std::unique_ptr<std::atomic<int>> log_pages_;
  std::unique_ptr<sqlite3, ConnectionCloser> handle_;
};

struct StatementFinalizer {
  void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};

class Statement {
 public:
  Statement(sqlite3_stmt* stmt, sqlite3* db) : stmt_(stmt), db_(db) {}

  // Parameters are numbered from 1, as in the SQL text (?1, ?2, ...).
  Result<void> bind_text(int index, std::string_view text);
  // No copy: the text must stay unchanged until the statement is reset.
  Result<void> bind_text_static(int index, std::string_view text);
  // True while a row is available, false when done.
  Result<bool> step();
  Result<void> reset();

  int column_type(int col) const { return sqlite3_column_type(stmt_.get(), col); }
  std::string column_text(int col) const;
  // No copy: valid until the next step or reset.
  std::string_view column_view(int col) const;
  long long column_int64(int col) const { return sqlite3_column_int64(stmt_.get(), col); }

 private:
  std::unique_ptr<sqlite3_stmt, StatementFinalizer> stmt_;
  sqlite3* db_;
};

struct BlobCloser {
  void operator()(sqlite3_blob* blob) const { sqlite3_blob_close(blob); }
};

// One stored value read as bytes straight from its pages, without SQLite
// putting it together in a buffer of its own first; its size is known before
// any of it is read. Valid while the transaction it was opened in lasts.
class Blob {
 public:
  static Result<Blob> open(Connection& conn, const char* table, const char* column,
                           long long rowid);
  // The same column of another row.
  Result<void> reopen(long long rowid);
  std::size_t size() const { return static_cast<std::size_t>(sqlite3_blob_bytes(blob_.get())); }
  // The whole value into `out`, which holds size() bytes.
  Result<void> read(char* out) const;

 private:
  Blob(sqlite3_blob* blob, sqlite3* db) : blob_(blob), db_(db) {}
  std::unique_ptr<sqlite3_blob, BlobCloser> blob_;
  sqlite3* db_;
};

// BEGIN in the constructor, ROLLBACK in the destructor unless committed.
class Transaction {
 public:
  static Result<Transaction> begin(Connection& conn, const char* begin_sql = "BEGIN");
  Transaction(Transaction&& other) noexcept;
  Transaction& operator=(Transaction&&) = delete;
  ~Transaction();

  Result<void> commit();

 private:
  explicit Transaction(Connection* conn) : conn_(conn) {}
  Connection* conn_;
};

}  // namespace ovl::sql
