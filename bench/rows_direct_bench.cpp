// The stored rows' work done directly with SQLite's C interface, on a database
// opened as the program opens its own (WAL, synchronous FULL, its page cache,
// the write-ahead log copied into the file by no save, as the program copies
// it only once it has answered): the baselines the benchmarks put the
// program's trips from the page next to.
//
//   rows_direct_bench select FOLDER [ROUNDS]
//     every row read as the program's load_state reads them (SELECT key, data
//     ORDER BY key, each text copied out)
//   rows_direct_bench save FOLDER SAVE.json [ROUNDS]
//     SAVE.json is {"rows": [{"key", "data"}, ...]} for a save of every row (the
//     table emptied and filled in one transaction), or {"rows": [...], "changed":
//     true} for a save of some rows (each row put in place of the stored row of
//     its key, in one transaction)
//
// FOLDER holds ovalune.db. Prints {"ms": the median, "rows": N, "bytes": B}.
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "base/json.h"
#include "store/database.h"

namespace {

using Clock = std::chrono::steady_clock;
using Rows = std::vector<std::pair<std::string, std::string>>;

[[noreturn]] void die(const std::string& what) {
  std::fprintf(stderr, "rows_direct_bench: %s\n", what.c_str());
  std::exit(1);
}

void check(int rc, sqlite3* db, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE && rc != SQLITE_ROW) {
    die(std::string(what) + ": " + sqlite3_errmsg(db));
  }
}

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

Rows select_rows(sqlite3* db) {
  sqlite3_stmt* stmt = nullptr;
  check(sqlite3_prepare_v2(db, "SELECT key, data FROM ovl_store ORDER BY key", -1, &stmt, nullptr),
        db, "prepare");
  Rows rows;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    const auto text = [stmt](int col) {
      const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(stmt, col));
      return std::string(bytes, static_cast<std::size_t>(sqlite3_column_bytes(stmt, col)));
    };
    rows.emplace_back(text(0), text(1));
  }
  check(rc, db, "select");
  sqlite3_finalize(stmt);
  return rows;
}

void save_rows(sqlite3* db, const Rows& rows, bool changed_only) {
  check(sqlite3_exec(db, "BEGIN DEFERRED", nullptr, nullptr, nullptr), db, "begin");
  if (!changed_only) {
    check(sqlite3_exec(db, "DELETE FROM ovl_store", nullptr, nullptr, nullptr), db, "delete");
  }
  sqlite3_stmt* insert = nullptr;
  check(
      sqlite3_prepare_v2(db,
                         changed_only ? "INSERT OR REPLACE INTO ovl_store (key, data, updated_at) "
                                        "VALUES (?1, ?2, datetime('now'))"
                                      : "INSERT INTO ovl_store (key, data, updated_at) "
                                        "VALUES (?1, ?2, datetime('now'))",
                         -1, &insert, nullptr),
      db, "prepare");
  for (const auto& [key, data] : rows) {
    sqlite3_bind_text64(insert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text64(insert, 2, data.data(), data.size(), SQLITE_STATIC, SQLITE_UTF8);
    check(sqlite3_step(insert), db, "insert");
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
}

std::string read_file(const char* path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) die(std::string("cannot read ") + path);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void print(double ms, const Rows& rows) {
  std::size_t bytes = 0;
  for (const auto& [key, data] : rows) bytes += key.size() + data.size();
  std::printf("{\"ms\":%.3f,\"rows\":%zu,\"bytes\":%zu}\n", ms, rows.size(), bytes);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 2 ? argv[1] : "";
  if (mode != "select" && !(mode == "save" && argc > 3)) {
    std::fprintf(stderr,
                 "usage: rows_direct_bench select FOLDER [ROUNDS]\n"
                 "       rows_direct_bench save FOLDER SAVE.json [ROUNDS]\n");
    return 2;
  }
  const int rounds_at = mode == "select" ? 3 : 4;
  const int rounds = argc > rounds_at ? std::max(1, std::atoi(argv[rounds_at])) : 15;
  auto conn = ovl::open_database(argv[2]);
  if (!conn) die(conn.error());
  sqlite3* db = conn->get();

  std::vector<double> times;
  if (mode == "select") {
    Rows rows = select_rows(db);  // one first, to warm the page cache
    for (int i = 0; i < rounds; ++i) {
      const auto start = Clock::now();
      rows = select_rows(db);
      times.push_back(ms_since(start));
    }
    print(median(times), rows);
    return 0;
  }

  const ovl::Json save = ovl::Json::parse(read_file(argv[3]));
  Rows rows;
  for (const auto& row : save.at("rows")) {
    rows.emplace_back(row.at("key").get<std::string>(), row.at("data").get<std::string>());
  }
  const bool changed_only = save.value("changed", false);
  save_rows(db, rows, changed_only);  // one first, to warm the caches and grow the log
  for (int i = 0; i < rounds; ++i) {
    const auto start = Clock::now();
    save_rows(db, rows, changed_only);
    times.push_back(ms_since(start));
  }
  print(median(times), rows);
  return 0;
}
