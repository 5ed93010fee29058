/*
 * Command text is read into an id, a command name and a payload, and results are wrapped back into
 * text. A request arrives as a JSON object or as a rows frame, whose head line gives the length of
 * each text behind it; both end up in the same request shape. Replies leave as JSON with the id,
 * as a rows frame, or in the shorter HTTP form. Whole strings are compared, so key order and
 * spelling count, and two tests compare buffer addresses to show that large texts are wrapped
 * without a copy.
 */
#include "shell/bridge/envelope.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "base/json_writer.h"
#include "shell/bridge/rows_frame.h"

namespace ovl::shell {
namespace {

// The id with the most digits, 20 of them, so a reply carrying it needs the longest head. It fits
// neither a signed 64-bit number nor a double exactly.
constexpr std::uint64_t kLongestId = std::numeric_limits<std::uint64_t>::max();

TEST(Envelope, ARequestNamesItsIdAndCommandAsJsonOrAsARowsFrame) {
  auto plain = read_request(R"({"id":3,"command":"unlock","args":{"password":"p"}})");
  ASSERT_TRUE(plain) << plain.error();
  EXPECT_EQ(plain->id, 3u);
  EXPECT_EQ(plain->command, "unlock");
  EXPECT_EQ(plain->payload.json, Json::parse(R"({"password":"p"})"));

  // Null arguments read as an empty object, so the payload is an object here too.
  auto bare = read_request(R"({"id":18446744073709551615,"command":"load_state","args":null})");
  ASSERT_TRUE(bare) << bare.error();
  EXPECT_EQ(bare->id, kLongestId);
  EXPECT_EQ(bare->payload.json, Json::object());

  // The row ["global",2] claims the two bytes "{}" after the line break, and comes out under
  // "rows" as a key and its data.
  auto framed = read_request(
      "ovl-rows:{\"id\":4,\"command\":\"save_state\",\"args\":{},\"rows\":[[\"global\",2]]}\n{}");
  ASSERT_TRUE(framed) << framed.error();
  EXPECT_EQ(framed->id, 4u);
  EXPECT_EQ(framed->command, "save_state");
  EXPECT_EQ(framed->payload.json, Json::parse(R"({"rows":[{"key":"global","data":"{}"}]})"));
}

TEST(Envelope, ARequestWithoutACommandOrAnIdIsRefused) {
  const std::string cases[] = {
      R"({"args":{"name":"app_version"}})",
      R"({"id":1,"name":"app_version"})",
      R"({"command":"app_version","args":null})",
      R"({"id":-1,"command":"app_version"})",
      R"({"id":"1","command":"app_version"})",
      R"({"id":1.5,"command":"app_version"})",
      R"({"id":1,"command":7})",
      R"(["app_version"])",
      "not json",
      "ovl-rows:{\"command\":\"save_state\",\"args\":{},\"rows\":[]}\n",
      "ovl-rows:{\"id\":1,\"args\":{},\"rows\":[]}\n",
  };
  // Every case gets the same refusal, whether the text is no JSON, is not an object, or has a
  // missing or mistyped id or command. An id must be a whole number of zero or more: -1, "1" and
  // 1.5 all fail.
  for (const auto& text : cases) {
    auto request = read_request(text);
    ASSERT_FALSE(request) << text;
    EXPECT_EQ(request.error(), "Refused: not a command.") << text;
  }
  // A frame that does not add up says why, as it always has.
  EXPECT_EQ(
      read_request("ovl-rows:{\"id\":1,\"command\":\"x\",\"args\":{},\"rows\":[[\"a\",3]]}\n{}")
          .error(),
      "The rows sent with the command could not be read: a row is shorter than its length.");
}

TEST(Envelope, AReplyCarriesItsIdAndIsWrappedInPlace) {
  EXPECT_EQ(envelope_reply(9, true, "null"), R"({"id":9,"ok":true,"value":null})");
  // The byte 0xFF is never valid UTF-8, so it goes out as U+FFFD, the bytes EF BF BD, and the
  // reply stays readable JSON.
  EXPECT_EQ(envelope_reply(9, false, "Bad \"name\"\xff"),
            "{\"id\":9,\"ok\":false,\"error\":\"Bad \\\"name\\\"\xef\xbf\xbd\"}");
  // A backup's text is not copied to be wrapped, whatever its id.
  std::string body = write_json(Json(std::string(1 << 20, 'Q')));
  // Taken before the move. The addresses match only if the written text already has space for the
  // longest head and the tail.
  const char* data = body.data();
  const std::string reply = envelope_reply(kLongestId, true, std::move(body));
  EXPECT_EQ(reply.data(), data);
  EXPECT_EQ(Json::parse(reply)["id"], kLongestId);
}

TEST(Envelope, ARowsReplyHeadIsTheEnvelopeAndTheTextsStayWhereTheyWereRead) {
  // The emoji is four bytes in UTF-8 but two UTF-16 units, so this text is 12 bytes long and the
  // head must say 10.
  const std::string data = "{\"a\":\"\U0001F600\"}";
  PackedTexts texts;
  texts.entries.push_back({"global", data.size()});
  texts.room = reply_frame_room(texts.entries);
  // The filler shows up if the head leaves part of the room unwritten: a stray '?' would break
  // either the parse of the head or the comparison of the text.
  texts.buffer.assign(texts.room, '?');
  texts.buffer += data;
  // Read after the append, which may itself move the buffer.
  const char* at = texts.buffer.data();
  const std::string frame =
      rows_reply_frame(std::move(texts), FrameLengths::kUtf16Units, kLongestId);
  EXPECT_EQ(frame.data(), at);
  const std::size_t end = frame.find('\n');
  EXPECT_EQ(Json::parse(frame.substr(kRowsFrame.size(), end - kRowsFrame.size())),
            Json::parse(R"({"id":18446744073709551615,"ok":true,"rows":[["global",10]]})"));
  EXPECT_EQ(frame.substr(end + 1), data);
}

TEST(Envelope, WrapsRepliesOverHttp) {
  // Over HTTP there is no id: the value stands under "ok" itself, and a failure under "err"
  // instead of "error".
  EXPECT_EQ(http_reply(true, write_json(Json("QUJD"))), R"({"ok":"QUJD"})");
  EXPECT_EQ(http_reply(true, "null"), R"({"ok":null})");
  EXPECT_EQ(http_reply(false, "Bad \"name\"\xff"), "{\"err\":\"Bad \\\"name\\\"\xef\xbf\xbd\"}");
}

}  // namespace
}  // namespace ovl::shell
