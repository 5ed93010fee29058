// The application context: the configuration compiled into the executable and
// the page files it carries. Built once at start-up, read-only afterwards.
#pragma once

#include <string>

#include "base/result.h"
#include "shell/pages/page_files.h"

namespace ovl::shell {

struct WindowConfig {
  std::string title;
  int width = 1400;
  int height = 900;
  int min_width = 980;
  int min_height = 700;
};

struct AppContext {
  std::string product_name;
  WindowConfig window;
  const pages::PageTable* pages = nullptr;
};

Result<AppContext> build_context();

}  // namespace ovl::shell
