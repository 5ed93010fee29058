/*
 * Fills the context from compiled-in values and the embedded page files, failing at start-up if
 * /index.html is absent or the bridge's files do not pass their check.
 */
#include "shell/context.h"

#include "base/identity.h"
#include "shell/bridge/bridge_script.h"

namespace ovl::shell {

Result<AppContext> build_context() {
  AppContext context;
  context.product_name = kProductName;
  context.window.title = kProductName;
  context.pages = &pages::embedded_pages();
  if (!pages::find_exact(*context.pages, "/index.html")) {
    return fail("the page files hold no /index.html");
  }
  OVL_CHECK(check_bridge_files(*context.pages));
  return context;
}

}  // namespace ovl::shell
