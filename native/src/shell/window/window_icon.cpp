/*
 * Turns image bytes linked into the program into a pixbuf by way of a memory stream.
 */
#include "shell/window/window_icon.h"

#include <gio/gio.h>

extern "C" const unsigned char ovl_window_icon[];
extern "C" const unsigned char ovl_window_icon_end[];

namespace ovl::shell {

GdkPixbuf* load_window_icon() {
  // The null destroy callback keeps GLib from freeing these static bytes.
  GInputStream* stream = g_memory_input_stream_new_from_data(
      ovl_window_icon, ovl_window_icon_end - ovl_window_icon, nullptr);
  GdkPixbuf* icon = gdk_pixbuf_new_from_stream(stream, nullptr, nullptr);
  g_object_unref(stream);
  return icon;
}

}  // namespace ovl::shell
