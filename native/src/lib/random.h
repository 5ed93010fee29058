// Bytes from the operating system's random source.
#pragma once

#include <cstddef>
#include <cstdint>

#include "result.h"

namespace ovl {

Result<void> fill_random(void* buffer, std::size_t size);
Result<uint32_t> random_u32();

}  // namespace ovl
