// Running another program: never through a shell, with an argument vector
// whose first element is the program's absolute path, standard input from
// /dev/null, both outputs read while it runs (so that neither pipe can fill
// and stop it), in a process group of its own that a time limit ends whole.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "base/result.h"

namespace ovl {

struct ProcessOutcome {
  int exit_code = -1;  // when it exited
  int signal = 0;      // when a signal ended it
  bool timed_out = false;
  std::string out;
  std::string err;
};

// Fails only when the program could not be started, with the system's text.
Result<ProcessOutcome> run_process(const std::vector<std::string>& argv,
                                   std::chrono::milliseconds limit);

// "SIGSEGV" and the like.
std::string signal_name(int signal);

}  // namespace ovl
