// The desktop shell as the program sees it: a state registry, a setup step, one
// command handler, the per-user folders, a way to end the program, one thread
// that runs commands in order, a pool for task commands and events back to the
// page. The window and the loopback
// browser shell are two backends behind this one interface.
#pragma once

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <typeindex>
#include <unordered_map>

#include "base/result.h"
#include "shell/stop_signal.h"

namespace ovl::shell {

using Json = nlohmann::ordered_json;

// The arguments of one page command: a JSON value (an object as a rule), or raw
// bytes when the page sent a binary payload.
struct Payload {
  enum class Kind { kJson, kBytes };
  Kind kind = Kind::kJson;
  Json json = Json::object();
  std::string bytes;
};

// The reply channel of one command. Exactly one reply goes out; later ones are
// dropped. Callable from any thread.
class Responder {
 public:
  // ok: body is the JSON text of the value; failure: body is the message.
  using Sink = std::function<void(bool ok, std::string body)>;

  Responder() = default;
  explicit Responder(Sink sink) : state_(std::make_shared<State>(std::move(sink))) {}

  // Text that is not valid UTF-8 is written with U+FFFD in its place.
  void ok(const Json& value) const;
  void ok_raw(std::string json_text) const { send(true, std::move(json_text)); }
  void fail(std::string message) const { send(false, std::move(message)); }

 private:
  struct State {
    explicit State(Sink s) : sink(std::move(s)) {}
    std::mutex mutex;
    Sink sink;
  };
  void send(bool ok, std::string body) const;
  std::shared_ptr<State> state_;
};

// One value per type, shared with the commands that name it.
class StateRegistry {
 public:
  template <typename T>
  void manage(std::shared_ptr<T> value) {
    std::lock_guard lock(mutex_);
    values_.emplace(std::type_index(typeid(T)), std::move(value));
  }
  template <typename T>
  std::shared_ptr<T> get() const {
    std::lock_guard lock(mutex_);
    auto it = values_.find(std::type_index(typeid(T)));
    return it == values_.end() ? nullptr : std::static_pointer_cast<T>(it->second);
  }

 private:
  mutable std::mutex mutex_;
  std::unordered_map<std::type_index, std::shared_ptr<void>> values_;
};

// The running application, as commands and the setup step reach it.
class AppHandle {
 public:
  virtual ~AppHandle() = default;
  virtual StateRegistry& states() = 0;
  virtual Result<std::filesystem::path> app_data_dir() const = 0;
  virtual Result<std::filesystem::path> app_local_data_dir() const = 0;
  // Ends the event loop; the process exits with this code.
  virtual void exit(int code) = 0;
  // Runs tasks one at a time in the order given, on one thread that is not the
  // event loop's: the window keeps drawing and answering while a slow command
  // (a password hash, a large document) runs.
  virtual void run_in_order(std::function<void()> task) = 0;
  // Runs on the worker pool, never on the event-loop thread.
  virtual void spawn_task(std::function<void()> task) = 0;
  // Sends an event to the page; callable from any thread.
  virtual void emit(const std::string& event, const Json& payload) = 0;
  // Raised when the program ends; a long task command holds it off while it runs.
  virtual StopSignal& stop_signal() = 0;
};

struct Invoke {
  std::string name;
  Payload payload;
  Responder responder;
  AppHandle* app = nullptr;
};

// Answers true when it took the command (its reply is then its own business).
using CommandHandler = std::function<bool(Invoke&&)>;
using SetupStep = std::function<Result<void>(AppHandle&)>;

}  // namespace ovl::shell
