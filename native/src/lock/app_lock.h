// The app lock: one password (kept as an Argon2id hash with a plain hint in
// ovl_meta) and the lock flag that guards the records commands.
#pragma once

#include <chrono>
#include <string_view>

#include "app/command.h"
#include "store/db.h"

namespace ovl {

inline constexpr const char* kLockedMessage = "Ovalune is locked.";
// Slows down guessing; taken with the connection lock held.
inline constexpr std::chrono::milliseconds kFailedAttemptPause{700};

// The unlocked check of every records, documents and backup command.
Result<void> require_unlocked(Db& db);

// Checks the length, hashes and writes the hash and the trimmed hint together:
// both rows or neither. Called with the connection lock held.
Result<void> store_password(sql::Connection& conn, std::string_view password,
                            std::string_view hint);

Reply auth_status(Call& call);
Reply unlock(Call& call);
Reply set_password(Call& call);
Reply lock(Call& call);
Reply reset_password(Call& call);

}  // namespace ovl
