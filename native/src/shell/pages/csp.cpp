#include "shell/pages/csp.h"

#include <utility>
#include <vector>

#include "base/base64.h"
#include "base/random.h"
#include "shell/pages/page_hash.h"

namespace ovl::shell {
namespace {

struct Directive {
  std::string name;
  std::string sources;
};

// The bridge is same-origin in this shell (a message handler in the window,
// /ipc/ in the loopback shell), so connect-src needs nothing beyond 'self'.
std::vector<Directive> directives() {
  return {
      {"default-src", "'self'"},
      {"script-src", "'self' 'wasm-unsafe-eval'"},
      {"style-src", "'self' 'unsafe-inline'"},
      {"img-src", "'self' data: blob:"},
      {"media-src", "'self' blob: mediastream:"},
      {"font-src", "'self' data:"},
      {"worker-src", "'self' blob:"},
      {"connect-src", "'self'"},
  };
}

std::string join(const std::vector<Directive>& list) {
  std::string out;
  for (const auto& d : list) {
    if (!out.empty()) out += "; ";
    out += d.name + " " + d.sources;
  }
  return out;
}

std::string fresh_nonce() {
  // Without randomness no nonce is given: the policy's 'unsafe-inline' then
  // still lets the page's styles apply, and nothing guessable is handed out.
  auto bytes = random_bytes(16);
  return bytes ? base64::encode(*bytes) : std::string();
}

}  // namespace

std::string base_policy() {
  return join(directives());
}

HtmlResponse prepare_html(std::string body, std::span<const std::string_view> script_hashes) {
  auto list = directives();
  const auto placeholder = pages::kStyleNoncePlaceholder;
  const std::string nonce =
      body.find(placeholder) != std::string::npos ? fresh_nonce() : std::string();
  if (!nonce.empty()) {
    for (size_t at = body.find(placeholder); at != std::string::npos;
         at = body.find(placeholder, at + nonce.size())) {
      body.replace(at, placeholder.size(), nonce);
    }
    list[2].sources += " 'nonce-" + nonce + "'";
  }
  for (auto hash : script_hashes) list[1].sources += " " + std::string(hash);
  return {std::move(body), join(list)};
}

}  // namespace ovl::shell
