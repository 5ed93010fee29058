/*
 * Holds base64 encoding and decoding to one exact text for each run of bytes. Pairs are checked in
 * both directions, and near misses must fail with the exact message, which gives a character's
 * code and its offset from 0.
 */
#include "base/base64.h"

#include <gtest/gtest.h>

namespace ovl {
namespace {

TEST(Base64, EncodesWithPaddingAndNoLineBreaks) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"},
  };
  for (const auto& [raw, text] : cases) {
    EXPECT_EQ(base64::encode(raw), text) << raw;
    auto back = base64::decode(text);
    ASSERT_TRUE(back) << text << ": " << back.error();
    EXPECT_EQ(*back, raw);
  }
  EXPECT_EQ(base64::encode(std::string(100000, 'x')).find('\n'), std::string::npos);
}

TEST(Base64, RefusesEverythingButCanonicalText) {
  // In "Zh==" the h stands for 33, binary 100001. Two symbols carry 12 bits for one byte, so the
  // low four must be zero; g, 32, passes.
  const std::pair<const char*, const char*> cases[] = {
      {"Zm9v\n", "Invalid symbol 10, offset 4."},
      {"Zm 9v", "Invalid symbol 32, offset 2."},
      {"Zm9", "Invalid input length: 3"},
      {"Zg", "Invalid input length: 2"},
      {"Zg=", "Invalid input length: 3"},
      {"Z===", "Invalid padding"},
      {"Zg=a", "Invalid padding"},
      {"Zh==", "Invalid last symbol 104, offset 1."},  // unused bits set
      {"Zm9=", "Invalid last symbol 57, offset 2."},
      {"Zm-v", "Invalid symbol 45, offset 2."},  // URL-safe alphabet
      {"'; DROP TABLE ovl_store;--", "Invalid symbol 39, offset 0."},
  };
  for (const auto& [text, message] : cases) {
    auto decoded = base64::decode(text);
    ASSERT_FALSE(decoded) << text;
    EXPECT_EQ(decoded.error(), message) << text;
  }
}

}  // namespace
}  // namespace ovl
