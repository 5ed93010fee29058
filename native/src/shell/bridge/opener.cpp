/*
 * Compares the start of an address with each allowed scheme.
 */
#include "shell/bridge/opener.h"

#include <cctype>

namespace ovl::shell {

bool opener_allows(std::string_view url) {
  for (auto scheme : kOpenerSchemes) {
    if (url.size() < scheme.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < scheme.size() && same; ++i) {
      // The cast matters: tolower is undefined for negative char values.
      same = std::tolower(static_cast<unsigned char>(url[i])) == scheme[i];
    }
    if (same) return true;
  }
  return false;
}

}  // namespace ovl::shell
