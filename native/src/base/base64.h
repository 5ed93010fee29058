// Standard base64 (RFC 4648, "=" padding). Decoding takes only the canonical
// text an encoder writes: no white space, exact padding, unused bits zero.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace ovl::base64 {

std::string encode(std::string_view bytes);
// On failure the message describes what is wrong, e.g. "Invalid symbol 32, offset 4."
Result<std::string> decode(std::string_view text);

}  // namespace ovl::base64
