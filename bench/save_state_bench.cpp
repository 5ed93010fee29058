// Times a save_state command that replaces a model of about 7 MB in 20 rows
// against the same DELETE-and-INSERT transaction made directly with SQLite's C
// interface, on databases opened the same way (WAL, synchronous FULL).
//
//   save_state_bench FOLDER [ROUNDS]
#include <sqlite3.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <future>
#include <random>
#include <string>
#include <vector>

#include "app/router.h"
#include "app/startup.h"
#include "base/worker_pool.h"
#include "store/database.h"
#include "store/db.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using ovl::Json;

// Gives handle_command the application it needs without a window. open_store and each timed
// command share states_ through it. in_order_ is declared last, so it is destroyed first, while
// the states and stop signal are still there.
class BenchApp final : public ovl::shell::AppHandle {
 public:
  explicit BenchApp(fs::path dir) : dir_(std::move(dir)) {}
  ovl::shell::StateRegistry& states() override { return states_; }
  ovl::Result<fs::path> app_data_dir() const override { return dir_; }
  ovl::Result<fs::path> app_local_data_dir() const override { return dir_ / "local"; }
  void exit(int) override {}
  // As in the program: the command runs on the one in-order worker.
  void run_in_order(std::function<void()> task) override { in_order_.spawn(std::move(task)); }
  // Runs the task on the calling thread and returns only when it has ended, unlike run_in_order.
  void spawn_task(std::function<void()> task) override { task(); }
  void emit(const std::string&, const Json&) override {}
  ovl::StopSignal& stop_signal() override { return stop_; }
  // Dialogs and links are answered with null at once, so nothing waits for a user.
  void open_url(const std::string&, ovl::shell::Responder responder) override {
    responder.ok(nullptr);
  }
  void file_dialog(bool, const Json&, ovl::shell::Responder responder) override {
    responder.ok(nullptr);
  }
  void message_dialog(const Json&, ovl::shell::Responder responder) override {
    responder.ok(nullptr);
  }

 private:
  fs::path dir_;
  ovl::shell::StateRegistry states_;
  ovl::StopSignal stop_;
  ovl::WorkerPool in_order_{1};
};

// JSON-like text of a given size that compresses as poorly as real records.
std::string record_text(std::mt19937& random, std::size_t size) {
  static const char kChars[] =
      "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 ,.:-";
  std::string text = "{\"encounters\":[";
  // Each record adds 82 to 86 bytes, so the result ends between 63 bytes under and 22 bytes over
  // size. A size of at least 80 is needed for one record to be written.
  while (text.size() + 64 < size) {
    // Months run from 01 to 09 and days from 10 to 19, so each date is valid and of one length.
    text += "{\"dos\":\"2024-0" + std::to_string(1 + random() % 9) + "-1" +
            std::to_string(random() % 10) + "\",\"note\":\"";
    // The 1 taken off keeps the string's closing NUL out of the picks.
    for (int i = 0; i < 40; ++i) text += kChars[random() % (sizeof kChars - 1)];
    text += "\",\"amount\":" + std::to_string(random() % 100000) + "},";
  }
  // The last record left a trailing comma, which becomes the array's closing bracket.
  text.back() = ']';
  text += "}";
  return text;
}

double ms_since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Sends one save through the router and blocks until its answer arrives, so the time covers the
// hand-over to the worker, the save and the reply.
double save_by_command(BenchApp& app, const Json& args) {
  ovl::shell::Invoke invoke;
  invoke.name = "save_state";
  invoke.payload.json = args;  // copied before the clock starts
  invoke.app = &app;
  std::promise<std::string> reply;
  auto answer = reply.get_future();
  // The responder holds a reference to this frame's promise, so the function must wait for the
  // answer before it returns. Success travels as an empty string, failure as its message.
  invoke.responder = ovl::shell::Responder(
      [&reply](bool ok, std::string body) { reply.set_value(ok ? "" : body); });
  const auto start = Clock::now();
  ovl::handle_command(std::move(invoke));
  const std::string error = answer.get();
  const double took = ms_since(start);
  if (!error.empty()) {
    std::fprintf(stderr, "save_state failed: %s\n", error.c_str());
    std::exit(1);
  }
  return took;
}

// Takes SQLITE_DONE as success too, since that is what a finished INSERT step returns.
void check(int rc, sqlite3* db, const char* what) {
  if (rc != SQLITE_OK && rc != SQLITE_DONE) {
    std::fprintf(stderr, "%s: %s\n", what, sqlite3_errmsg(db));
    std::exit(1);
  }
}

