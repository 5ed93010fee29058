// The phone link's commands.
#pragma once

#include "app/command.h"

namespace ovl {

// Shared with the voice reader until both are built.
extern const char* const kPhoneAndVoiceNotYet;

Reply phone_start(Call& call);
Reply phone_stop(Call& call);

}  // namespace ovl
