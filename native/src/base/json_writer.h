// Writes the JSON text of the program's replies and files.
#pragma once

#include <string>

#include "base/json.h"

namespace ovl {

// The JSON text of a value, as compact as dump() makes it; text that is not
// valid UTF-8 is written with U+FFFD in its place. Plain text, such as base64,
// skips the character-by-character writer.
std::string write_json(const Json& value);

}  // namespace ovl
