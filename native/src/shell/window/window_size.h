// The window's size on the screen it opens on: the configured size and least
// size, made smaller where the screen's work area (less the window manager's
// title bar and borders) has less room.
#pragma once

#include "shell/context.h"

namespace ovl::shell {

struct WindowSize {
  int width;
  int height;
  int min_width;
  int min_height;
  // Where the window's frame goes: the work area's middle, false when unknown.
  bool placed;
  int x;
  int y;
};

// Needs GTK started; without a monitor to ask, the configured sizes, unplaced.
WindowSize fitted_window_size(const WindowConfig& config);

}  // namespace ovl::shell
