// The phone link's commands.
#pragma once

#include "app/command.h"

namespace ovl {

Reply phone_start(Call& call);
Reply phone_stop(Call& call);

}  // namespace ovl
