// Running another program: never through a shell, with an argument vector
// whose first element is the program's absolute path, standard input from
// /dev/null, both outputs read while it runs (so that neither pipe can fill
// and stop it), in a process group of its own that a time limit, too much
// output or the program's end ends whole.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include "base/result.h"

namespace ovl {

// How much of a program's output is taken: more on standard output, or more
// error output in all, stops the program; of its error output only the end is
// kept (the lines that say why it failed).
struct OutputLimits {
  std::size_t out_bytes = 4 * 1024 * 1024;
  std::size_t err_bytes = 64 * 1024 * 1024;
  std::size_t err_kept = 16 * 1024;
};

struct ProcessOutcome {
  int exit_code = -1;  // when it exited
  int signal = 0;      // when a signal ended it
  bool timed_out = false;
  bool wrote_too_much = false;  // stopped for passing an output limit
  std::string out;
  std::string err;  // its last err_kept bytes, from the start of a line where one begins there
};

// Fails only when the program could not be started, with the system's text.
Result<ProcessOutcome> run_process(const std::vector<std::string>& argv,
                                   std::chrono::milliseconds limit,
                                   const OutputLimits& limits = {});

// The program is ending: every program still running is ended with its process
// group, and none starts after.
void end_running_processes();

// "SIGSEGV" and the like.
std::string signal_name(int signal);

}  // namespace ovl
