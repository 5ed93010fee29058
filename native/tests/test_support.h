// Shared by the native tests: a temporary folder and an application handle
// that records what commands do to it.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>

#include <atomic>
#include <filesystem>
#include <future>
#include <mutex>
#include <string>
#include <vector>

#include "base/worker_pool.h"
#include "shell/shell.h"
#include "store/db.h"

namespace ovl::testing {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class FakeApp final : public shell::AppHandle {
 public:
  explicit FakeApp(std::filesystem::path data_dir) : data_dir_(std::move(data_dir)) {}

  shell::StateRegistry& states() override { return states_; }
  Result<std::filesystem::path> app_data_dir() const override { return data_dir_; }
  Result<std::filesystem::path> app_local_data_dir() const override { return data_dir_ / "local"; }
  void exit(int code) override {
    std::lock_guard lock(mutex_);
    exit_codes.push_back(code);
  }
  void run_in_order(std::function<void()> task) override { in_order_.spawn(std::move(task)); }
  void spawn_task(std::function<void()> task) override { pool_.spawn(std::move(task)); }
  void emit(const std::string& event, const Json& payload) override {
    {
      std::lock_guard lock(mutex_);
      events.push_back({event, payload});
    }
    if (on_event) on_event(event);
  }
  // Takes an event while `room` holds.
  bool emit_if_room(const std::string& event, const Json& payload) override {
    if (!room) return false;
    emit(event, payload);
    return true;
  }
  bool events_have_room() override { return room; }
  StopSignal& stop_signal() override { return stop_; }
  // Links open and dialogs answer at once, as a user who cancels would.
  void open_url(const std::string&, shell::Responder responder) override { responder.ok(nullptr); }
  void file_dialog(bool, const Json&, shell::Responder responder) override {
    responder.ok(nullptr);
  }
  void message_dialog(const Json&, shell::Responder responder) override { responder.ok(nullptr); }

  std::vector<int> exit_codes;
  std::vector<std::pair<std::string, Json>> events;
  // Called on the emitting thread after each event; set before any command runs.
  std::function<void(const std::string& event)> on_event;
  std::atomic<bool> room = true;

 private:
  std::filesystem::path data_dir_;
  shell::StateRegistry states_;
  StopSignal stop_;
  std::mutex mutex_;
  WorkerPool in_order_{1};
  WorkerPool pool_;
};

struct Answer {
  bool handled = false;
  bool ok = false;
  std::string body;  // JSON text on success, the message on failure
};

// Sends one command through the router and waits for its reply.
Answer call(shell::AppHandle& app, const std::string& name, Json args = Json::object());

// Sets the lock flag of the managed Db as a right password would.
void set_unlocked(shell::AppHandle& app, bool unlocked);

// An application with its store open in a temporary folder, locked, as at
// every start.
class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override;
  Db& db();
  std::filesystem::path data_dir() const { return tmp.path() / "data"; }
  // Runs SQL on the program's own connection.
  void exec(const std::string& statements);
  // The first column of every row of a query.
  std::vector<std::string> column(const std::string& query);

  TempDir tmp;
  FakeApp app{tmp.path() / "data"};
};

// The store unlocked, and a folder that stands for a thumb drive.
class DriveTest : public StoreTest {
 protected:
  void SetUp() override;
  std::filesystem::path drive() const { return tmp.path() / "usb"; }
};

// While it lives, files cannot grow past `bytes`: writes fail as on a full drive.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();

 private:
  struct rlimit saved_;
  sighandler_t old_handler_;
};

// The standard base64 of some bytes, for arguments.
std::string b64(std::string_view bytes);

// The whole of a file as bytes; empty when it cannot be read.
std::string contents(const std::filesystem::path& path);

}  // namespace ovl::testing
