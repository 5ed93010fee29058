// The phone link's key check on the query exactly as sent: nothing decoded,
// case counts, and the first piece named "k" decides.
#pragma once

#include <string_view>

namespace ovl::phone {

// Whether the target's query holds the key: the query is the text after the
// first "?" up to the next "?" or the end; of its "&"-separated pieces, the
// first whose name (before its first "=") is exactly "k" must have an "=" and
// everything after that "=" must equal the key.
bool has_key(std::string_view target, std::string_view key);

// The target before its first "?".
std::string_view path_of(std::string_view target);

}  // namespace ovl::phone
