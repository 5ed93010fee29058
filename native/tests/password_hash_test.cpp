/*
 * Checks that hash() writes a standard Argon2id string and that verify() works from the settings
 * stored in the string it is given. The tests rest on three outcomes of verify(): true, false for
 * a well-formed string that cannot match, and an error for text that is not in the PHC format.
 * reference_hash() makes strings without hash(), so the checks on stored settings do not depend on
 * it.
 */
#include "lock/password_hash.h"

#include <argon2.h>
#include <gtest/gtest.h>

#include <regex>

namespace ovl::password {
namespace {

// Another Argon2 variant's string, made by the reference library itself.
std::string reference_hash(argon2_type type, const std::string& password) {
  // These twelve bytes encode to c2FsdHNhbHRzYWx0 with no padding, and a later test searches for
  // that text, so the two change together.
  const std::string salt = "saltsaltsalt";
  std::string encoded(128, '\0');
  // One pass over 64 KiB in one lane keeps this quick; the null pointer skips the raw output, as
  // only the encoded string is used.
  const int rc = argon2_hash(1, 64, 1, password.data(), password.size(), salt.data(), salt.size(),
                             nullptr, 32, encoded.data(), encoded.size(), type, ARGON2_VERSION_13);
  EXPECT_EQ(rc, ARGON2_OK);
  // Without this cut the string would keep the zero bytes that fill the rest of the buffer.
  encoded.resize(encoded.find('\0'));
  return encoded;
}

TEST(PasswordHash, WritesTheStandardPhcStringWithANewSaltEachTime) {
  auto first = hash("correct horse");
  auto second = hash("correct horse");
  ASSERT_TRUE(first) << first.error();
  ASSERT_TRUE(second) << second.error();
  // Unpadded base64 turns a 16-byte salt into 22 characters and a 32-byte output into 43.
  const std::regex form(
      R"(\$argon2id\$v=19\$m=19456,t=2,p=1\$[A-Za-z0-9+/]{22}\$[A-Za-z0-9+/]{43})");
  EXPECT_TRUE(std::regex_match(*first, form)) << *first;
  EXPECT_NE(*first, *second);
  for (const auto& stored : {*first, *second}) {
    EXPECT_TRUE(*verify(stored, "correct horse"));
    EXPECT_FALSE(*verify(stored, "correct horsE"));
  }
}

TEST(PasswordHash, ChecksWithWhatTheStoredStringRecords) {
  for (auto type : {Argon2_d, Argon2_i, Argon2_id}) {
    const std::string stored = reference_hash(type, "secret");
    EXPECT_TRUE(*verify(stored, "secret")) << stored;
    EXPECT_FALSE(*verify(stored, "Secret")) << stored;
  }
}

TEST(PasswordHash, AStringTheHasherRefusesIsNoMatch) {
  const std::string good = reference_hash(Argon2_id, "secret");
  const std::string tail = good.substr(good.find("$c2FsdHNhbHRzYWx0"));  // salt and output
  const std::string refused[] = {
      "$scrypt$ln=1,r=8,p=1" + tail,         // another algorithm
      "$argon2id$v=18$m=64,t=1,p=1" + tail,  // an unknown version
      "$argon2id$v=19$m=4,t=1,p=1" + tail,   // too little memory for the library
      "$argon2id$v=19$m=64,t=0,p=1" + tail,
      "$argon2id$v=19$m=64,t=1" + tail,  // a parameter missing
      "$argon2id$v=19$m=64,t=1,p=1,x=2" + tail,
      "$argon2id$v=19$m=64,t=1,p=1$c2FsdA$" + tail.substr(tail.rfind('$') + 1),  // short salt
      "$argon2id$v=19$m=64,t=1,p=1",  // nothing to compare with
  };
  // Refusal has to come back as a value of false, not as an error, which is kept for text that
  // does not parse.
  for (const auto& stored : refused) {
    auto result = verify(stored, "secret");
    ASSERT_TRUE(result) << stored << ": " << result.error();
    EXPECT_FALSE(*result) << stored;
  }
}

TEST(PasswordHash, TextThatIsNotAPhcStringFailsWithItsFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"abc", "the password hash does not start with \"$\""},
      {"", "the password hash does not start with \"$\""},
      {"$", "the password hash names no valid algorithm"},
      {"$Argon2id$v=19", "the password hash names no valid algorithm"},
      {"$argon2id$v=x19$m=1", "the password hash has an invalid version"},
      {"$argon2id$v=19$m=,t=1", "the password hash has an invalid parameter"},
      {"$argon2id$v=19$m=1$sa lt", "the password hash has an invalid salt"},
      {"$argon2id$v=19$m=1$salt$not base64!", "the password hash has an invalid output"},
      {"$argon2id$v=19$m=1$salt$AAAA$more", "the password hash has too many fields"},
      {"'; DROP TABLE ovl_meta; --", "the password hash does not start with \"$\""},
  };
  // Each text breaks at a later field than the ones before it, roughly, so the message shows how
  // far parsing got.
  for (const auto& [stored, fault] : cases) {
    auto result = verify(stored, "secret");
    ASSERT_FALSE(result) << stored;
    EXPECT_EQ(result.error(), fault) << stored;
  }
}

}  // namespace
}  // namespace ovl::password
