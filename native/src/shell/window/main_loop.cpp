/*
 * Hands work to GLib's default main context and tests addresses against the page origin.
 */
#include "shell/window/main_loop.h"

#include <glib.h>

#include <memory>
#include <string>

namespace ovl::shell {

void run_on_main(std::function<void()> fn) {
  auto boxed = std::make_unique<std::function<void()>>(std::move(fn));
  // On the thread that owns the context, the function runs before this call returns.
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      boxed.release(), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

bool from_our_origin(const char* uri) {
  if (!uri) return false;
  const std::string prefix = std::string(kPageOrigin) + "/";
  return std::string(uri).rfind(prefix, 0) == 0;
}

}  // namespace ovl::shell
