/*
 * Fills buffers from the kernel's random source, with random_u32 as a four-byte request on top of
 * fill_random.
 */
#include "random.h"

#include <sys/random.h>

#include <cerrno>

#include "os_error.h"

namespace ovl {

Result<void> fill_random(void* buffer, std::size_t size) {
  auto* out = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    // May deliver fewer bytes than asked, so the pointer and the remaining size advance by what
    // came.
    const ssize_t got = ::getrandom(out, size, 0);
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail("The system's random source could not be read: " + last_os_error());
    }
    out += got;
    size -= static_cast<std::size_t>(got);
  }
  return {};
}

Result<uint32_t> random_u32() {
  uint32_t value = 0;
  if (auto r = fill_random(&value, sizeof value); !r) return std::move(r).take_error();
  return value;
}

}  // namespace ovl
