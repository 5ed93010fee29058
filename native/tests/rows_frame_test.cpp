#include "shell/bridge/rows_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"

namespace ovl::shell {
namespace {

// Texts that JSON would escape, and characters the page counts as two units.
const std::string kOdd = "{\"a\":\"\\\\ \\n \\u2028\",\"b\":\"\u00e9\U0001F600\"}\n\"";

TEST(RowsFrame, ARepliesRowsAsTheyAreWithTheirLengthsInUtf16Units) {
  const std::vector<TextRow> rows = {{"global", "{}"}, {"household:1", kOdd}, {"x", ""}};
  EXPECT_EQ(rows_reply_frame(rows),
            "ovl-rows:{\"rows\":[[\"global\",2],[\"household:1\",32],[\"x\",0]]}\n{}" + kOdd);
  EXPECT_EQ(rows_reply_frame({}), "ovl-rows:{\"rows\":[]}\n");
  EXPECT_EQ(rows_reply_json({{"global", "{\"a\":1}"}}), R"([{"key":"global","data":"{\"a\":1}"}])");
}

TEST(RowsFrame, ACommandFrameGivesTheArgumentsWithTheRowsPutIn) {
  const std::string frame =
      "ovl-rows:{\"name\":\"save_state\",\"args\":{\"keep\":[\"household:2\"]},"
      "\"rows\":[[\"global\",32],[\"household:1\",2]]}\n" +
      kOdd + "[]";
  auto command = read_command_frame(frame);
  ASSERT_TRUE(command) << command.error();
  EXPECT_EQ(command->name, "save_state");
  EXPECT_EQ(command->payload.kind, Payload::Kind::kJson);
  EXPECT_EQ(command->payload.json,
            Json::parse(R"({"keep":["household:2"],"rows":[{"key":"global","data":)" +
                        Json(kOdd).dump() + R"(},{"key":"household:1","data":"[]"}]})"));
}

TEST(RowsFrame, AFrameThatDoesNotAddUpIsRefusedSayingWhy) {
  const std::pair<std::string, std::string> cases[] = {
      {"{\"args\":{},\"rows\":[]}\n", "they are not rows"},
      {"ovl-rows:{\"args\":{},\"rows\":[]}", "their list is missing"},
      {"ovl-rows:{\"args\":{},\"rows\":[}\n", "their list is not JSON"},
      {"ovl-rows:{\"rows\":[]}\n", "their arguments are missing"},
      {"ovl-rows:{\"args\":{},\"rows\":[[\"global\",-1]]}\n",
       "their list is not of keys and lengths"},
      {"ovl-rows:{\"args\":{},\"rows\":[[\"global\"]]}\n{}",
       "their list is not of keys and lengths"},
      {"ovl-rows:{\"args\":{},\"rows\":[[\"global\",3]]}\n{}", "a row is shorter than its length"},
      {"ovl-rows:{\"args\":{},\"rows\":[[\"global\",1]]}\n\U0001F600",
       "a row is shorter than its length"},
      {"ovl-rows:{\"args\":{},\"rows\":[[\"global\",1]]}\n{}",
       "text is left over after the last row"},
      {"ovl-rows:{\"args\":{},\"rows\":[[\"global\",2]]}\n{\xff", "they are not UTF-8 text"},
  };
  for (const auto& [frame, why] : cases) {
    auto command = read_command_frame(frame);
    ASSERT_FALSE(command) << frame;
    EXPECT_EQ(command.error(), "The rows sent with the command could not be read: " + why + ".");
  }
}

TEST(RowsFrame, ARowsReplyIsAFrameOnlyWhereThePageTakesOne) {
  std::vector<std::pair<bool, std::string>> sent;
  std::string framed;
  Responder plain([&](bool ok, std::string body) { sent.emplace_back(ok, std::move(body)); });
  plain.ok_rows({{"global", "{}"}});
  Responder frames([&](bool ok, std::string body) { sent.emplace_back(ok, std::move(body)); },
                   [&](std::string frame) { framed = std::move(frame); });
  frames.ok_rows({{"global", "{}"}});
  frames.fail("only one reply goes out");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::make_pair(true, std::string(R"([{"key":"global","data":"{}"}])")));
  EXPECT_EQ(framed, "ovl-rows:{\"rows\":[[\"global\",2]]}\n{}");
}

}  // namespace
}  // namespace ovl::shell
