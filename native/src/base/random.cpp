/*
 * Fills buffers from the kernel's random source and shapes the bytes into integers, strings or
 * hex, passing any read error up to the caller.
 */
#include "base/random.h"

#include <sys/random.h>

#include <cerrno>

#include "base/os_error.h"

namespace ovl {

Result<void> fill_random(void* buffer, std::size_t size) {
  auto* out = static_cast<unsigned char*>(buffer);
  while (size > 0) {
    // One call may deliver fewer bytes than asked, so the loop advances by what came until nothing
    // is left.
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
  OVL_CHECK(fill_random(&value, sizeof value));
  return value;
}

Result<std::string> random_bytes(std::size_t count) {
  std::string bytes(count, '\0');
  OVL_CHECK(fill_random(bytes.data(), bytes.size()));
  return bytes;
}

Result<std::string> random_hex(std::size_t count) {
  static constexpr char kHex[] = "0123456789abcdef";
  const std::string bytes = OVL_TRY(random_bytes(count));
  std::string hex;
  hex.reserve(count * 2);
  // Unsigned, so that the shift stays within 0 to 15: byte 0xAF gives "af".
  for (unsigned char b : bytes) {
    hex += kHex[b >> 4];
    hex += kHex[b & 15];
  }
  return hex;
}

}  // namespace ovl