// The clock covers preparing the statement as well as the whole transaction, COMMIT included.
double save_directly(sqlite3* db, const std::vector<std::pair<std::string, std::string>>& rows) {
  const auto start = Clock::now();
  check(sqlite3_exec(db, "BEGIN DEFERRED", nullptr, nullptr, nullptr), db, "begin");
  check(sqlite3_exec(db, "DELETE FROM ovl_store", nullptr, nullptr, nullptr), db, "delete");
  sqlite3_stmt* insert = nullptr;
  check(sqlite3_prepare_v2(
            db, "INSERT INTO ovl_store (key, data, updated_at) VALUES (?1, ?2, datetime('now'))",
            -1, &insert, nullptr),
        db, "prepare");
  for (const auto& [key, data] : rows) {
    // SQLITE_STATIC makes SQLite read the text in place, so rows must stay unchanged until the
    // step is done.
    sqlite3_bind_text64(insert, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    sqlite3_bind_text64(insert, 2, data.data(), data.size(), SQLITE_STATIC, SQLITE_UTF8);
    check(sqlite3_step(insert), db, "insert");
    // A stepped statement must be reset before new values can be bound to it.
    sqlite3_reset(insert);
  }
  sqlite3_finalize(insert);
  check(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), db, "commit");
  return ms_since(start);
}

// Sorts its own copy, so the caller's order stays. The list must not be empty: 15 values give the
// one at index 7, 4 values the mean of those at 1 and 2.
double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t mid = values.size() / 2;
  return values.size() % 2 ? values[mid] : (values[mid - 1] + values[mid]) / 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: save_state_bench FOLDER [ROUNDS]\n");
    return 2;
  }
  const fs::path folder = argv[1];
  // Text that is no number reads as 0 and is raised to 1, so median always has a value.
  const int rounds = argc > 2 ? std::max(1, std::atoi(argv[2])) : 15;
  fs::create_directories(folder / "command");
  fs::create_directories(folder / "direct");

  // 20 rows: the shared part and 19 patients, about 7 MB in all.
  std::mt19937 random(7);
  std::vector<std::pair<std::string, std::string>> rows;
  rows.emplace_back("global", record_text(random, 1'000'000));
  for (int p = 1; p <= 19; ++p) {
    // 1,000,000 + 19 × 316,000 makes about 7,004,000 bytes.
    rows.emplace_back("household:" + std::to_string(p), record_text(random, 316'000));
  }
  std::size_t bytes = 0;
  Json args = {{"rows", Json::array()}};
  for (const auto& [key, data] : rows) {
    bytes += key.size() + data.size();
    args["rows"].push_back({{"key", key}, {"data", data}});
  }

  BenchApp app(folder / "command");
  // Must come before the first command, since the Db looked up just below is taken from the app's
  // states.
  if (auto opened = ovl::open_store(app); !opened) {
    std::fprintf(stderr, "open_store: %s\n", opened.error().c_str());
    return 1;
  }
  (void)app.states().get<ovl::Db>()->unlocked.set(true);

  auto direct = ovl::open_database(folder / "direct");
  if (!direct) {
    std::fprintf(stderr, "open: %s\n", direct.error().c_str());
    return 1;
  }

  // One of each first, to warm the caches and grow the write-ahead logs.
  save_by_command(app, args);
  save_directly(direct->get(), rows);
  std::vector<double> by_command, directly;
  // Taking turns spreads any drift in the machine's speed over both sides.
  for (int i = 0; i < rounds; ++i) {
    by_command.push_back(save_by_command(app, args));
    directly.push_back(save_directly(direct->get(), rows));
  }

  const double command_ms = median(by_command);
  const double direct_ms = median(directly);
  std::printf("model: %zu rows, %.2f MB; %d rounds each, alternating; medians:\n", rows.size(),
              bytes / 1e6, rounds);
  std::printf("  save_state command       %8.2f ms\n", command_ms);
  std::printf("  direct SQLite C API      %8.2f ms\n", direct_ms);
  std::printf("  ratio (command / direct) %8.3f  (goal: 1.3 or less)\n", command_ms / direct_ms);

  // What the shell adds before the command: reading the request's JSON text.
  const std::string request = args.dump();
  std::vector<double> parsing;
  for (int i = 0; i < 5; ++i) {
    const auto start = Clock::now();
    const Json parsed = Json::parse(request);
    parsing.push_back(ms_since(start));
    if (!parsed.is_object()) return 1;
  }
  std::printf("  (not in either: the shell parsing the %.2f MB request text, %.2f ms)\n",
              request.size() / 1e6, median(parsing));
  return 0;
}
