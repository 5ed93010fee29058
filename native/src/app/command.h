// What a command's body receives: its arguments, the application and the
// managed states, each obtained on demand in the order the command needs them.
#pragma once

#include <memory>

#include "app/args.h"
#include "base/result.h"
#include "shell/shell.h"
#include "store/db.h"

namespace ovl {

using Json = shell::Json;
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

 private:
  shell::Invoke& invoke_;
  Args args_;
};

}  // namespace ovl
