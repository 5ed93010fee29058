// The command router: one table (router.cpp) describes every command the page
// may send. The router reads the arguments, makes the unlocked check where the
// row asks for it and runs the body where the row says; the shell reads the
// rest of the row through command_rules.
#pragma once

#include <optional>
#include <string_view>

#include "shell/shell.h"

namespace ovl {

// Installed as the shell's command handler. False for a name not in the table.
bool handle_command(shell::Invoke&& invoke);

// What the shell reads of a command's row.
std::optional<shell::CommandRules> command_rules(std::string_view name);

}  // namespace ovl
