// Which addresses the opener may show in the system's own programs. The one
// list serves the shell's opener service, the window's navigation rule and
// the link rule of the bridge script.
#pragma once

#include <array>
#include <string_view>

namespace ovl::shell {

inline constexpr std::array<std::string_view, 4> kOpenerSchemes = {"mailto:", "tel:", "http://",
                                                                   "https://"};

// Whether the opener may show this address (the scheme in any letter case).
bool opener_allows(std::string_view url);

}  // namespace ovl::shell
