// The desktop window: a GTK window holding a WebKit browser view that shows the
// page files under the ovl: scheme and bridges commands through a WebKit
// message handler.
#pragma once

#include <memory>

#include "shell/backend.h"

namespace ovl::shell {

// None, after a message on the error stream, when there is no display.
std::unique_ptr<Backend> make_window_backend(int* argc, char*** argv);

}  // namespace ovl::shell
