#include "shell/context.h"

#include <algorithm>
#include <cctype>

#include "lib/app_identity.h"

namespace ovl::shell {

Result<AppContext> build_context() {
  AppContext context;
  context.product_name = kProductName;
  context.version = kVersion;
  context.identifier = kAppIdentifier;
  context.window.title = kProductName;
  context.pages = &pages::embedded_pages();
  if (!pages::find_exact(*context.pages, "/index.html")) {
    return fail("the page files hold no /index.html");
  }
  return context;
}

bool opener_allows(const std::string& url) {
  std::string lower = url.substr(0, 8);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.rfind("mailto:", 0) == 0 || lower.rfind("tel:", 0) == 0 ||
         lower.rfind("http://", 0) == 0 || lower.rfind("https://", 0) == 0;
}

}  // namespace ovl::shell
