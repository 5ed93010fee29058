#include "test_support.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

#include "lib/db.h"
#include "lib/router.h"

namespace ovl::testing {

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "ovl-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  std::filesystem::remove_all(path_, ec);
}

namespace {

Answer send(shell::AppHandle& app, shell::Invoke invoke) {
  auto promise = std::make_shared<std::promise<std::pair<bool, std::string>>>();
  auto future = promise->get_future();
  invoke.app = &app;
  invoke.responder = shell::Responder([promise](bool ok, std::string body) {
    promise->set_value({ok, std::move(body)});
  });
  Answer answer;
  answer.handled = handle_command(std::move(invoke));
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

Answer call(shell::AppHandle& app, const std::string& name, shell::Json args) {
  shell::Invoke invoke;
  invoke.name = name;
  invoke.payload.json = std::move(args);
  return send(app, std::move(invoke));
}

Answer call_bytes(shell::AppHandle& app, const std::string& name, std::string bytes) {
  shell::Invoke invoke;
  invoke.name = name;
  invoke.payload.kind = shell::Payload::Kind::kBytes;
  invoke.payload.bytes = std::move(bytes);
  return send(app, std::move(invoke));
}

void set_unlocked(shell::AppHandle& app, bool unlocked) {
  auto db = app.states().get<Db>();
  ASSERT_TRUE(db) << "no Db managed";
  auto flag = db->unlocked.lock();
  ASSERT_TRUE(flag);
  **flag = unlocked;
}

}  // namespace ovl::testing
