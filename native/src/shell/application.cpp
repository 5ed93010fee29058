#include "shell/application.h"

#include <chrono>
#include <cstdio>
#include <iostream>

#include "base/paths.h"
#include "shell/bridge/opener.h"

namespace ovl::shell {

Application::Application(AppContext context, std::unique_ptr<Backend> backend, SetupStep setup,
                         CommandHandler handler, std::unique_ptr<StateRegistry> states)
    : context_(std::move(context)),
      backend_(std::move(backend)),
      setup_(std::move(setup)),
      handler_(std::move(handler)),
      states_(std::move(states)) {}

Application::~Application() = default;

namespace {

// How long the end waits for long commands to notice it and clean up.
constexpr std::chrono::seconds kStopWait{10};

}  // namespace

int Application::run() {
  const int code = backend_->run(*this);
  // A backup or restore under way stops at its next piece and removes what it
  // made; a save under way is finished before the process ends.
  stop_.raise_and_wait(kStopWait);
  in_order_.finish();
  return code;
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

void Application::dispatch(Invoke&& invoke) {
  invoke.app = this;
  if (invoke.name.rfind("plugin:", 0) == 0) {
    dispatch_service(std::move(invoke));
    return;
  }
  Responder responder = invoke.responder;
  const std::string name = invoke.name;
  if (!handler_ || !handler_(std::move(invoke))) {
    responder.fail("Command " + name + " not found");
  }
}

// The shell's own services, each checked against the window's permissions.
void Application::dispatch_service(Invoke&& invoke) {
  const Json& args = invoke.payload.json;
  const Json empty = Json::object();
  const Json& options = args.is_object() && args.contains("options") && args["options"].is_object()
                            ? args["options"]
                            : empty;
  if (invoke.name == "plugin:opener|open_url") {
    std::string url;
    if (args.is_object() && args.contains("url") && args["url"].is_string()) {
      url = args["url"].get<std::string>();
    }
    if (!opener_allows(url)) {
      invoke.responder.fail("Not allowed to open url " + url);
      return;
    }
    backend_->open_url(url, invoke.responder);
  } else if (invoke.name == "plugin:dialog|save" || invoke.name == "plugin:dialog|open") {
    backend_->file_dialog(invoke.name == "plugin:dialog|save", options, invoke.responder);
  } else if (invoke.name == "plugin:dialog|message") {
    backend_->message_dialog(args.is_object() ? args : empty, invoke.responder);
  } else {
    invoke.responder.fail(invoke.name.substr(7) + " not allowed");
  }
}

std::unique_ptr<Application> Builder::build(AppContext context, std::unique_ptr<Backend> backend) {
  return std::make_unique<Application>(std::move(context), std::move(backend), std::move(setup_),
                                       std::move(handler_), std::move(states_));
}

}  // namespace ovl::shell
