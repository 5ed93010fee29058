#include "shell/window/window_size.h"

#include <gtk/gtk.h>

#include <algorithm>

namespace ovl::shell {
namespace {

// What a window manager's frame takes beside the window: a title bar and a
// border below, and a border each side. The window is placed before its
// frame is known, so the room is kept whatever the frame turns out to be.
constexpr int kFrameHeight = 48;
constexpr int kFrameWidth = 16;

GdkMonitor* opening_monitor() {
  GdkDisplay* display = gdk_display_get_default();
  if (display == nullptr) return nullptr;
  if (GdkMonitor* primary = gdk_display_get_primary_monitor(display)) return primary;
  return gdk_display_get_n_monitors(display) > 0 ? gdk_display_get_monitor(display, 0) : nullptr;
}

}  // namespace

WindowSize fitted_window_size(const WindowConfig& config) {
  WindowSize size{config.width, config.height, config.min_width, config.min_height, false, 0, 0};
  GdkMonitor* monitor = opening_monitor();
  if (monitor == nullptr) return size;
  GdkRectangle area{};
  gdk_monitor_get_workarea(monitor, &area);
  const int room_width = area.width - kFrameWidth;
  const int room_height = area.height - kFrameHeight;
  if (room_width > 0) size.width = std::min(size.width, room_width);
  if (room_height > 0) size.height = std::min(size.height, room_height);
  size.min_width = std::min(size.min_width, size.width);
  size.min_height = std::min(size.min_height, size.height);
  // The frame's top left corner: a window manager puts the frame there and the
  // window inside it, so the frame's room counts in the middle's reckoning.
  size.placed = true;
  size.x = area.x + std::max(0, (area.width - size.width - kFrameWidth) / 2);
  size.y = area.y + std::max(0, (area.height - size.height - kFrameHeight) / 2);
  return size;
}

}  // namespace ovl::shell
