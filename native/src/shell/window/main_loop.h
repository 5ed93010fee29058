// What every part of the window shares: running work on the GTK main loop
// from any thread, and telling the program's own pages by their address.
#pragma once

#include <functional>

namespace ovl::shell {

inline constexpr const char* kPageScheme = "ovl";
inline constexpr const char* kPageOrigin = "ovl://app";

// Runs a function on the GTK main loop, from any thread.
void run_on_main(std::function<void()> fn);

// Whether the address is one of the program's own pages.
bool from_our_origin(const char* uri);

}  // namespace ovl::shell
