// The hash behind the embedded page files' perfect-hash table. Shared by the
// build tool that makes the table and the lookup that reads it.
#pragma once

#include <cstdint>
#include <string_view>

namespace ovl::pages {

struct KeyHashes {
  uint32_t bucket;  // chooses the displacement pair
  uint32_t f1;
  uint32_t f2;
};

constexpr uint64_t mix64(uint64_t x) {
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  x *= 0xc4ceb9fe1a85ec53ULL;
  x ^= x >> 33;
  return x;
}

constexpr KeyHashes hash_key(uint64_t seed, std::string_view key) {
  uint64_t h = 0xcbf29ce484222325ULL ^ seed;
  for (unsigned char c : key) {
    h ^= c;
    h *= 0x100000001b3ULL;
  }
  const uint64_t a = mix64(h);
  const uint64_t b = mix64(h ^ 0x9e3779b97f4a7c15ULL);
  return {static_cast<uint32_t>(a >> 32), static_cast<uint32_t>(a), static_cast<uint32_t>(b)};
}

constexpr uint32_t slot_of(const KeyHashes& h, uint32_t d1, uint32_t d2, uint32_t n) {
  return static_cast<uint32_t>((h.f1 + static_cast<uint64_t>(d1) * h.f2 + d2) % n);
}

// One displacement pair for every five keys or part of five.
constexpr uint32_t bucket_count(uint32_t keys) {
  return (keys + 4) / 5;
}

inline constexpr std::string_view kStyleNoncePlaceholder = "__OVL_STYLE_NONCE__";

}  // namespace ovl::pages
