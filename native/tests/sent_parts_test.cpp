/*
 * Checks that a message sent in numbered parts is rebuilt once and then forgotten. Each test
 * stores parts with keep(), then asks whole() for the message by its token and part count. An
 * empty optional means that nothing could be made.
 */
#include "shell/bridge/sent_parts.h"

#include <gtest/gtest.h>

#include <string>

namespace ovl::shell {
namespace {

std::string part(const std::string& token, std::size_t index, const std::string& text) {
  return std::string(kPartSent) + token + ":" + std::to_string(index) + ":" + text;
}

std::string named(const std::string& token, const std::string& count) {
  return std::string(kPartsSent) + token + ":" + count;
}

TEST(SentParts, PartsKeptInAnyOrderMakeTheMessageOnce) {
  SentParts sent;
  // Only the first two colons after the prefix separate fields, so the text "c:d" keeps its own
  // colon.
  EXPECT_TRUE(sent.keep(part("t1", 2, "c:d")));
  EXPECT_TRUE(sent.keep(part("t1", 0, "a")));
  // An empty part still counts towards the three.
  EXPECT_TRUE(sent.keep(part("t1", 1, "")));
  EXPECT_EQ(sent.whole(named("t1", "3")), "ac:d");
  EXPECT_EQ(sent.whole(named("t1", "3")), std::nullopt) << "made once, its parts are forgotten";

  // Texts that are not parts are left to be read as commands.
  for (const std::string text : {"{\"name\":\"x\"}", "ovl-rows:{}", "ovl-send:t1", "ovl-send::0:a",
                                 "ovl-send:t1:x:a", "ovl-send:t1:-1:a"}) {
    EXPECT_FALSE(sent.keep(text)) << text;
  }
}

TEST(SentParts, AMessageMissingAPartIsNotMadeAndIsForgotten) {
  SentParts sent;
  sent.keep(part("t1", 0, "a"));
  sent.keep(part("t1", 2, "c"));
  EXPECT_EQ(sent.whole(named("t1", "3")), std::nullopt);
  sent.keep(part("t1", 1, "b"));
  EXPECT_EQ(sent.whole(named("t1", "3")), std::nullopt) << "parts 0 and 2 went with the failed one";

  sent.keep(part("t2", 0, "a"));
  // The count "2" fails because only part 0 is held.
  for (const std::string count : {"2", "x", ""})
    EXPECT_EQ(sent.whole(named("t2", count)), std::nullopt);
  EXPECT_EQ(sent.whole(named("unknown", "1")), std::nullopt);
}

TEST(SentParts, PartsAreHeldForAMinuteAndOnlyTheNewestMany) {
  SentParts sent;
  const auto start = SentParts::Clock::now();
  sent.keep(part("old", 0, "x"), start);
  sent.keep(part("recent", 0, "y"), start + std::chrono::seconds(30));
  // Expiry follows the times passed in: at this keep, "old" is one second past kHeldFor and
  // "recent" is 30 seconds younger.
  sent.keep(part("new", 0, "z"), start + SentParts::kHeldFor + std::chrono::seconds(1));
  EXPECT_EQ(sent.whole(named("old", "1")), std::nullopt);
  EXPECT_EQ(sent.whole(named("recent", "1")), "y");

  // The loop sends kHeld + 1 messages, so the first must give way.
  for (std::size_t i = 0; i <= SentParts::kHeld; ++i)
    sent.keep(part("t" + std::to_string(i), 0, "x"), start);
  EXPECT_EQ(sent.whole(named("t0", "1")), std::nullopt);
  EXPECT_EQ(sent.whole(named("t" + std::to_string(SentParts::kHeld), "1")), "x");
}

}  // namespace
}  // namespace ovl::shell
