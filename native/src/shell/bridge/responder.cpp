#include "base/json_reader.h"
#include "shell/shell.h"

namespace ovl::shell {

void Responder::ok(const Json& value) const {
  send(true, write_json(value));
}

void Responder::send(bool ok, std::string body) const {
  if (!state_) return;
  Sink sink;
  {
    std::lock_guard lock(state_->mutex);
    sink = std::move(state_->sink);
    state_->sink = nullptr;
  }
  if (sink) sink(ok, std::move(body));
}

}  // namespace ovl::shell
