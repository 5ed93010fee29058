// How the window's page names a part of a long message or reply: a marker,
// the message's token, ':', a number, and for a part it sends ':' and the
// part's text.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

namespace ovl::shell {

struct PartName {
  std::string_view token;
  std::size_t number = 0;
  // What follows the number's ':', when one follows.
  std::optional<std::string_view> text;
};

// Nothing when `text` does not start with `marker` or its token or number is
// missing or malformed.
std::optional<PartName> part_name(std::string_view text, std::string_view marker);

}  // namespace ovl::shell
