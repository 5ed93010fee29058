#include "shell/application.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "base/paths.h"
#include "base/process.h"

namespace ovl::shell {

Application::Application(AppContext context, std::unique_ptr<Backend> backend, SetupStep setup,
                         CommandHandler handler, CommandRulesLookup rules,
                         std::unique_ptr<StateRegistry> states)
    : context_(std::move(context)),
      backend_(std::move(backend)),
      setup_(std::move(setup)),
      handler_(std::move(handler)),
      rules_(std::move(rules)),
      states_(std::move(states)) {}

Application::~Application() = default;

namespace {

// How long the end waits for long commands to notice it and clean up.
constexpr std::chrono::seconds kStopWait{10};

}  // namespace

int Application::run() {
  const int code = backend_->run(*this);
  wind_down();
  in_order_.finish();
  return code;
}

void Application::wind_down() {
  // The programs commands started (the voice reader, the network probe) end
  // with this one, rather than running on with nobody to answer.
  end_running_processes();
  // A backup or restore under way stops at its next piece and removes what it
  // made; a save under way is finished before the process ends.
  stop_.raise_and_wait(kStopWait);
}

void Application::on_ready() {
  if (!setup_) return;
  if (auto r = setup_(*this); !r) {
    std::cerr << "Ovalune could not start: " << r.error() << std::endl;
    backend_->report_start_failure(r.error());
    backend_->quit(1);
  }
}

Result<std::filesystem::path> Application::app_data_dir() const {
  return roaming_data_dir();
}
Result<std::filesystem::path> Application::app_local_data_dir() const {
  return local_data_dir();
}

std::optional<CommandRules> Application::command_rules(std::string_view name) const {
  return rules_ ? rules_(name) : std::nullopt;
}

void Application::dispatch(Invoke&& invoke) {
  invoke.app = this;
  Responder responder = invoke.responder;
  const std::string name = invoke.name;
  if (handler_ && handler_(std::move(invoke))) return;
  // A service of the shell that the table does not list is one the window
  // may not use.
  if (name.rfind("plugin:", 0) == 0) {
    responder.fail(name.substr(7) + " not allowed");
  } else {
    responder.fail("Command " + name + " not found");
  }
}

std::unique_ptr<Application> Builder::build(AppContext context, std::unique_ptr<Backend> backend) {
  return std::make_unique<Application>(std::move(context), std::move(backend), std::move(setup_),
                                       std::move(handler_), std::move(rules_), std::move(states_));
}

}  // namespace ovl::shell
