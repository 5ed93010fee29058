/*
 * Well-formed values must be written exactly as dump writes them, while a byte that is no UTF-8 is
 * replaced by U+FFFD.
 */
#include "base/json_writer.h"

#include <gtest/gtest.h>

namespace ovl {
namespace {

TEST(JsonWriter, WritesLikeDumpAndReplacesBrokenText) {
  const Json cases[] = {
      Json("QUJD+/="),
      Json("quote \" and \\ and\nline"),
      Json("caf\xc3\xa9"),
      Json{{"ok", true}, {"n", 2}},
  };
  for (const auto& value : cases) EXPECT_EQ(write_json(value), value.dump()) << value.dump();
  EXPECT_EQ(write_json(Json("a\xff")), "\"a\xef\xbf\xbd\"");
}

}  // namespace
}  // namespace ovl
