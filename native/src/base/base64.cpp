/*
 * Turns bytes into base64 text and back, three bytes to four symbols at a time, with the remainder
 * handled after the main loop. Encoding indexes the alphabet; decoding uses a reverse table built
 * from it at compile time. Decoding checks the symbols and the length first, so its conversion
 * loop needs no checks of its own.
 */
#include "base/base64.h"

#include <array>
#include <cstdint>

namespace ovl::base64 {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Maps a byte to its six-bit value, or to -1 when it is outside the alphabet, which includes "=".
constexpr std::array<int8_t, 256> make_table() {
  std::array<int8_t, 256> table{};
  for (auto& v : table) v = -1;
  for (int i = 0; i < 64; ++i)
    table[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int8_t>(i);
  return table;
}
constexpr auto kTable = make_table();

std::string symbol_error(const char* what, unsigned char c, std::size_t offset) {
  return std::string(what) + " " + std::to_string(c) + ", offset " + std::to_string(offset) + ".";
}

}  // namespace

// Both directions write through a pointer into text of the final size: a
// backup passes a gigabyte through here.
std::string encode(std::string_view bytes) {
  // Rounds up to whole groups: 3 bytes take 4 characters, 4 bytes take 8, and empty input gives
  // empty text.
  std::string out((bytes.size() + 2) / 3 * 4, '\0');
  char* o = out.data();
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    const uint32_t n = (p[i] << 16) | (p[i + 1] << 8) | p[i + 2];
    o[0] = kAlphabet[n >> 18];
    o[1] = kAlphabet[(n >> 12) & 63];
    o[2] = kAlphabet[(n >> 6) & 63];
    o[3] = kAlphabet[n & 63];
    o += 4;
  }
  // One or two bytes are left, and zero bits fill up the last symbol. The single byte "M" (0x4D)
  // splits into 19 and 16, giving "TQ==".
  if (std::size_t rest = bytes.size() - i; rest) {
    uint32_t n = p[i] << 16;
    if (rest == 2) n |= p[i + 1] << 8;
    o[0] = kAlphabet[n >> 18];
    o[1] = kAlphabet[(n >> 12) & 63];
    o[2] = rest == 2 ? kAlphabet[(n >> 6) & 63] : '=';
    o[3] = '=';
  }
  return out;
}

Result<std::string> decode(std::string_view text) {
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  // Counts two at most, so a third "=" stays in the data and fails below as invalid padding.
  std::size_t padding = 0;
  while (padding < 2 && padding < size && p[size - 1 - padding] == '=') ++padding;
  const std::size_t data_len = size - padding;

  // Every character before the padding must be of the alphabet.
  for (std::size_t i = 0; i < data_len; ++i) {
    // Past this loop no table lookup gives -1, which the shifts below rely on. A bad symbol is
    // reported ahead of a bad length.
    if (kTable[p[i]] < 0) {
      if (p[i] == '=') return fail("Invalid padding");
      return fail(symbol_error("Invalid symbol", p[i], i));
    }
  }
  if (size % 4 != 0) return fail("Invalid input length: " + std::to_string(size));
  if (padding && data_len % 4 < 2) return fail("Invalid padding");

  // Two leftover symbols hold one byte and three hold two: "TQ==" has data_len 2 and yields 0 + 2
  // - 1 = 1 byte.
  std::string out(data_len / 4 * 3 + (data_len % 4 ? data_len % 4 - 1 : 0), '\0');
  char* o = out.data();
  std::size_t i = 0;
  for (; i + 4 <= data_len; i += 4) {
    const uint32_t n = (kTable[p[i]] << 18) | (kTable[p[i + 1]] << 12) | (kTable[p[i + 2]] << 6) |
                       kTable[p[i + 3]];
    o[0] = static_cast<char>(n >> 16);
    o[1] = static_cast<char>((n >> 8) & 0xff);
    o[2] = static_cast<char>(n & 0xff);
    o += 3;
  }
  if (std::size_t rest = data_len - i; rest) {
    uint32_t n = (kTable[p[i]] << 18) | (kTable[p[i + 1]] << 12);
    if (rest == 3) n |= kTable[p[i + 2]] << 6;
    // The last symbol may not carry bits that encode nothing.
    const uint32_t unused = rest == 3 ? (n & 0xff) : (n & 0xffff);
    // "TR==" ends here: R is 17, which leaves 0x1000 in the low 16 bits, so symbol 82 at offset 1
    // is reported.
    if (unused) return fail(symbol_error("Invalid last symbol", p[i + rest - 1], i + rest - 1));
    o[0] = static_cast<char>(n >> 16);
    if (rest == 3) o[1] = static_cast<char>((n >> 8) & 0xff);
  }
  return out;
}

}  // namespace ovl::base64
