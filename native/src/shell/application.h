// The running application: the shell's side of every backend. It holds the
// registrations, answers the shell's own services and hands every other
// command to the command handler.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "shell/backend.h"
#include "shell/context.h"
#include "shell/shell.h"
#include "shell/worker_pool.h"

namespace ovl::shell {

class Application final : public AppHandle {
 public:
  Application(AppContext context, std::unique_ptr<Backend> backend, SetupStep setup,
              CommandHandler handler, std::unique_ptr<StateRegistry> states);
  ~Application() override;

  // Runs the event loop until the program quits, then stops the long commands
  // and lets the commands in order finish; answers the exit code.
  int run();

  // Event-loop thread: once the window (or listener) exists.
  void on_ready();
  // Event-loop thread: one command from the page.
  void dispatch(Invoke&& invoke);

  const AppContext& context() const { return context_; }

  StateRegistry& states() override { return *states_; }
  Result<std::filesystem::path> app_data_dir() const override;
  Result<std::filesystem::path> app_local_data_dir() const override;
  void exit(int code) override { backend_->quit(code); }
  void run_in_order(std::function<void()> task) override { in_order_.spawn(std::move(task)); }
  void spawn_task(std::function<void()> task) override { pool_.spawn(std::move(task)); }
  void emit(const std::string& event, const Json& payload) override {
    backend_->emit(event, payload);
  }
  StopSignal& stop_signal() override { return stop_; }

 private:
  void dispatch_service(Invoke&& invoke);

  AppContext context_;
  std::unique_ptr<Backend> backend_;
  SetupStep setup_;
  CommandHandler handler_;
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
  std::unique_ptr<Application> build(AppContext context, std::unique_ptr<Backend> backend);

 private:
  std::unique_ptr<StateRegistry> states_ = std::make_unique<StateRegistry>();
  SetupStep setup_;
  CommandHandler handler_;
};

}  // namespace ovl::shell
