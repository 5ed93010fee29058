// The page's zoom: Ctrl with + and - (or the wheel) zooms in and out, Ctrl+0
// shows it at its own size.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace ovl::shell {

// Takes the keys in `window` and the wheel in `view`, which both outlive it.
void zoom_with_ctrl(GtkWidget* window, WebKitWebView* view);

}  // namespace ovl::shell
