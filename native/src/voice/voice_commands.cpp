/*
 * Checks a transcription call's arguments, lock state and base64 in turn, so that a bad call gets
 * its own failure before the fixed not-yet answer.
 */
#include "voice/voice_commands.h"

#include "base/base64.h"
#include "lock/app_lock.h"
#include "phone/phone_commands.h"

namespace ovl {

Reply voice_transcribe(Call& call) {
  auto wav = OVL_TRY(call.args().required_view("wavBase64"));
  OVL_CHECK(call.args().optional_string("prompt"));
  auto db = OVL_TRY(call.db());
  OVL_CHECK(require_unlocked(*db));
  OVL_CHECK(base64::decode(wav));
  return fail(kPhoneAndVoiceNotYet);
}

Reply network_status(Call&) {
  return fail(kPhoneAndVoiceNotYet);
}

}  // namespace ovl
