// What a command's body receives: its arguments, the application and the
// managed states, each obtained on demand in the order the command needs them.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "commands/args.h"
#include "shell/shell.h"
#include "store/db.h"

namespace ovl {

// A command's outcome: the reply value, or the one message for the user.
using Reply = Result<Json>;

class Call {
 public:
  explicit Call(shell::Invoke& invoke) : invoke_(invoke), args_(invoke.payload, invoke.name) {}

  const Args& args() const { return args_; }
  shell::AppHandle& app() const { return *invoke_.app; }
  const std::string& name() const { return invoke_.name; }

  // A managed state by its type, as the registry holds it.
  template <typename T>
  Result<std::shared_ptr<T>> state(const char* field) const {
    if (auto value = invoke_.app->states().get<T>()) return value;
    return fail("state not managed for field `" + std::string(field) + "` on command `" +
                invoke_.name + "`. You must call `.manage()` before using this command");
  }
  Result<std::shared_ptr<Db>> db() const { return state<Db>("db"); }

  // For a body whose reply comes later from elsewhere (a dialog, once the user
  // has chosen): the router then sends none of its own.
  shell::Responder answer_later() {
    answered_later_ = true;
    return invoke_.responder;
  }
  bool answered_later() const { return answered_later_; }

  // Answers with rows of text, which the page's bridge may take as they are;
  // the router then sends no reply of its own.
  void reply_rows(PackedTexts rows) {
    answered_later_ = true;
    invoke_.responder.ok_rows(std::move(rows));
  }

 private:
  shell::Invoke& invoke_;
  Args args_;
  bool answered_later_ = false;
};

// What a command does once its arguments are read.
using Work = std::function<Reply()>;
// A command's body: reads the arguments the page sent and answers the work to
// do with them. The router makes the unlocked check in between, so that a
// missing argument is named before the lock is.
using Body = Result<Work> (*)(Call&);

}  // namespace ovl
