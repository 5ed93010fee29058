// The command router: one table from command name to body. Most commands run
// one after another, in the order the page sent them, on the shell's in-order
// thread; task commands, which wait on the network or another program, go to
// the worker pool and may run alongside.
#pragma once

#include <span>
#include <string_view>

#include "app/command.h"

namespace ovl {

enum class Runs { kInOrder, kTask };

struct CommandEntry {
  std::string_view name;
  Runs runs;
  Reply (*body)(Call&);
};

std::span<const CommandEntry> command_table();

// Installed as the shell's command handler. False for a name not in the table.
bool handle_command(shell::Invoke&& invoke);

}  // namespace ovl
