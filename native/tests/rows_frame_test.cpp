/*
 * Checks a format that carries rows of text without JSON escaping: a prefix, a JSON head listing
 * keys and lengths, a newline, then the texts end to end. packed() builds the rows in the store's
 * form, rows_reply_frame turns them into a reply, and read_command_frame goes the other way for
 * commands, cutting the texts by the head's lengths and putting them into the arguments. Reply
 * lengths count UTF-16 units or bytes, so writer and reader must agree on one.
 */
#include "shell/bridge/rows_frame.h"

#include <gtest/gtest.h>

#include <string>

#include "shell/shell.h"

namespace ovl::shell {
namespace {

// Texts that JSON would escape, and characters the page counts as two units.
const std::string kOdd = "{\"a\":\"\\\\ \\n \\u2028\",\"b\":\"\u00e9\U0001F600\"}\n\"";

// Rows packed as the store reads them, with `room` bytes kept before them
// (-1: as much as a frame's head needs).
PackedTexts packed(const std::vector<std::pair<std::string, std::string>>& rows, int room = 0) {
  PackedTexts texts;
  for (const auto& [key, data] : rows) texts.entries.push_back({key, data.size()});
  // The entries are filled first because the room is worked out from them. The '?' filler below
  // would show up in a reply that let unused room through.
  texts.room = room < 0 ? rows_frame_room(texts.entries) : static_cast<std::size_t>(room);
  texts.buffer.assign(texts.room, '?');
  for (const auto& [key, data] : rows) texts.buffer += data;
  return texts;
}

TEST(RowsFrame, ARepliesRowsAsTheyAreWithTheirLengthsInUtf16UnitsOrInBytes) {
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"global", "{}"}, {"household:1", kOdd}, {"x", ""}};
  // kOdd is 35 bytes but 32 units: é is two bytes and one unit, the face four bytes and two units.
  EXPECT_EQ(rows_reply_frame(packed(rows), FrameLengths::kUtf16Units),
            "ovl-rows:{\"rows\":[[\"global\",2],[\"household:1\",32],[\"x\",0]]}\n{}" + kOdd);
  EXPECT_EQ(rows_reply_frame(packed(rows), FrameLengths::kBytes),
            "ovl-rows:{\"rows\":[[\"global\",2],[\"household:1\",35],[\"x\",0]]}\n{}" + kOdd);
  EXPECT_EQ(rows_reply_frame(packed({}), FrameLengths::kBytes), "ovl-rows:{\"rows\":[]}\n");
  // The five bytes of room have to be skipped, or the data would begin with '?'.
  EXPECT_EQ(rows_reply_json(packed({{"global", "{\"a\":1}"}}, 5)),
            R"([{"key":"global","data":"{\"a\":1}"}])");
}

// The texts stay where the store read them: the head fills the room kept
// before them, padded with spaces where its lengths are shorter.
TEST(RowsFrame, TheHeadIsWrittenIntoTheRoomKeptBeforeTheTexts) {
  const std::string faces = "\U0001F600\U0001F600\U0001F600";  // 12 bytes, 6 units
  const std::vector<std::pair<std::string, std::string>> rows = {
      {"global", "{}"}, {"household:1", kOdd}, {"household:2", faces}};
  auto texts = packed(rows, -1);
  const std::size_t room = texts.room;
  const char* data = texts.buffer.data();
  const std::string frame = rows_reply_frame(std::move(texts), FrameLengths::kBytes);
  // The same address shows that the buffer was moved along and the head written in place, without
  // copying the texts.
  EXPECT_EQ(frame.data(), data);
  EXPECT_EQ(frame,
            "ovl-rows:{\"rows\":[[\"global\",2],[\"household:1\",35],[\"household:2\",12]]}\n{}" +
                kOdd + faces);
  // The room fits the byte lengths 35 and 12; the unit lengths 32 and 6 take one digit less, so
  // one space pads the head before its newline.
  EXPECT_EQ(rows_reply_frame(packed(rows, -1), FrameLengths::kUtf16Units),
            "ovl-rows:{\"rows\":[[\"global\",2],[\"household:1\",32],[\"household:2\",6]]} \n{}" +
                kOdd + faces);
  EXPECT_EQ(frame.size(), room + 2 + kOdd.size() + faces.size());
}

TEST(RowsFrame, ACommandFrameGivesTheArgumentsWithTheRowsPutIn) {
  const std::string frame =
      "ovl-rows:{\"id\":7,\"command\":\"save_state\",\"args\":{\"keep\":[\"household:2\"]},"
      "\"rows\":[[\"global\",32],[\"household:1\",2]]}\n" +
      kOdd + "[]";
  // The head ends at the first newline, so the one inside kOdd is plain row text. Its length of 32
  // is in UTF-16 units.
  auto command = read_command_frame(frame);
  ASSERT_TRUE(command) << command.error();
  EXPECT_EQ(command->name, "save_state");
  EXPECT_EQ(command->id, Json(7));
  EXPECT_EQ(command->payload.json,
            Json::parse(R"({"keep":["household:2"],"rows":[{"key":"global","data":)" +
                        Json(kOdd).dump() + R"(},{"key":"household:1","data":"[]"}]})"));
}

TEST(RowsFrame, AFrameThatDoesNotAddUpIsRefusedSayingWhy) {
  // Lengths are in UTF-16 units here, so a length of 1 over a face, which is two units, would
  // split the character and is refused. Over {} a length of 3 runs past the end, and 1 leaves a
  // unit over.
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
  plain.ok_rows(packed({{"global", "{}"}}));
  Responder frames(
      [&](bool ok, std::string body) { sent.emplace_back(ok, std::move(body)); },
      [&](PackedTexts rows) { framed = rows_reply_frame(std::move(rows), FrameLengths::kBytes); });
  frames.ok_rows(packed({{"global", "{}"}}));
  // ok_rows has already used up this responder, so fail sends nothing; the one entry in sent comes
  // from plain.
  frames.fail("only one reply goes out");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0], std::make_pair(true, std::string(R"([{"key":"global","data":"{}"}])")));
  EXPECT_EQ(framed, "ovl-rows:{\"rows\":[[\"global\",2]]}\n{}");
}

}  // namespace
}  // namespace ovl::shell
