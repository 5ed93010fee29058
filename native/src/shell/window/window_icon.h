// The window's icon, carried inside the executable.
#pragma once

#include <gdk-pixbuf/gdk-pixbuf.h>

namespace ovl::shell {

// A new reference, or none when the picture cannot be read.
GdkPixbuf* load_window_icon();

}  // namespace ovl::shell
