// Putting the application together and starting it.
#pragma once

#include <memory>

#include "lib/result.h"
#include "shell/backend.h"
#include "shell/shell.h"

namespace ovl {

// The setup step: data folder, database, daily snapshot, then Db with the lock
// flag cleared. Runs on the event-loop thread before any page command.
Result<void> open_store(shell::AppHandle& app);

// Builds and runs the application on the given backend; answers the exit code.
// Failures before the event loop runs answer 101 after their report.
int run(std::unique_ptr<shell::Backend> backend);

}  // namespace ovl
