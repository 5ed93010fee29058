#include "phone/phone_commands.h"

#include "lock/app_lock.h"
#include "phone/phone_server.h"

namespace ovl {

namespace {

// The phone link is not built into this version yet; its commands say so
// rather than pretend to work.
constexpr const char* kPhoneNotYet =
    "The phone link isn't available in this version of Ovalune yet. Type the words instead.";

}  // namespace

Reply phone_start(Call& call) {
  auto state = OVL_TRY(call.state<PhoneServer>("state"));
  OVL_CHECK(call.args().optional_string("prompt"));
  // A phone may only send records into an unlocked app.
  auto db = OVL_TRY(call.db());
  OVL_CHECK(require_unlocked(*db));
  OVL_CHECK(state->running.lock());
  return fail(kPhoneNotYet);
}

Reply phone_stop(Call& call) {
  auto state = OVL_TRY(call.state<PhoneServer>("state"));
  OVL_CHECK(state->running.lock());
  return fail(kPhoneNotYet);
}

}  // namespace ovl
