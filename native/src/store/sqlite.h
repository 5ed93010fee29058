// Thin RAII wrappers over the SQLite C interface. Every error is SQLite's own text.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace ovl::sql {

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
  std::string last_error() const;

  // Runs one or more statements with no results wanted.
  Result<void> exec(const char* sql);
  Result<Statement> prepare(std::string_view sql);

 private:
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
