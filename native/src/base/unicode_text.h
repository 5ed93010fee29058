// Text rules shared by every comparison the native side makes on what a person
// typed: characters are Unicode code points, white space is Unicode's
// White_Space, and lower-casing is Unicode's full default mapping.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"

namespace ovl::text {

// Code points in UTF-8 text (which the JSON reader has already checked).
std::size_t count_code_points(std::string_view utf8);

// Without the White_Space characters at both ends. A broken sequence ends trimming.
std::string_view trim_white_space(std::string_view utf8);

// Full default lower-casing ("ẞ" gives "ß", "İ" gives "i̇", a final "Σ" gives "ς").
Result<std::string> to_lower(std::string_view utf8);

bool is_valid_utf8(std::string_view bytes);

// The length of valid UTF-8 text as the page counts it: UTF-16 code units.
std::size_t utf16_length(std::string_view utf8);

// The bytes at the start of valid UTF-8 text that hold exactly `units` UTF-16
// code units; none when the text is shorter or the count ends inside a
// character.
std::optional<std::size_t> utf16_prefix_bytes(std::string_view utf8, std::size_t units);

// The bytes as UTF-8, each broken sequence replaced by U+FFFD (another
// program's output may be anything).
std::string with_replacement_characters(std::string_view bytes);

}  // namespace ovl::text
