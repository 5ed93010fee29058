/*
 * Signal handlers turn Ctrl with the wheel or a key into a factor, which one helper applies to the
 * view's zoom level. The view itself holds that level, so no state is kept here.
 */
#include "shell/window/window_zoom.h"

namespace ovl::shell {
namespace {

void zoom(WebKitWebView* view, double factor) {
  // A factor of 0 means reset to 1.0; others compound, so 2.9 times 1.1 gives 3.19, cut to 3.0
  // below.
  double level = factor == 0 ? 1.0 : webkit_web_view_get_zoom_level(view) * factor;
  if (level < 0.3) level = 0.3;
  if (level > 3.0) level = 3.0;
  webkit_web_view_set_zoom_level(view, level);
}

gboolean on_scroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
  // FALSE passes the event on, so plain scrolling still reaches the page.
  if (!(event->state & GDK_CONTROL_MASK)) return FALSE;
  auto* view = static_cast<WebKitWebView*>(data);
  double dx = 0, dy = 0;
  if (event->direction == GDK_SCROLL_UP)
    dy = -1;
  else if (event->direction == GDK_SCROLL_DOWN)
    dy = 1;
  else if (event->direction == GDK_SCROLL_SMOOTH)
    gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy);
  // Only the sign of dy counts; a purely sideways scroll changes nothing but is still consumed.
  if (dy < 0)
    zoom(view, 1.1);
  else if (dy > 0)
    zoom(view, 1 / 1.1);
  return TRUE;
}

gboolean on_key(GtkWidget*, GdkEventKey* event, gpointer data) {
  if (!(event->state & GDK_CONTROL_MASK)) return FALSE;
  auto* view = static_cast<WebKitWebView*>(data);
  switch (event->keyval) {
    case GDK_KEY_plus:
    case GDK_KEY_equal:
    case GDK_KEY_KP_Add:
      zoom(view, 1.1);
      return TRUE;
    case GDK_KEY_minus:
    case GDK_KEY_KP_Subtract:
      zoom(view, 1 / 1.1);
      return TRUE;
    case GDK_KEY_0:
    case GDK_KEY_KP_0:
      zoom(view, 0);
      return TRUE;
    default:
      return FALSE;
  }
}

}  // namespace

void zoom_with_ctrl(GtkWidget* window, WebKitWebView* view) {
  g_signal_connect(view, "scroll-event", G_CALLBACK(on_scroll), view);
  g_signal_connect(window, "key-press-event", G_CALLBACK(on_key), view);
}

}  // namespace ovl::shell
