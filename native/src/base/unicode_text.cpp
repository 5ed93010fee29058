#include "base/unicode_text.h"

#include <simdjson.h>
#include <unicode/ucasemap.h>
#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace ovl::text {
namespace {

struct CaseMapCloser {
  void operator()(UCaseMap* map) const { ucasemap_close(map); }
};

// The root locale: no language's special rules, only Unicode's default mapping.
Result<UCaseMap*> root_case_map() {
  static UErrorCode opened = U_ZERO_ERROR;
  static const std::unique_ptr<UCaseMap, CaseMapCloser> map(ucasemap_open("", 0, &opened));
  if (U_FAILURE(opened))
    return fail(std::string("Unicode case mapping failed: ") + u_errorName(opened));
  return map.get();
}

int32_t length_of(std::string_view text) {
  if (text.size() > INT32_MAX) throw std::length_error("text too long");
  return static_cast<int32_t>(text.size());
}

}  // namespace

std::size_t count_code_points(std::string_view utf8) {
  std::size_t count = 0;
  for (unsigned char byte : utf8) {
    if ((byte & 0xC0) != 0x80) ++count;  // every code point has one lead byte
  }
  return count;
}

std::string_view trim_white_space(std::string_view utf8) {
  const auto* p = reinterpret_cast<const uint8_t*>(utf8.data());
  int32_t start = 0;
  int32_t end = length_of(utf8);
  while (start < end) {
    int32_t next = start;
    UChar32 c;
    U8_NEXT(p, next, end, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    start = next;
  }
  while (end > start) {
    int32_t before = end;
    UChar32 c;
    U8_PREV(p, start, before, c);
    if (c < 0 || !u_isUWhiteSpace(c)) break;
    end = before;
  }
  return utf8.substr(start, end - start);
}

Result<std::string> to_lower(std::string_view utf8) {
  auto* map = OVL_TRY(root_case_map());
  if (utf8.size() > INT32_MAX / 4) return fail("That text is too long.");
  const auto length = static_cast<int32_t>(utf8.size());
  // Lower-casing can make text longer (one "İ" becomes two code points).
  std::string out(static_cast<std::size_t>(length) + 16, '\0');
  for (int attempt = 0; attempt < 2; ++attempt) {
    UErrorCode status = U_ZERO_ERROR;
    const int32_t needed = ucasemap_utf8ToLower(map, out.data(), static_cast<int32_t>(out.size()),
                                                utf8.data(), length, &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      out.assign(static_cast<std::size_t>(needed), '\0');
      continue;
    }
    if (U_FAILURE(status))
      return fail(std::string("Unicode case mapping failed: ") + u_errorName(status));
    out.resize(static_cast<std::size_t>(needed));
    return out;
  }
  return fail("Unicode case mapping failed: the text kept growing");
}

// The JSON reader's own checker: stored rows of a hundred megabytes are
// checked at every load.
bool is_valid_utf8(std::string_view bytes) {
  return simdjson::validate_utf8(bytes.data(), bytes.size());
}

namespace {

// UTF-16 code units of whole UTF-8 characters: one per byte, less one per
// continuation byte (10xxxxxx), plus one per four-byte lead (11110xxx).
// Eight bytes at a time, an ASCII word at once: every stored row passes
// through it at each load.
std::size_t units_of(const unsigned char* p, std::size_t n) {
  constexpr std::uint64_t kTopBits = 0x8080808080808080ULL;
  std::size_t units = n;
  std::size_t i = 0;
  for (; i + 8 <= n; i += 8) {
    std::uint64_t word;
    std::memcpy(&word, p + i, 8);
    if ((word & kTopBits) == 0) continue;
    // Each byte's bit 7 and the bits below it shifted up to bit 7, byte by byte.
    const std::uint64_t continuation = word & ~(word << 1) & kTopBits;
    const std::uint64_t four_byte_lead = word & (word << 1) & (word << 2) & (word << 3) & kTopBits;
    units -= static_cast<std::size_t>(std::popcount(continuation));
    units += static_cast<std::size_t>(std::popcount(four_byte_lead));
  }
  for (; i < n; ++i) {
    units -= static_cast<std::size_t>((p[i] & 0xC0) == 0x80);
    units += static_cast<std::size_t>(p[i] >= 0xF0);
  }
  return units;
}

}  // namespace

std::size_t utf16_length(std::string_view utf8) {
  return units_of(reinterpret_cast<const unsigned char*>(utf8.data()), utf8.size());
}

std::optional<std::size_t> utf16_prefix_bytes(std::string_view utf8, std::size_t units) {
  const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
  const std::size_t n = utf8.size();
  constexpr std::size_t kChunk = 256;  // at most 512 units
  std::size_t at = 0;
  std::size_t counted = 0;
  // Whole chunks while they cannot reach the count; a chunk may start inside
  // a character, whose continuation bytes count nothing.
  while (n - at >= kChunk && counted + 2 * kChunk < units) {
    counted += units_of(p + at, kChunk);
    at += kChunk;
  }
  for (; at < n; ++at) {
    if ((p[at] & 0xC0) == 0x80) continue;
    if (counted == units) return at;
    counted += p[at] >= 0xF0 ? 2 : 1;
    if (counted > units) return std::nullopt;
  }
  if (counted == units) return n;
  return std::nullopt;
}

std::string with_replacement_characters(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  const auto* p = reinterpret_cast<const uint8_t*>(bytes.data());
  const int32_t length = length_of(bytes);
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c;
    U8_NEXT(p, i, length, c);
    if (c < 0) {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(bytes.substr(start, i - start));
    }
  }
  return out;
}

}  // namespace ovl::text
