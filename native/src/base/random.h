// The program's one random source: the operating system's.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "base/result.h"

namespace ovl {

Result<void> fill_random(void* buffer, std::size_t size);
Result<uint32_t> random_u32();
Result<std::string> random_bytes(std::size_t count);
// `count` random bytes as lower-case hex.
Result<std::string> random_hex(std::size_t count);

}  // namespace ovl
