#include "base/unicode_text.h"

#include <gtest/gtest.h>

namespace ovl::text {
namespace {

TEST(UnicodeText, CountsCodePointsNotBytes) {
  const std::pair<std::string, std::size_t> cases[] = {
      {"", 0},
      {"abcdef", 6},
      {"\u00e9\u00e9\u00e9\u00e9\u00e9", 5},  // é, two bytes each
      {"\U0001F600\U0001F600\U0001F600", 3},  // four bytes each
      {"e\u0301", 2},                         // a combining accent is its own code point
      {"      ", 6},
  };
  for (const auto& [text, count] : cases) EXPECT_EQ(count_code_points(text), count) << text;
}

TEST(UnicodeText, TrimsUnicodeWhiteSpaceOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"  Ann Smith ", "Ann Smith"},
      {"\t\n\v\f\r x \r\n", "x"},
      {"\u00a0\u1680\u2000\u200a\u2028\u2029\u202f\u205f\u3000x\u0085", "x"},
      {"a  b", "a  b"},
      {"\u200bx\u200b", "\u200bx\u200b"},  // zero width space is not White_Space
      {"\ufeffx", "\ufeffx"},
      {"   ", ""},
      {"", ""},
  };
  for (const auto& [text, trimmed] : cases) EXPECT_EQ(trim_white_space(text), trimmed) << text;
}

TEST(UnicodeText, LowerCasesWithTheFullDefaultMapping) {
  const std::pair<std::string, std::string> cases[] = {
      {"ANN SMITH", "ann smith"},
      {"ZO\u00cb \u00d8DEG\u00c5RD", "zo\u00eb \u00f8deg\u00e5rd"},
      {"\u0130NC\u0130", "i\u0307nci\u0307"},  // İ becomes two code points
      {"\u039f\u0394\u03a5\u03a3\u03a3\u0395\u03a5\u03a3",
       "\u03bf\u03b4\u03c5\u03c3\u03c3\u03b5\u03c5\u03c2"},  // final sigma
      {"\u1e9e", "\u00df"},                                  // capital sharp s
      {"\u0421\u041c\u0418\u0422", "\u0441\u043c\u0438\u0442"},
      {"already lower 123", "already lower 123"},
  };
  for (const auto& [text, lowered] : cases) {
    auto result = to_lower(text);
    ASSERT_TRUE(result) << result.error();
    EXPECT_EQ(*result, lowered) << text;
  }
}

TEST(UnicodeText, TellsValidUtf8) {
  EXPECT_TRUE(is_valid_utf8("plain \u00e9 \U0001F600"));
  EXPECT_TRUE(is_valid_utf8(""));
  EXPECT_FALSE(is_valid_utf8("\xff"));
  EXPECT_FALSE(is_valid_utf8("\xc3"));          // cut short
  EXPECT_FALSE(is_valid_utf8("\xed\xa0\x80"));  // a lone surrogate
  EXPECT_FALSE(is_valid_utf8("\xc0\xaf"));      // overlong "/"
}

// The page counts text in UTF-16 code units: a character beyond U+FFFF is two.
TEST(UnicodeText, CountsAndCutsInUtf16Units) {
  const std::string text = "a\u00e9\u20ac\U0001F600z";  // 1 + 2 + 3 + 4 + 1 bytes
  EXPECT_EQ(utf16_length(text), 6u);
  EXPECT_EQ(utf16_length(""), 0u);
  const std::pair<std::size_t, std::optional<std::size_t>> cuts[] = {
      {0, 0},
      {1, 1},
      {2, 3},
      {3, 6},
      {4, std::nullopt},  // inside the surrogate pair
      {5, 10},
      {6, 11},
      {7, std::nullopt},  // past the end
  };
  for (const auto& [units, bytes] : cuts)
    EXPECT_EQ(utf16_prefix_bytes(text, units), bytes) << units;
  // Long texts are counted a chunk at a time; the cut still lands exactly.
  std::string long_text;
  for (int i = 0; i < 1000; ++i) long_text += "x\U0001F600\u00e9";
  EXPECT_EQ(utf16_length(long_text), 4000u);
  EXPECT_EQ(utf16_prefix_bytes(long_text, 2401), 4201u);
  EXPECT_EQ(utf16_prefix_bytes(long_text, 2402), std::nullopt);
  EXPECT_EQ(utf16_prefix_bytes(long_text, 4000), long_text.size());
  // Counted eight bytes at a time: every kind of byte at every place in a
  // word, and a tail shorter than a word.
  const std::string kinds[] = {"a",    "\u00e9", "\u20ac",    "\U0001F600",
                               "\x7f", "\u07ff", "\U0010FFFF"};
  const std::size_t units[] = {1, 1, 1, 2, 1, 1, 2};
  for (std::size_t offset = 0; offset < 9; ++offset) {
    for (std::size_t kind = 0; kind < std::size(kinds); ++kind) {
      const std::string text = std::string(offset, 'x') + kinds[kind] + std::string(9, 'y');
      EXPECT_EQ(utf16_length(text), offset + units[kind] + 9) << offset << " " << kind;
    }
  }
}

}  // namespace
}  // namespace ovl::text
