// The pairing link as a QR code drawn in SVG.
#pragma once

#include <string>
#include <string_view>

#include "base/result.h"

namespace ovl::phone {

// Level M, the smallest version that holds the text, a quiet zone of four
// modules, each module ceil(240 / (n + 8)) pixels, one path for the dark ones.
Result<std::string> qr_svg(std::string_view text);

}  // namespace ovl::phone
