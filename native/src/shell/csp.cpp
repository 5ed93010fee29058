/*
 * Writes the Content-Security-Policy text for HTML pages. base_policy joins the fixed directives
 * as they are; prepare_html adds one page's nonce and script hashes to its own copy, and returns
 * the body with the policy that matches it, so the two belong together.
 */
#include "csp.h"

#include <sys/random.h>

#include <utility>
#include <vector>

#include "lib/base64.h"
#include "shell/page_hash.h"

namespace ovl::shell {
namespace {

struct Directive {
  std::string name;
  std::string sources;
};

// The bridge is same-origin in this shell (a message handler in the window,
// /ipc/ in the loopback shell), so connect-src needs nothing beyond 'self'.
std::vector<Directive> directives() {
  // The order matters: prepare_html reaches script-src as list[1] and style-src as list[2].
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
  unsigned char bytes[16];
  size_t got = 0;
  // getrandom may give fewer bytes than asked, or none when a signal interrupts it, so the loop
  // asks for the rest until all 16 are there.
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n > 0) got += static_cast<size_t>(n);
  }
  return base64::encode(std::string_view(reinterpret_cast<char*>(bytes), sizeof bytes));
}

}  // namespace

std::string base_policy() {
  return join(directives());
}

HtmlResponse prepare_html(std::string body, std::span<const std::string_view> script_hashes) {
  auto list = directives();
  const auto placeholder = pages::kStyleNoncePlaceholder;
  if (body.find(placeholder) != std::string::npos) {
    const std::string nonce = fresh_nonce();
    for (size_t at = body.find(placeholder); at != std::string::npos;
         at = body.find(placeholder, at + nonce.size())) {
      body.replace(at, placeholder.size(), nonce);
    }
    // Browsers ignore 'unsafe-inline' once its directive lists a nonce, so a page with the
    // placeholder loses inline styles that lack the nonce, while other pages keep theirs.
    list[2].sources += " 'nonce-" + nonce + "'";
  }
  for (auto hash : script_hashes) list[1].sources += " " + std::string(hash);
  return {std::move(body), join(list)};
}

}  // namespace ovl::shell
