// The content security policy that every HTML page of the program carries.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ovl::shell {

// The policy as configured, before it is widened for one page.
std::string base_policy();

struct HtmlResponse {
  std::string body;
  std::string policy;
};

// Widens the policy with the script hashes and, only for a page that holds the
// style-nonce placeholder, a fresh nonce that also replaces the placeholder.
// (A nonce would switch off the inline style attributes of every other page.)
HtmlResponse prepare_html(std::string body, std::span<const std::string_view> script_hashes);

}  // namespace ovl::shell
