// How the program ends when it did not choose to: a signal that asks it to
// end (SIGTERM, SIGINT, SIGHUP when its terminal closes, SIGQUIT), or its
// event loop gone from under it (the X display ended at logout). Either way
// the records are closed as after Close, so that ovalune.db alone holds every
// save.
#pragma once

#include <functional>

namespace ovl::shell {

// Calls `ask_to_end` once, on a thread of its own, when one of those signals
// comes; the handler itself only writes a byte to a pipe. Later signals of
// those kinds do nothing more: the program is already ending.
void watch_ending_signals(std::function<void()> ask_to_end);

// What the program does after its event loop, given once at start: the
// steps that close what is open, then the end of the process with `code`.
void set_ending(std::function<void(int code)> end);

// For a loop that cannot go on: runs those steps, from any thread, and never
// returns.
[[noreturn]] void end_now(int code);

}  // namespace ovl::shell
