// The phone link and voice reader commands.
#pragma once

#include "lib/command.h"

namespace ovl {

Reply phone_start(Call& call);
Reply phone_stop(Call& call);
Reply voice_transcribe(Call& call);
Reply network_status(Call& call);

}  // namespace ovl
