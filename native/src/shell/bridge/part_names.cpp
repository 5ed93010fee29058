/*
 * Cuts a part's name from left to right into views of the caller's text, which must outlive the
 * result.
 */
#include "shell/bridge/part_names.h"

#include <charconv>

namespace ovl::shell {

std::optional<PartName> part_name(std::string_view text, std::string_view marker) {
  if (text.substr(0, marker.size()) != marker) return std::nullopt;
  text.remove_prefix(marker.size());
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  PartName name{text.substr(0, colon)};
  text.remove_prefix(colon + 1);
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), name.number);
  if (error != std::errc()) return std::nullopt;
  // With the number 3 read, "3" has no text, "3:" has an empty one and "3x" is refused.
  const std::string_view after(end, text.data() + text.size() - end);
  if (!after.empty()) {
    if (after.front() != ':') return std::nullopt;
    name.text = after.substr(1);
  }
  return name;
}

}  // namespace ovl::shell
