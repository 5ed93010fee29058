#include "shell/loopback/event_log.h"

#include <gtest/gtest.h>

#include <future>

namespace ovl::shell {
namespace {

// The reply a poll gets, waiting for it as long as it takes.
std::string poll_reply(EventLog& log, uint64_t after) {
  std::promise<std::string> reply;
  auto got = reply.get_future();
  log.poll(after, [&reply](std::string text) { reply.set_value(std::move(text)); });
  return got.get();
}

TEST(EventLog, APollGetsEveryEventAfterItsNumberAsOneJsonText) {
  EventLog log;
  log.push("phone-item", Json{{"kind", "text"}, {"text", "a \"quoted\" word\n"}, {"seconds", 0}});
  log.push("close-requested", nullptr);
  log.push("phone-item", Json{{"text", std::string("bad \xff byte")}});
  EXPECT_EQ(
      poll_reply(log, 0),
      R"({"next":3,"events":[{"event":"phone-item","payload":{"kind":"text","text":"a \"quoted\" word\n","seconds":0}},)"
      R"({"event":"close-requested","payload":null},)"
      R"({"event":"phone-item","payload":{"text":"bad )"
      "\xEF\xBF\xBD"
      R"( byte"}}]})");
  EXPECT_EQ(poll_reply(log, 2),
            R"({"next":3,"events":[{"event":"phone-item","payload":{"text":"bad )"
            "\xEF\xBF\xBD"
            R"( byte"}}]})");
  EXPECT_EQ(Json::parse(poll_reply(log, 0))["events"].size(), 3u);
}

TEST(EventLog, AWaitingPollIsAnsweredByTheNextEvent) {
  EventLog log;
  std::promise<std::string> reply;
  auto got = reply.get_future();
  log.poll(0, [&reply](std::string text) { reply.set_value(std::move(text)); });
  EXPECT_EQ(got.wait_for(std::chrono::milliseconds(50)), std::future_status::timeout);
  log.push("phone-item", Json{{"text", "hello"}});
  EXPECT_EQ(got.get(),
            R"({"next":1,"events":[{"event":"phone-item","payload":{"text":"hello"}}]})");
}

TEST(EventLog, EventsAlreadySentGoOldestFirstPastTheBudgetAndTheOthersStay) {
  EventLog log(1000);
  const auto text = [](char c) { return Json{{"text", std::string(600, c)}}; };
  const auto texts = [&](uint64_t after) {
    std::string kept;
    const Json reply = Json::parse(poll_reply(log, after));
    for (const auto& e : reply["events"]) {
      kept += e["payload"]["text"].get<std::string>()[0];
    }
    return kept;
  };
  log.push("phone-item", text('a'));
  EXPECT_EQ(texts(0), "a");
  // Within the budget a late poll still gets it; past it, it goes.
  EXPECT_EQ(texts(0), "a");
  log.push("phone-item", text('b'));
  EXPECT_EQ(texts(1), "b");
  EXPECT_EQ(texts(0), "b");
  // Unsent, nothing goes, however large.
  log.push("phone-item", text('c'));
  log.push("phone-item", text('d'));
  EXPECT_EQ(texts(2), "cd");
  EXPECT_EQ(texts(0), "d");
  EXPECT_EQ(Json::parse(poll_reply(log, 0))["next"], 4);
}

// With no poll taking them, offered events stop at the room (one alone always
// fits); what the program promised is kept whatever the room, and none of it
// is dropped before a poll has had it.
TEST(EventLog, OfferedEventsWaitOnlyWithinTheRoomAndNoUnsentEventIsDropped) {
  EventLog log(1000, 1000);
  const auto text = [](size_t size) { return Json{{"text", std::string(size, 'a')}}; };
  EXPECT_TRUE(log.offer("phone-item", text(1500)));
  EXPECT_FALSE(log.has_room());
  EXPECT_FALSE(log.offer("phone-item", text(10)));
  log.push("phone-full", Json::object());
  EXPECT_EQ(Json::parse(poll_reply(log, 0))["events"].size(), 2u);
  EXPECT_TRUE(log.has_room());
  EXPECT_TRUE(log.offer("phone-item", text(400)));
  EXPECT_TRUE(log.offer("phone-item", text(400)));
  EXPECT_FALSE(log.offer("phone-item", text(400)));

  for (size_t i = 0; i < UnsentEvents::kCount + 10; ++i) log.push("backup-progress", Json(i));
  EXPECT_FALSE(log.offer("phone-item", text(1)));
  const Json reply = Json::parse(poll_reply(log, 2));
  EXPECT_EQ(reply["events"].size(), UnsentEvents::kCount + 12);
  EXPECT_EQ(reply["events"][0]["payload"]["text"].get<std::string>().size(), 400u);
}

}  // namespace
}  // namespace ovl::shell
