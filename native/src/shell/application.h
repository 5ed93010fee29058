// The running application: the shell's side of every backend. It holds the
// registrations and hands every command to the command handler.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/worker_pool.h"
#include "shell/backend.h"
#include "shell/context.h"
#include "shell/shell.h"

namespace ovl::shell {

class Application final : public AppHandle {
 public:
  Application(AppContext context, std::unique_ptr<Backend> backend, SetupStep setup,
              CommandHandler handler, CommandRulesLookup rules,
              std::unique_ptr<StateRegistry> states);
  ~Application() override;

  // Runs the event loop until the program quits, then stops the long commands
  // and lets the commands in order finish; answers the exit code.
  int run();
  // When the loop cannot go on (its display is gone): the programs commands
  // started end and the long commands stop, as after the loop; commands in
  // order that wait on the loop are not waited for.
  void wind_down();

  // Event-loop thread: once the window (or listener) exists.
  void on_ready();
  // Event-loop thread: one command from the page.
  void dispatch(Invoke&& invoke);

  const AppContext& context() const { return context_; }
  // The rules of a command the page may send; none for a name not in the table.
  std::optional<CommandRules> command_rules(std::string_view name) const;

  StateRegistry& states() override { return *states_; }
  Result<std::filesystem::path> app_data_dir() const override;
  Result<std::filesystem::path> app_local_data_dir() const override;
  void exit(int code) override { backend_->quit(code); }
  void run_in_order(std::function<void()> task) override { in_order_.spawn(std::move(task)); }
  void spawn_task(std::function<void()> task) override { pool_.spawn(std::move(task)); }
  void emit(const std::string& event, const Json& payload) override {
    backend_->emit(event, payload);
  }
  bool emit_if_room(const std::string& event, const Json& payload) override {
    return backend_->emit_if_room(event, payload);
  }
  bool events_have_room() override { return backend_->events_have_room(); }
  StopSignal& stop_signal() override { return stop_; }
  void open_url(const std::string& url, Responder responder) override {
    backend_->open_url(url, std::move(responder));
  }
  void file_dialog(bool save, const Json& options, Responder responder) override {
    backend_->file_dialog(save, options, std::move(responder));
  }
  void message_dialog(const Json& options, Responder responder) override {
    backend_->message_dialog(options, std::move(responder));
  }

 private:
  AppContext context_;
  std::unique_ptr<Backend> backend_;
  SetupStep setup_;
  CommandHandler handler_;
  CommandRulesLookup rules_;
  std::unique_ptr<StateRegistry> states_;
  StopSignal stop_;
  WorkerPool in_order_{1};
  WorkerPool pool_;
};

// What the program registers before the application is built.
class Builder {
 public:
  template <typename T>
  Builder& manage(std::shared_ptr<T> value) {
    states_->manage(std::move(value));
    return *this;
  }
  Builder& setup(SetupStep step) {
    setup_ = std::move(step);
    return *this;
  }
  Builder& invoke_handler(CommandHandler handler) {
    handler_ = std::move(handler);
    return *this;
  }
  Builder& command_rules(CommandRulesLookup rules) {
    rules_ = std::move(rules);
    return *this;
  }
  std::unique_ptr<Application> build(AppContext context, std::unique_ptr<Backend> backend);

 private:
  std::unique_ptr<StateRegistry> states_ = std::make_unique<StateRegistry>();
  SetupStep setup_;
  CommandHandler handler_;
  CommandRulesLookup rules_;
};

}  // namespace ovl::shell
