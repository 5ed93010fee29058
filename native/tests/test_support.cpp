/*
 * Gives tests a store in a temporary folder and a way to run commands as if they were plain
 * function calls. call() builds a request, and send() hands it to the router and blocks until the
 * responder delivers the answer. The fixtures build on each other: the store is opened first, and
 * only then can it be unlocked.
 */
#include "test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>

#include "app/router.h"
#include "app/startup.h"
#include "base/base64.h"
#include "phone/phone_server.h"
#include "store/db.h"

namespace ovl::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ovl-test-XXXXXX").string();
  // mkdtemp replaces the X characters in place, so the string must be writable and holds the real
  // path afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code form does not throw for a file that cannot be removed, which matters in a
  // destructor.
  std::filesystem::remove_all(path_, ec);
}

namespace {

Answer send(shell::AppHandle& app, shell::Invoke invoke) {
  // The promise is shared with the responder, so a reply that comes after the wait has timed out
  // still has a live promise to set.
  auto promise = std::make_shared<std::promise<std::pair<bool, std::string>>>();
  auto future = promise->get_future();
  invoke.app = &app;
  invoke.responder = shell::Responder([promise](bool ok, std::string body) {
    promise->set_value({ok, std::move(body)});
  });
  Answer answer;
  answer.handled = handle_command(std::move(invoke));
  // No reply is awaited for a command the router did not take.
  if (!answer.handled) return answer;
  if (future.wait_for(std::chrono::seconds(30)) != std::future_status::ready) {
    ADD_FAILURE() << "no reply within 30 s";
    return answer;
  }
  auto [ok, body] = future.get();
  answer.ok = ok;
  answer.body = std::move(body);
  return answer;
}

}  // namespace

Answer call(shell::AppHandle& app, const std::string& name, Json args) {
  shell::Invoke invoke;
  invoke.name = name;
  invoke.payload.json = std::move(args);
  return send(app, std::move(invoke));
}

void set_unlocked(shell::AppHandle& app, bool unlocked) {
  auto db = app.states().get<Db>();
  ASSERT_TRUE(db) << "no Db managed";
  ASSERT_TRUE(db->unlocked.set(unlocked));
}

void StoreTest::SetUp() {
  app.states().manage(std::make_shared<PhoneServer>());
  auto opened = open_store(app);
  ASSERT_TRUE(opened) << opened.error();
}

void DriveTest::SetUp() {
  StoreTest::SetUp();
  set_unlocked(app, true);
  std::filesystem::create_directories(drive());
}

Db& StoreTest::db() {
  return *app.states().get<Db>();
}

void StoreTest::exec(const std::string& statements) {
  auto conn = db().conn.lock();
  ASSERT_TRUE(conn);
  auto r = (*conn)->exec(statements.c_str());
  ASSERT_TRUE(r) << r.error();
}

std::vector<std::string> StoreTest::column(const std::string& query) {
  auto conn = db().conn.lock();
  // The ASSERT macros return without a value, so a function with a result has to use EXPECT.
  EXPECT_TRUE(conn);
  std::vector<std::string> out;
  auto stmt = (*conn)->prepare(query);
  EXPECT_TRUE(stmt) << stmt.error();
  while (stmt) {
    auto row = stmt->step();
    EXPECT_TRUE(row) << row.error();
    if (!row || !*row) break;
    out.push_back(stmt->column_text(0));
  }
  return out;
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  getrlimit(RLIMIT_FSIZE, &saved_);
  // Passing the limit raises SIGXFSZ, which ends the process by default; when it is ignored, the
  // write fails with an error instead.
  old_handler_ = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved_;
  // Only the soft limit is lowered, so the destructor can raise it again without special rights.
  small.rlim_cur = bytes;
  setrlimit(RLIMIT_FSIZE, &small);
}

FileSizeLimit::~FileSizeLimit() {
  setrlimit(RLIMIT_FSIZE, &saved_);
  signal(SIGXFSZ, old_handler_);
}

std::string contents(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string b64(std::string_view bytes) {
  return base64::encode(bytes);
}

}  // namespace ovl::testing
