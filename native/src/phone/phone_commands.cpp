#include "phone/phone_commands.h"

#include "lock/app_lock.h"
#include "phone/phone_server.h"

namespace ovl {

// The phone link and the voice reader are not built into this version yet;
// every command says so rather than pretend to work.
const char* const kPhoneAndVoiceNotYet =
    "The phone link and the voice reader aren't available in this version of Ovalune yet. "
    "Type the words instead.";

Reply phone_start(Call& call) {
  auto state = OVL_TRY(call.state<PhoneServer>("state"));
  OVL_CHECK(call.args().optional_string("prompt"));
  // A phone may only send records into an unlocked app.
  auto db = OVL_TRY(call.db());
  OVL_CHECK(require_unlocked(*db));
  OVL_CHECK(state->running.lock());
  return fail(kPhoneAndVoiceNotYet);
}

Reply phone_stop(Call& call) {
  auto state = OVL_TRY(call.state<PhoneServer>("state"));
  OVL_CHECK(state->running.lock());
  return fail(kPhoneAndVoiceNotYet);
}

}  // namespace ovl
