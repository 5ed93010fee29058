// The answer to a request for a page file, the same in both shells.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/pages/page_files.h"

namespace ovl::pages {

struct PageResponse {
  std::string content_type;
  std::shared_ptr<const std::string> body;  // shared with the kept file where it is sent as it is
  // Content type, nosniff and, for an HTML page, its content security policy.
  std::vector<std::pair<std::string, std::string>> headers;
};

// The file a request's path finds, ready to send. `head_script`, when given, is
// the address of a script put first in an HTML page's head, before the page's
// own scripts. None when the page files cannot answer at all.
std::optional<PageResponse> serve_page(const PageTable& table, std::string_view request_path,
                                       std::string_view head_script = {});

}  // namespace ovl::pages
