// The app lock: one password (kept as an Argon2id hash with a plain hint in
// ovl_meta), which sets Db's lock flag, and the unlocked check that the router
// makes for the records commands.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "base/result.h"
#include "store/db.h"

namespace ovl {

inline constexpr const char* kLockedMessage = "Ovalune is locked.";
// Slows down guessing; taken with the connection lock held.
inline constexpr std::chrono::milliseconds kFailedAttemptPause{700};

// The unlocked check of every command whose row asks for it.
Result<void> require_unlocked(Db& db);

// Checks the length, hashes and writes the hash and the trimmed hint together:
// both rows or neither. Called with the connection lock held.
Result<void> store_password(sql::Connection& conn, std::string_view password,
                            std::string_view hint);

struct AuthStatus {
  bool has_password = false;
  bool unlocked = false;
  std::string hint;
};
Result<AuthStatus> auth_status_of(Db& db);

// True when the password is the saved one: the app is then unlocked. A wrong
// one answers false after the pause; so does any password before one is set.
Result<bool> try_unlock(Db& db, std::string_view password);

// The first password, or a new one while the app is unlocked; unlocks.
Result<void> set_new_password(Db& db, std::string_view password, std::string_view hint);

// A forgotten password: a new one is set, and the app unlocked, when a saved
// patient has this name and date of birth (or nothing is saved yet). False
// after the pause otherwise.
Result<bool> reset_forgotten_password(Db& db, std::string_view patient_name, std::string_view dob,
                                      std::string_view password, std::string_view hint);

}  // namespace ovl
