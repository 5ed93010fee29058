// What differs between the window and the loopback browser shell: the event
// loop, how the page is reached, and the native dialogs and link opening.
#pragma once

#include <functional>
#include <string>

#include "shell/shell.h"

namespace ovl::shell {

class Application;

class Backend {
 public:
  virtual ~Backend() = default;
  // Calls app.on_ready() on the event-loop thread before any command can
  // arrive (the window is made only once it has succeeded), then runs the loop
  // until quit. Answers the exit code.
  virtual int run(Application& app) = 0;
  // Runs fn on the event-loop thread; callable from any thread.
  virtual void post(std::function<void()> fn) = 0;
  virtual void quit(int code) = 0;
  virtual void emit(const std::string& event, const Json& payload) = 0;
  // As AppHandle's: each shell keeps the events the page has not yet taken
  // within UnsentEvents.
  virtual bool emit_if_room(const std::string& event, const Json& payload) = 0;
  virtual bool events_have_room() = 0;
  // The shell's own services, called on the event-loop thread after the
  // permission check.
  virtual void open_url(const std::string& url, Responder responder) = 0;
  virtual void file_dialog(bool save, const Json& options, Responder responder) = 0;
  virtual void message_dialog(const Json& options, Responder responder) = 0;
  // Event-loop thread, when the setup step failed: tells a user who may not see
  // the error stream. The program ends afterwards.
  virtual void report_start_failure(const std::string&) {}
};

}  // namespace ovl::shell
