// The command router: one table from command name to body. Inline commands run
// on the calling (event-loop) thread; task commands go to the worker pool.
#pragma once

#include <span>
#include <string_view>

#include "command.h"

namespace ovl {

enum class Runs { kInline, kTask };

struct CommandEntry {
  std::string_view name;
  Runs runs;
  Reply (*body)(Call&);
};

std::span<const CommandEntry> command_table();

// Installed as the shell's command handler. False for a name not in the table.
bool handle_command(shell::Invoke&& invoke);

}  // namespace ovl
