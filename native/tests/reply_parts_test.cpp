/*
 * Tests how a long reply is cut into parts that end between UTF-8 characters, held under a token
 * and fetched part by part. hold() answers with a note, a fixed prefix followed by JSON, from
 * which the tests read the token and the part count for their calls to take(). A held text goes
 * away once its parts are taken, its time has passed or newer texts crowd it out.
 */
#include "shell/bridge/reply_parts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/json.h"

namespace ovl::shell {
namespace {

TEST(ReplyParts, PartsEndOnlyBetweenCharacters) {
  const std::string e = "\u00e9";         // two bytes
  const std::string line = "\u2028";      // three
  const std::string face = "\U0001F600";  // four
  struct Case {
    std::string text;
    std::size_t bytes;
    std::vector<std::size_t> ends;
  };
  const Case cases[] = {
      {"", 4, {}},
      {"abcdefgh", 4, {4, 8}},
      {"abcdefghi", 4, {4, 8, 9}},
      {"abc" + e + "fg", 4, {3, 7}},       // a cut inside é moves before it
      {"ab" + line + "cd", 4, {2, 6, 7}},  // and inside a three-byte one
      {"a" + face + face, 4, {1, 5, 9}},   // a four-byte one fills a part
      {face + face, 2, {4, 8}},            // a part too short for one character takes it whole
      {e + e + e, 3, {2, 4, 6}},
  };
  // Ends are byte offsets, and each part is measured from the previous end: for "abc", é, "fg"
  // with 4 bytes, the cut at 4 falls inside é and moves to 3, and the next part runs from 3 to 7.
  for (const auto& c : cases) EXPECT_EQ(part_ends(c.text, c.bytes), c.ends) << c.text;
}

// The note's token and count, read as the page reads them.
std::pair<std::string, std::size_t> note_of(const std::string& reply) {
  EXPECT_EQ(reply.substr(0, kPartsReply.size()), kPartsReply);
  const Json note = Json::parse(reply.substr(kPartsReply.size()));
  return {note["token"].get<std::string>(), note["parts"].get<std::size_t>()};
}

TEST(ReplyParts, EveryPartIsTakenOnceInAnyOrderAndTheTextIsThenForgotten) {
  ReplyParts parts;
  std::string text;
  while (text.size() <= 2 * ReplyParts::kPartBytes + 5) text += "row \u00e9\U0001F600 ";
  ASSERT_TRUE(ReplyParts::wanted(text.size()));
  EXPECT_FALSE(ReplyParts::wanted(2 * ReplyParts::kPartBytes));
  const std::string whole = text;
  auto reply = parts.hold(std::move(text));
  ASSERT_TRUE(reply) << reply.error();
  const auto [token, count] = note_of(*reply);
  // The loop leaves the text 6 to 16 bytes longer than two full parts, which takes a third.
  ASSERT_EQ(count, 3u);

  std::vector<std::string> got(count);
  const auto ask = [&](const std::string& asked, std::size_t into) {
    return parts.take(asked, [&](std::string_view part) { got[into] = std::string(part); });
  };
  const std::string prefix = std::string(kPartAsk) + token + ":";
  for (const std::size_t index : {2u, 0u}) EXPECT_TRUE(ask(prefix + std::to_string(index), index));
  // Part 0 is already taken and 3 is one past the last; the others have a bad index, token or
  // prefix. Taking part 1 afterwards shows that refused asks leave the text held.
  for (const std::string& refused :
       {prefix + "0", prefix + "3", prefix + "x", prefix + "1x", prefix,
        std::string(kPartAsk) + "other:1", "ovl-parts:" + token + ":1"}) {
    EXPECT_FALSE(ask(refused, 0)) << refused;
  }
  EXPECT_TRUE(ask(prefix + "1", 1));
  EXPECT_EQ(got[0] + got[1] + got[2], whole);
  EXPECT_FALSE(ask(prefix + "1", 1)) << "taken whole, the text is forgotten";
}

TEST(ReplyParts, ATextIsHeldForAMinuteAndOnlyTheNewestMany) {
  ReplyParts parts;
  const auto start = ReplyParts::Clock::now();
  const auto held = [&](ReplyParts::Clock::time_point at) {
    auto reply = parts.hold(std::string(5, 'x'), at);
    EXPECT_TRUE(reply) << reply.error();
    return note_of(*reply).first;
  };
  const auto taken = [&](const std::string& token) {
    return parts.take(std::string(kPartAsk) + token + ":0", [](std::string_view) {});
  };
  const std::string old = held(start);
  const std::string recent = held(start + std::chrono::seconds(30));
  // Times are passed in, so nothing waits. At this hold the oldest text is one second over its
  // limit and the second is 29 seconds short of it.
  held(start + ReplyParts::kHeldFor + std::chrono::seconds(1));
  EXPECT_FALSE(taken(old));
  EXPECT_TRUE(taken(recent));

  std::vector<std::string> tokens;
  // Runs kHeld + 1 times with one and the same time, so count and not age pushes out the first.
  for (std::size_t i = 0; i <= ReplyParts::kHeld; ++i) tokens.push_back(held(start));
  EXPECT_FALSE(taken(tokens.front()));
  EXPECT_TRUE(taken(tokens.back()));
}

}  // namespace
}  // namespace ovl::shell
