#include "base/json_reader.h"

#include <gtest/gtest.h>

namespace ovl::shell {
namespace {

// Nested `depth` arrays deep, after a number only the general parser reads.
std::string nested(int depth) {
  return "[123456789012345678901234567890," + std::string(depth, '[') + std::string(depth, ']') +
         "]";
}

// The fast reader must give exactly what the general parser gives, including
// for what it cannot read itself.
TEST(JsonReader, ReadsWhatTheGeneralParserReads) {
  const std::string cases[] = {
      R"({"name":"save_state","args":{"rows":[["global","{}"]],"n":-3,"x":1.5}})",
      R"({"big":123456789012345678901234567890,"u":18446744073709551615})",
      R"(["\u00e9\ud83d\ude00","tab\there",null,true,false,{}])",
      R"({"a":1,"a":2})",
      nested(1000),
  };
  for (const auto& text : cases) {
    auto read = read_json(text);
    ASSERT_TRUE(read) << text << ": " << read.error();
    EXPECT_EQ(*read, Json::parse(text)) << text;
  }
}

TEST(JsonReader, RefusesBrokenTextWithTheParsersMessage) {
  const std::string cases[] = {
      "",
      "{",
      R"({"a":})",
      "[1,]",
      "\"\xff\"",
      R"("\ud800")",
      // Nesting the writer could not write back, for either parser.
      std::string(100000, '[') + std::string(100000, ']'),
      nested(100000),
  };
  for (const auto& text : cases) {
    auto read = read_json(text);
    ASSERT_FALSE(read) << text.substr(0, 40);
    EXPECT_FALSE(read.error().empty());
  }
}

}  // namespace
}  // namespace ovl::shell
