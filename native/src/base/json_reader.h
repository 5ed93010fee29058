// Reads the JSON a page command carries. Command arguments can hold a whole
// backup as one string of over a hundred megabytes, so the text is read with a
// fast parser and then handed on as the program's usual JSON value.
#pragma once

#include <string>
#include <string_view>

#include "base/json.h"
#include "base/result.h"

namespace ovl {

// Spare room after a text's end that spares the reader a copy of it.
inline constexpr size_t kJsonReadPadding = 64;

// The text must stay alive only for the call. The failure is the reader's own
// description of what is wrong.
Result<Json> read_json(const std::string& text);
// The same, of text that may be read up to kJsonReadPadding bytes past its end
// when `padded` says so: it is then read where it lies, not copied.
Result<Json> read_json(std::string_view text, bool padded);

// Whether the text is one JSON value, as the page's JSON.parse would take it
// (an escaped lone surrogate included). Builds no value.
bool is_json_text(std::string_view text);

// The JSON text with every escape of a lone UTF-16 surrogate (what the page's
// JSON.stringify writes for a text cut inside a character, such as a name cut
// inside an emoji) made the escape of U+FFFD, which every reader takes.
std::string with_lone_surrogates_replaced(std::string_view json_text);

}  // namespace ovl
