// The desktop shell as the program sees it: a state registry, a setup step, one
// command handler with the rules it reads of each command, the per-user
// folders, a way to end the program, one thread that runs commands in order, a
// pool for task commands, events back to the page, and the window's own links
// and dialogs. The window and the loopback browser shell are two backends
// behind this one interface.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "base/stop_signal.h"
#include "shell/bridge/responder.h"

namespace ovl::shell {

// The arguments of one page command: a JSON value (an object as a rule).
struct Payload {
  Json json = Json::object();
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
  // Sends an event whose sender can be asked to send it again, only while the
  // events the page has not yet taken leave room (unsent_events.h): false, and
  // nothing sent, when they do not.
  virtual bool emit_if_room(const std::string& event, const Json& payload) = 0;
  // Whether such an event would find room now.
  virtual bool events_have_room() = 0;
  // Raised when the program ends; a long task command holds it off while it runs.
  virtual StopSignal& stop_signal() = 0;
  // The window's own services, on the event-loop thread; each answers through
  // the responder once the user has (a dialog) or at once.
  virtual void open_url(const std::string& url, Responder responder) = 0;
  virtual void file_dialog(bool save, const Json& options, Responder responder) = 0;
  virtual void message_dialog(const Json& options, Responder responder) = 0;
};

struct Invoke {
  std::string name;
  Payload payload;
  Responder responder;
  AppHandle* app = nullptr;
};

// Answers true when it took the command (its reply is then its own business).
using CommandHandler = std::function<bool(Invoke&&)>;

// The arguments of a command that its row does not let send more.
inline constexpr std::size_t kSmallBody = 1 << 20;

// What the shell reads of a command's row in the command table.
struct CommandRules {
  // The most bytes of arguments the browser shell takes for it.
  std::size_t body_limit = kSmallBody;
  // Whether it changes the records: an older page of the browser shell may not send it.
  bool writes_records = false;
};
// The rules of the command with this name; none for a name not in the table.
using CommandRulesLookup = std::function<std::optional<CommandRules>(std::string_view name)>;
using SetupStep = std::function<Result<void>(AppHandle&)>;

}  // namespace ovl::shell
