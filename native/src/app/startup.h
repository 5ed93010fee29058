// Putting the application together and starting it.
#pragma once

#include <memory>

#include "base/result.h"
#include "shell/backend.h"
#include "shell/shell.h"

namespace ovl {

// The setup step: data folder, database, daily snapshot, then Db with the lock
// flag cleared. Runs on the event-loop thread before any page command.
Result<void> open_store(shell::AppHandle& app);

// Builds and runs the application on the given backend. Never returns: the
// process ends with the loop's exit code, or 101 after a report when the
// application cannot be built.
[[noreturn]] void run(std::unique_ptr<shell::Backend> backend);

}  // namespace ovl
