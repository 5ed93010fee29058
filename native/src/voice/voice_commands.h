// The voice reader's and the network probe's commands; both run as tasks.
#pragma once

#include "app/command.h"

namespace ovl {

Reply voice_transcribe(Call& call);
Reply network_status(Call& call);

}  // namespace ovl
