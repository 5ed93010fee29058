/*
 * Sends commands by name with JSON arguments to a fake application and compares the replies, error
 * texts included. The fixture gives it a temporary directory, a phone server and an open store; it
 * starts out locked, so tests of guarded work call set_unlocked first. For starting the phone link
 * and transcribing voice the order is fixed: arguments are read, the lock is checked, then the
 * work is done, and the expected message shows which step stopped the call.
 */
#include "app/router.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "app/startup.h"
#include "phone/phone_server.h"
#include "store/db.h"
#include "test_support.h"
#include "voice/voice_reader.h"

namespace ovl {
namespace {

using testing::call;
using testing::FakeApp;
using testing::set_unlocked;
using testing::TempDir;

class Router : public ::testing::Test {
 protected:
  void SetUp() override {
    app.states().manage(std::make_shared<PhoneServer>());
    ASSERT_TRUE(open_store(app));
  }
  TempDir tmp;
  // Built from tmp's path, so tmp has to be declared before it; members are destroyed in reverse,
  // so the application also goes before its directory object.
  FakeApp app{tmp.path() / "data"};
};

TEST_F(Router, MatchesNamesExactly) {
  // The last name is the beginning of the real plugin:opener|open_url, which shows that a matching
  // prefix is not enough.
  for (const char* name : {"App_version", "app_version ", "app", "", "plugin:opener|open"}) {
    EXPECT_FALSE(call(app, name).handled) << name;
  }
}

TEST_F(Router, TheWindowsServicesAreCheckedThenAnsweredByTheApplication) {
  EXPECT_EQ(call(app, "plugin:opener|open_url", {{"url", "file:///etc/passwd"}}).body,
            "Not allowed to open url file:///etc/passwd");
  // A url that is not a string is refused like a forbidden one, with nothing after the word url.
  EXPECT_EQ(call(app, "plugin:opener|open_url", {{"url", 5}}).body, "Not allowed to open url ");
  for (const char* name : {"plugin:opener|open_url", "plugin:dialog|save", "plugin:dialog|open",
                           "plugin:dialog|message"}) {
    const auto answer = call(app, name, {{"url", "https://example.com/"}});
    EXPECT_TRUE(answer.ok) << name << ": " << answer.body;
    EXPECT_EQ(answer.body, "null") << name;
  }
}

TEST_F(Router, AnswersItsOwnCommandsWhileLocked) {
  const std::pair<const char*, std::string> cases[] = {
      {"app_version", "\"0.8.4\""},
      {"app_mode", "\"desktop-local\""},
      {"data_location", Json((tmp.path() / "data").string()).dump()},
  };
  for (const auto& [name, reply] : cases) {
    auto answer = call(app, name);
    EXPECT_TRUE(answer.ok) << name << ": " << answer.body;
    EXPECT_EQ(answer.body, reply) << name;
  }
}

TEST_F(Router, QuitAppEndsWithCodeZero) {
  auto answer = call(app, "quit_app");
  EXPECT_TRUE(answer.ok);
  EXPECT_EQ(answer.body, "null");
  // The fake application records the exit code instead of ending the test process.
  EXPECT_EQ(app.exit_codes, std::vector<int>{0});
}

TEST_F(Router, ReportsArgumentErrorsInTheirTwoForms) {
  const std::string prefix = "invalid args `wavBase64` for command `voice_transcribe`: ";
  EXPECT_EQ(call(app, "voice_transcribe").body,
            prefix + "command voice_transcribe missing required key wavBase64");
  EXPECT_EQ(call(app, "voice_transcribe", {{"wavBase64", 5}}).body,
            prefix + "invalid type: integer `5`, expected a string");
  // For this required string, null is a wrong type and not a missing key; the prompt of
  // phone_start may be null.
  EXPECT_EQ(call(app, "voice_transcribe", {{"wavBase64", nullptr}}).body,
            prefix + "invalid type: null, expected a string");
  EXPECT_EQ(call(app, "phone_start", {{"prompt", true}}).body,
            "invalid args `prompt` for command `phone_start`: invalid type: boolean `true`, "
            "expected a string");
}

TEST_F(Router, DecodesBeforeTheWorkAndRefusesBadBase64InTheDecodersWords) {
  set_unlocked(app, true);
  // Counted from 0, the space (byte 32) stands at offset 4, after UklG. Without the unlock above,
  // the lock's message would come back instead.
  auto answer = call(app, "voice_transcribe", {{"wavBase64", "UklG Rg=="}});
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.body, "Invalid symbol 32, offset 4.");
}

TEST_F(Router, PhoneStartRepliesItsInfoInOrderWithAnyPrompt) {
#ifndef OVL_TEST_HOOKS
  GTEST_SKIP() << "needs a test build (OVL_TEST_PHONE_ADDRESS)";
#endif
  ::setenv("OVL_TEST_PHONE_ADDRESS", "127.0.0.1", 1);
  set_unlocked(app, true);
  for (auto args :
       {Json::object(), Json{{"prompt", nullptr}}, Json{{"prompt", "Say the amount"}}}) {
    auto answer = call(app, "phone_start", args);
    ASSERT_TRUE(answer.ok) << answer.body;
    const auto info = Json::parse(answer.body);
    std::vector<std::string> keys;
    for (const auto& [key, value] : info.items()) keys.push_back(key);
    // The order survives parsing only because Json keeps keys as inserted; sorted keys would come
    // out as ip, port, qr_svg, url.
    EXPECT_EQ(keys, (std::vector<std::string>{"url", "qr_svg", "ip", "port"}));
    EXPECT_TRUE(info["port"].is_number());
  }
  EXPECT_EQ(call(app, "phone_stop").body, "null");
  EXPECT_EQ(call(app, "phone_stop").body, "null");
  ::unsetenv("OVL_TEST_PHONE_ADDRESS");
}

TEST_F(Router, APoisonedPhoneLockIsReported) {
  set_unlocked(app, true);
  auto phone = app.states().get<PhoneServer>();
  try {
    // The guard must still be held when the exception leaves the block: its release during
    // unwinding is what poisons the lock for the calls below.
    auto guard = phone->running.lock();
    throw std::runtime_error("the phone server failed");
  } catch (const std::runtime_error&) {
  }
  EXPECT_EQ(call(app, "phone_start").body, "poisoned lock: another task failed inside");
  EXPECT_EQ(call(app, "phone_stop").body, "poisoned lock: another task failed inside");
}

TEST_F(Router, TaskCommandsRunTogetherAndEachGetsItsOwnReply) {
  set_unlocked(app, true);
  std::vector<std::future<testing::Answer>> answers;
  for (int i = 0; i < 4; ++i) {
    // Each call gets its own thread, and i is captured by value because the loop goes on changing
    // it. Odd calls send one valid byte that is no WAV, even ones three characters, a length that
    // base64 does not allow.
    answers.push_back(std::async(std::launch::async, [this, i] {
      return call(app, "voice_transcribe", {{"wavBase64", i % 2 ? "AA==" : "bad"}});
    }));
  }
  for (int i = 0; i < 4; ++i) {
    auto answer = answers[i].get();
    EXPECT_TRUE(answer.handled);
    if (i % 2) {
      EXPECT_EQ(answer.body, voice::kNotAWav);
    } else {
      EXPECT_EQ(answer.body, "Invalid input length: 3");
    }
  }
}

TEST_F(Router, ThePhoneLinkAndVoiceReaderAreLockedAfterTheirArgumentsAreRead) {
  EXPECT_EQ(call(app, "phone_start").body, "Ovalune is locked.");
  EXPECT_EQ(call(app, "phone_start", {{"prompt", "Say the amount"}}).body, "Ovalune is locked.");
  // This text has a space that the decoder would refuse, so the lock's answer shows that decoding
  // comes after the lock check.
  EXPECT_EQ(call(app, "voice_transcribe", {{"wavBase64", "not base64"}}).body,
            "Ovalune is locked.");
  // Argument errors still come first.
  EXPECT_EQ(call(app, "phone_start", {{"prompt", 1}}).body,
            "invalid args `prompt` for command `phone_start`: invalid type: integer `1`, "
            "expected a string");
  EXPECT_EQ(call(app, "voice_transcribe").body,
            "invalid args `wavBase64` for command `voice_transcribe`: command voice_transcribe "
            "missing required key wavBase64");
  // Closing the link needs no password.
  EXPECT_NE(call(app, "phone_stop").body, "Ovalune is locked.");
}

TEST_F(Router, LockClosesARunningPhoneLink) {
#ifndef OVL_TEST_HOOKS
  GTEST_SKIP() << "needs a test build (OVL_TEST_PHONE_ADDRESS)";
#endif
  ::setenv("OVL_TEST_PHONE_ADDRESS", "127.0.0.1", 1);
  set_unlocked(app, true);
  ASSERT_TRUE(call(app, "phone_start").ok);
  ::unsetenv("OVL_TEST_PHONE_ADDRESS");
  auto phone = app.states().get<PhoneServer>();
  auto answer = call(app, "lock");
  EXPECT_TRUE(answer.ok) << answer.body;
  auto running = phone->running.lock();
  ASSERT_TRUE(running);
  // The first dereference gives the guard, the second the server pointer, which is null once the
  // link is closed.
  EXPECT_EQ(**running, nullptr);
  running->release();
  EXPECT_EQ(call(app, "load_state").body, "Ovalune is locked.");
}

// Without the fixture no store is opened, so data_location finds no db state. The rfind from
// position 0 compares only the beginning of the message.
TEST(RouterWithoutStore, NamesTheMissingState) {
  TempDir tmp;
  FakeApp app(tmp.path());
  auto answer = call(app, "data_location");
  EXPECT_FALSE(answer.ok);
  EXPECT_EQ(answer.body.rfind("state not managed for field `db` on command `data_location`", 0), 0u)
      << answer.body;
}

}  // namespace
}  // namespace ovl
