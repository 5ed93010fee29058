// A fuzz target is one function from bytes to nothing that aborts when an
// invariant breaks. Built for libFuzzer it is LLVMFuzzerTestOneInput; built
// for the corpus replay it is a named function that registers itself, since
// one test binary holds every target.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "base/json_reader.h"

namespace ovl::fuzz {

using Target = int (*)(const uint8_t* data, size_t size);

// Defined by the corpus replay; returns true so that it can initialise a static.
bool register_target(const char* name, Target target);

[[noreturn]] inline void broken(const char* what) {
  std::fprintf(stderr, "broken invariant: %s\n", what);
  std::abort();
}

inline std::string bytes_of(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The same with the spare room after them that the loopback bridge leaves a
// body, so that the JSON reader reads it in place instead of copying it.
inline std::string padded_bytes_of(const uint8_t* data, size_t size) {
  std::string bytes;
  bytes.reserve(size + kJsonReadPadding);
  bytes.assign(reinterpret_cast<const char*>(data), size);
  return bytes;
}

}  // namespace ovl::fuzz

#define OVL_FUZZ_EXPECT(condition, what)         \
  do {                                           \
    if (!(condition)) ::ovl::fuzz::broken(what); \
  } while (0)

#ifdef OVL_LIBFUZZER
#define OVL_FUZZ_TARGET(name) \
  extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
#else
#define OVL_FUZZ_TARGET(name)                                     \
  static int ovl_fuzz_##name(const uint8_t* data, size_t size);   \
  [[maybe_unused]] static const bool ovl_fuzz_registered_##name = \
      ::ovl::fuzz::register_target(#name, ovl_fuzz_##name);       \
  static int ovl_fuzz_##name(const uint8_t* data, size_t size)
#endif
