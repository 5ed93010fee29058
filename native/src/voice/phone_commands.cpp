#include "voice/phone_commands.h"

#include "lib/base64.h"
#include "lib/lock.h"
#include "voice/phone_server.h"

namespace ovl {
namespace {

// The phone link and the voice reader are not built into this version yet;
// every command says so rather than pretend to work.
constexpr const char* kNotYet =
    "The phone link and the voice reader aren't available in this version of Ovalune yet. "
    "Type the words instead.";

}  // namespace

Reply phone_start(Call& call) {
  auto state = call.state<PhoneServer>("state");
  if (!state) return std::move(state).take_error();
  auto prompt = call.args().optional_string("prompt");
  if (!prompt) return std::move(prompt).take_error();
  // A phone may only send records into an unlocked app.
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  if (auto r = require_unlocked(**db); !r) return std::move(r).take_error();
  auto running = (*state)->running.lock();
  if (!running) return std::move(running).take_error();
  return fail(kNotYet);
}

Reply phone_stop(Call& call) {
  auto state = call.state<PhoneServer>("state");
  if (!state) return std::move(state).take_error();
  auto running = (*state)->running.lock();
  if (!running) return std::move(running).take_error();
  return fail(kNotYet);
}

Reply voice_transcribe(Call& call) {
  auto wav = call.args().required_view("wavBase64");
  if (!wav) return std::move(wav).take_error();
  auto prompt = call.args().optional_string("prompt");
  if (!prompt) return std::move(prompt).take_error();
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  if (auto r = require_unlocked(**db); !r) return std::move(r).take_error();
  auto bytes = base64::decode(*wav);
  if (!bytes) return std::move(bytes).take_error();
  return fail(kNotYet);
}

Reply network_status(Call&) {
  return fail(kNotYet);
}

}  // namespace ovl
