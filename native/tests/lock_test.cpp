/*
 * The password lock is driven through the same named commands the app answers, against a real
 * store. Setting a password or resetting it also unlocks, "lock" clears the flag, and commands on
 * the records are refused until "unlock" or a reset sets it again. The hash and the hint live in
 * ovl_meta, while a reset checks identity against the profiles in the "global" row of ovl_store.
 * Tests therefore lock again after each success, or the next unlock would prove nothing about the
 * flag.
 */
#include "lock/app_lock.h"

#include <gtest/gtest.h>

#include <chrono>

#include "phone/phone_server.h"
#include "test_support.h"

namespace ovl {
namespace {

using testing::call;
using Clock = std::chrono::steady_clock;

// Setting and resetting must both answer with exactly this text.
constexpr const char* kTooShort = "The password must be at least 6 characters.";

// The helpers return the raw body of the answer: "null", "true", "false" or the error's text, so a
// failure can be compared like any result.
class AppLock : public testing::StoreTest {
 protected:
  Json status() {
    auto answer = call(app, "auth_status");
    EXPECT_TRUE(answer.ok) << answer.body;
    return Json::parse(answer.body);
  }
  std::string set(const std::string& password, const std::string& hint = "") {
    return call(app, "set_password", {{"password", password}, {"hint", hint}}).body;
  }
  std::string unlock(const std::string& password) {
    return call(app, "unlock", {{"password", password}}).body;
  }
  // The default password is long enough, so the name and date alone decide the answer.
  std::string reset(const std::string& name, const std::string& dob,
                    const std::string& password = "new password") {
    return call(app, "reset_password",
                {{"patientName", name}, {"dob", dob}, {"password", password}, {"hint", ""}})
        .body;
  }
  // Writes the row straight into the table, past the checks and the lock of save_state, so a test
  // can store broken text or do it while locked. The connection is held until this returns.
  void save_global(const std::string& data) {
    auto conn = db().conn.lock();
    ASSERT_TRUE(conn);
    auto stmt =
        (*conn)->prepare("INSERT OR REPLACE INTO ovl_store (key, data) VALUES ('global', ?1)");
    ASSERT_TRUE(stmt);
    ASSERT_TRUE(stmt->bind_text(1, data));
    ASSERT_TRUE(stmt->step());
  }
  std::string stored_hash() {
    return column("SELECT value FROM ovl_meta WHERE key = 'password_hash'").at(0);
  }
};

TEST_F(AppLock, CountsPasswordCharactersNotBytesAndTrimsNothing) {
  // Five accented letters are 10 bytes, and three emoji are 12 bytes or 6 UTF-16 units, so
  // counting either of those instead of characters would let them through.
  const std::string refused[] = {"", "abcde", "\u00e9\u00e9\u00e9\u00e9\u00e9",
                                 "\U0001F600\U0001F600\U0001F600"};
  for (const auto& password : refused) {
    EXPECT_EQ(set(password), kTooShort) << password;
    EXPECT_EQ(status()["has_password"], false);
    EXPECT_EQ(status()["unlocked"], false);
  }
  // Six spaces are a valid password, since nothing is trimmed from it.
  const std::string accepted[] = {"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", "      ", "abcdef"};
  for (const auto& password : accepted) {
    EXPECT_EQ(set(password), "null") << password;
    call(app, "lock");
    EXPECT_EQ(unlock(password), "true") << password;
  }
}

TEST_F(AppLock, StatusCarriesTheTrimmedHintAndTheFlag) {
  EXPECT_EQ(status(), Json::parse(R"({"has_password":false,"unlocked":false,"hint":""})"));
  // Trimming covers the ideographic space U+3000 and the no-break space U+00A0 as well as ASCII
  // blanks. Setting a password leaves the app unlocked.
  EXPECT_EQ(set("secret1", " \u3000Dog's name\u00a0\n"), "null");
  EXPECT_EQ(status(), Json::parse(R"({"has_password":true,"unlocked":true,"hint":"Dog's name"})"));
  // A blank hint is stored as empty and replaces the earlier one.
  EXPECT_EQ(set("secret2", "   "), "null");
  EXPECT_EQ(status()["hint"], "");
  EXPECT_EQ(call(app, "lock").body, "null");
  EXPECT_EQ(status(), Json::parse(R"({"has_password":true,"unlocked":false,"hint":""})"));
  EXPECT_EQ(call(app, "load_state").body, "Ovalune is locked.");
}

TEST_F(AppLock, UnlockSetsTheFlagOnlyForTheRightPassword) {
  EXPECT_EQ(unlock("anything"), "false");  // no password yet
  ASSERT_EQ(set("secret1"), "null");
  EXPECT_EQ(unlock("wrong!!"), "false");
  EXPECT_EQ(status()["unlocked"], true) << "a wrong password does not lock";
  call(app, "lock");
  // The trailing space makes this a different password.
  EXPECT_EQ(unlock("secret1 "), "false");
  EXPECT_EQ(status()["unlocked"], false);
  EXPECT_EQ(unlock("secret1"), "true");
  EXPECT_EQ(status()["unlocked"], true);
}

TEST_F(AppLock, ChangingThePasswordNeedsTheAppUnlocked) {
  ASSERT_EQ(set("first pass"), "null");
  call(app, "lock");
  // The flag decides here, not the old password: the first password could be set freely because
  // there was none to protect.
  EXPECT_EQ(set("second pass"), "Unlock the app before changing the password.");
  EXPECT_EQ(unlock("first pass"), "true");
  EXPECT_EQ(set("second pass"), "null");
  call(app, "lock");
  EXPECT_EQ(unlock("first pass"), "false");
  EXPECT_EQ(unlock("second pass"), "true");
}

TEST_F(AppLock, HashAndHintAreWrittenTogetherOrNotAtAll) {
  // The trigger makes the hint's insert fail. If the hash were saved on its own, a password would
  // be left behind although the command reported an error.
  exec(
      "CREATE TRIGGER no_hint BEFORE INSERT ON ovl_meta WHEN NEW.key = 'password_hint' "
      "BEGIN SELECT RAISE(ABORT, 'the hint could not be written'); END;");
  EXPECT_EQ(set("secret1", "hint"), "the hint could not be written");
  EXPECT_EQ(status(), Json::parse(R"({"has_password":false,"unlocked":false,"hint":""})"));
  // With no records stored, the identity check lets anyone through, so the reset gets as far as
  // the same failing write.
  EXPECT_EQ(reset("anyone", "2000-01-01", "secret1"), "the hint could not be written");
  EXPECT_TRUE(column("SELECT key FROM ovl_meta WHERE key LIKE 'password%'").empty());
}

TEST_F(AppLock, AFailedAttemptPausesAndAnUnreadableHashAnswersAtOnce) {
  // Runs a call and gives back its result with the time it took, on a clock that never goes
  // backwards.
  const auto timed = [](auto&& run) {
    const auto start = Clock::now();
    auto result = run();
    return std::make_pair(result, Clock::now() - start);
  };
  ASSERT_EQ(set("secret1"), "null");
  auto [wrong, wrong_took] = timed([&] { return unlock("wrong!!"); });
  EXPECT_EQ(wrong, "false");
  // Only a lower bound can be checked, as the hashing adds its own time to the pause.
  EXPECT_GE(wrong_took, kFailedAttemptPause);

  // A string the hasher refuses counts as a wrong password.
  exec(
      "UPDATE ovl_meta SET value = '$argon2id$v=19$m=4,t=1,p=1$c2FsdHNhbHRzYWx0$AAAAAAAA' "
      "WHERE key = 'password_hash'");
  auto [refused, refused_took] = timed([&] { return unlock("secret1"); });
  EXPECT_EQ(refused, "false");
  EXPECT_GE(refused_took, kFailedAttemptPause);

  // This value cannot even be parsed as a hash, so no password could ever match it. The user gets
  // a message with a way out, at once, instead of "false" after the pause.
  exec("UPDATE ovl_meta SET value = 'abc' WHERE key = 'password_hash'");
  call(app, "lock");
  auto [garbage, garbage_took] = timed([&] { return unlock("secret1"); });
  EXPECT_EQ(garbage,
            "The saved password could not be read (the password hash does not start with "
            "\"$\"). Click Forgot Password? to set a new one.");
  EXPECT_LT(garbage_took, kFailedAttemptPause);
  // A missing argument is refused before any attempt is made, so it costs no pause either.
  auto [missing, missing_took] = timed([&] { return call(app, "unlock").body; });
  EXPECT_EQ(missing,
            "invalid args `password` for command `unlock`: command unlock missing "
            "required key password");
  EXPECT_LT(missing_took, kFailedAttemptPause);

  // Without any records a reset needs no identity, and it replaces the bad hash.
  EXPECT_EQ(reset("nobody", "", "fresh password"), "true");
  call(app, "lock");
  EXPECT_EQ(unlock("fresh password"), "true");
}

TEST_F(AppLock, ResetMatchesAPatientByTrimmedLowerCasedNameAndTrimmedDate) {
  save_global(R"({"profiles":[
      {"name":"Ann Smith","dob":"2001-02-03"},
      {"name":"Bob Jones","dob":" 1990-01-01"},
      {"name":"\u00d8deg\u00e5rd \u03a3\u03bf\u03c6\u03cc\u03c2","dob":"1975-05-06"},
      {"name":42,"dob":"1999-09-09"},
      {"name":"No Date"}]})");
  ASSERT_EQ(set("old password"), "null");
  call(app, "lock");

  // Both names are trimmed and lower-cased, but spaces inside them count. Only the date given is
  // trimmed: the stored " 1990-01-01" keeps its space, so "1990-01-01" does not equal it.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      {"  ANN SMITH ", "2001-02-03 ", "true"},
      {"\u3000ann smith\u00a0", "\t2001-02-03", "true"},
      // A capital sigma that ends a word lower-cases to the final form.
      {"\u00d8DEG\u00c5RD \u03a3\u039f\u03a6\u038c\u03a3", "1975-05-06", "true"},
      {"", "1999-09-09", "true"},  // a name that is not text reads as empty
      {"Ann Smith", "2001-02-04", "false"},
      {"Ann  Smith", "2001-02-03", "false"},
      {"Bob Jones", "1990-01-01", "false"},  // a stored date with a space never matches
  };
  for (const auto& [name, dob, answer] : cases) {
    EXPECT_EQ(reset(name, dob), answer) << name << " / " << dob;
    EXPECT_EQ(status()["unlocked"], answer == "true") << name;
    // A successful reset unlocks, so without this the next case that should answer "false" would
    // still find the flag set.
    call(app, "lock");
  }
  EXPECT_EQ(unlock("new password"), "true");
  call(app, "lock");
  // The right patient does not excuse a short password, and the refusal leaves the current one
  // working.
  EXPECT_EQ(reset("Ann Smith", "2001-02-03", "short"), kTooShort);
  EXPECT_EQ(status()["unlocked"], false);
  EXPECT_EQ(unlock("new password"), "true");
}

TEST_F(AppLock, ResetFindsNobodyWithoutProfilesAndReportsAnUnreadableRow) {
  ASSERT_EQ(set("old password"), "null");
  call(app, "lock");
  // An empty list, an object without profiles and a row that is no object all mean that nobody
  // matches. This differs from having no row at all, where a reset needs no identity.
  for (const char* global : {R"({"profiles":[]})", "{}", "[1,2]"}) {
    save_global(global);
    EXPECT_EQ(reset("Ann Smith", "2001-02-03"), "false") << global;
  }
  // Text that cannot be parsed is reported as an error, not as "false", and the old password
  // stays.
  save_global("not json");
  EXPECT_EQ(reset("Ann Smith", "2001-02-03"),
            "The saved records could not be read to find the patient, so the password was not "
            "reset.");
  EXPECT_EQ(unlock("old password"), "true");
}

TEST_F(AppLock, ResetReadsThePatientsWhateverElseTheRowHolds) {
  ASSERT_EQ(set("old password"), "null");
  // What JSON.stringify writes for texts cut inside an emoji: lone surrogates,
  // high and low, at the end of a text and before another escape; and a byte
  // that is no UTF-8.
  save_global(
      "{\"profiles\":[{\"name\":\"Bo \\ud83d\",\"dob\":\"2010-01-01\"},"
      "{\"name\":\"Ann "
      "Smith\",\"dob\":\"2001-02-03\",\"note\":\"\\ude00\\ud83d\\n\\\\ud83d\xff\"}],"
      "\"resources\":[\"\\ud83d\\ude00 whole\"]}");
  call(app, "lock");
  EXPECT_EQ(reset("Ann Smith", "2001-02-03"), "true");
  call(app, "lock");
  // The half emoji in the stored name was read as U+FFFD, so a name typed with that character
  // matches. In the other profile, the doubled backslash before "ud83d" is an escaped backslash
  // and plain letters, not a surrogate.
  EXPECT_EQ(reset("Bo \ufffd", "2010-01-01", "other password"), "true");
  EXPECT_EQ(unlock("other password"), "true");
}

TEST_F(AppLock, EveryGatedCommandIsLockedButArgumentsAreCheckedFirst) {
  // Several of these arguments are bad in themselves, such as "../x" or data that is not base64.
  // Answering that the app is locked shows that their values are not judged before the lock is.
  const std::pair<const char*, Json> commands[] = {
      {"load_state", Json::object()},
      {"save_state", {{"rows", {{{"key", "global"}, {"data", "{}"}}}}}},
      {"save_document", {{"name", "a.pdf"}, {"data", "not base64"}}},
      {"read_document", {{"id", "../x"}}},
      {"delete_document", {{"id", "1-00000000-a.pdf"}}},
      {"write_backup", {{"path", " "}, {"data", "not base64"}}},
      {"read_backup", {{"path", "/nonexistent"}}},
  };
  for (const auto& [name, args] : commands) {
    EXPECT_EQ(call(app, name, args).body, "Ovalune is locked.") << name;
    // load_state takes no arguments, so there is no key to leave out.
    if (args.empty()) continue;
    const std::string first_key = args.begin().key();
    auto missing = args;
    // Just one key is removed, so the message can name no other. It must come before the answer
    // about the lock.
    missing.erase(first_key);
    EXPECT_EQ(call(app, name, missing).body, "invalid args `" + first_key + "` for command `" +
                                                 name + "`: command " + name +
                                                 " missing required key " + first_key)
        << name;
  }
  // The shared part of the records is checked even before the lock.
  EXPECT_EQ(call(app, "save_state", {{"rows", Json::array()}}).body,
            "refusing to save: incomplete data: no row has the key `global`");
}

TEST_F(AppLock, APoisonedConnectionIsReported) {
  try {
    // The exception leaves the block while the connection is held, which marks it as poisoned.
    // From then on, each command that needs the connection must report this instead of using it.
    auto conn = db().conn.lock();
    throw std::runtime_error("a command failed inside");
  } catch (const std::runtime_error&) {
  }
  for (const char* name : {"auth_status", "set_password", "unlock"}) {
    EXPECT_EQ(call(app, name, {{"password", "secret1"}, {"hint", ""}}).body,
              "poisoned lock: another task failed inside")
        << name;
  }
  EXPECT_EQ(call(app, "lock").body, "null");  // only the flag's own lock
}

}  // namespace
}  // namespace ovl
