/*
 * Sends a command's one reply by taking both sinks out under the lock and calling one after it is
 * released, so a sink never runs with the mutex held.
 */
#include "shell/bridge/responder.h"

#include "base/json_writer.h"
#include "shell/bridge/rows_frame.h"

namespace ovl::shell {

void Responder::ok(const Json& value) const {
  send(true, write_json(value));
}

void Responder::ok_rows(PackedTexts rows) const {
  if (!state_) return;
  bool framed;
  {
    std::lock_guard lock(state_->mutex);
    framed = static_cast<bool>(state_->frames);
  }
  if (!framed) return send(true, rows_reply_json(rows));
  // Another thread may have replied since the look above; the rows are then dropped.
  if (auto [sink, frames] = take(); frames) frames(std::move(rows));
}

std::pair<Responder::Sink, Responder::FrameSink> Responder::take() const {
  std::lock_guard lock(state_->mutex);
  std::pair<Sink, FrameSink> taken{std::move(state_->sink), std::move(state_->frames)};
  // A moved-from std::function has an unspecified value, so it is cleared by hand.
  state_->sink = nullptr;
  state_->frames = nullptr;
  return taken;
}

void Responder::send(bool ok, std::string body) const {
  if (!state_) return;
  if (auto [sink, frames] = take(); sink) sink(ok, std::move(body));
}

}  // namespace ovl::shell
