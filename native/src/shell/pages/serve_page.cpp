/*
 * Builds the full answer for a page file from what resolve finds. Files other than HTML go out as
 * they are kept; HTML is copied, given the optional head script and passed through prepare_html,
 * whose policy becomes a header.
 */
#include "shell/pages/serve_page.h"

#include "shell/pages/csp.h"

namespace ovl::pages {

std::optional<PageResponse> serve_page(const PageTable& table, std::string_view request_path,
                                       std::string_view head_script) {
  auto file = resolve(table, request_path);
  if (!file) return std::nullopt;
  PageResponse response;
  response.content_type = std::move(file->content_type);
  response.headers = {{"Content-Type", response.content_type},
                      {"X-Content-Type-Options", "nosniff"}};
  if (response.content_type.rfind("text/html", 0) != 0) {
    response.body = std::move(file->body);
    return response;
  }
  // A copy, since the kept text is shared by later requests and must not take on this answer's
  // script tag or nonce.
  std::string body = *file->body;
  if (!head_script.empty()) {
    const std::string tag = "<script src=\"" + std::string(head_script) + "\"></script>";
    // 6 is the length of "<head>"; without that exact tag the script goes at the very start.
    const size_t head = body.find("<head>");
    body.insert(head == std::string::npos ? 0 : head + 6, tag);
  }
  auto html = shell::prepare_html(std::move(body), table.script_hashes);
  response.body = std::make_shared<const std::string>(std::move(html.body));
  response.headers.emplace_back("Content-Security-Policy", std::move(html.policy));
  return response;
}

}  // namespace ovl::pages
