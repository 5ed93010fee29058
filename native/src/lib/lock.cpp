/*
 * Password gate of the app. The password hash and its hint are rows in the database's meta table,
 * while the open or locked state is a flag in Db that require_unlocked tests for the commands that
 * touch records. set_password and reset_password both write through store_password and raise the
 * flag only after its commit. Code that needs both locks takes the connection first and the flag
 * second; keep that order, or two threads could wait on each other. A wrong password or identity
 * answers false, while an error means the check itself could not be made.
 */
#include "lock.h"

#include <thread>

#include "password_hash.h"
#include "store.h"
#include "unicode_text.h"
#include "voice/phone_server.h"

namespace ovl {
namespace {

constexpr const char* kHashKey = "password_hash";
constexpr const char* kHintKey = "password_hint";

// For callers that hold no flag guard of their own. set_password writes through the guard it
// already has, since taking the lock twice would block.
Result<void> set_flag(Db& db, bool value) {
  auto flag = db.unlocked.lock();
  if (!flag) return std::move(flag).take_error();
  **flag = value;
  return {};
}

// Whether a profile of the stored record model carries this name and date of
// birth. The name is compared trimmed and lower-cased on both sides; the
// stored date must match the trimmed date exactly.
Result<bool> has_patient(const Json& model, std::string_view wanted_name,
                         std::string_view wanted_dob) {
  if (!model.is_object()) return false;
  auto profiles = model.find("profiles");
  if (profiles == model.end() || !profiles->is_array()) return false;
  for (const Json& profile : *profiles) {
    if (!profile.is_object()) continue;
    auto dob = profile.find("dob");
    // A profile without a date of birth can never match, so a blank date in the request does not
    // find a profile whose date was left empty.
    if (dob == profile.end() || !dob->is_string() || dob->get_ref<const std::string&>().empty()) {
      continue;
    }
    auto name_field = profile.find("name");
    // A missing or non-text name counts as empty and is compared like any other.
    const std::string name = name_field != profile.end() && name_field->is_string()
                                 ? name_field->get<std::string>()
                                 : std::string();
    // A stored " Ana Li " becomes "ana li" here. The caller must pass wanted_name already trimmed
    // and lower-cased, as reset_password does.
    auto lowered = text::to_lower(text::trim_white_space(name));
    if (!lowered) return std::move(lowered).take_error();
    if (*lowered != wanted_name) continue;
    // The stored date is not trimmed, so "1980-02-03 " with a trailing space does not equal
    // "1980-02-03". On a mismatch the search goes on, because two patients may share a name.
    if (dob->get_ref<const std::string&>() == wanted_dob) return true;
  }
  return false;
}

// The text of the `global` state row, none before the first save.
Result<std::optional<std::string>> global_row(sql::Connection& conn) {
  auto stmt = conn.prepare("SELECT data FROM ovl_store WHERE key = 'global'");
  if (!stmt) return std::move(stmt).take_error();
  auto row = stmt->step();
  if (!row) return std::move(row).take_error();
  // No row is a normal answer, kept apart from an error: reset_password skips the identity
  // question only in this case.
  if (!*row) return std::optional<std::string>();
  return std::optional<std::string>(stmt->column_text(0));
}

}  // namespace

// The flag's lock is held only for this test and is free again on return, so a caller can take the
// connection lock next without breaking the lock order.
Result<void> require_unlocked(Db& db) {
  auto flag = db.unlocked.lock();
  if (!flag) return std::move(flag).take_error();
  if (!**flag) return fail(kLockedMessage);
  return {};
}

// The caller holds the connection lock and has already decided that the change is allowed; nothing
// here looks at the flag.
Result<void> store_password(sql::Connection& conn, std::string_view password,
                            std::string_view hint) {
  // Counts characters, not bytes: "héllo" takes six bytes in UTF-8 but is five code points, so it
  // is refused.
  if (text::count_code_points(password) < 6) {
    return fail("The password must be at least 6 characters.");
  }
  // Hashing comes before the transaction, so the database's write lock is not held while it runs
  // and a failed hash leaves nothing to undo.
  auto hashed = password::hash(password);
  if (!hashed) return std::move(hashed).take_error();
  // The hash and the hint change together or not at all, so a new password is not left beside the
  // old hint. IMMEDIATE takes the write lock at once instead of at the first write.
  auto tx = sql::Transaction::begin(conn, "BEGIN IMMEDIATE");
  if (!tx) return std::move(tx).take_error();
  if (auto r = meta_set(conn, kHashKey, *hashed); !r) return r;
  if (auto r = meta_set(conn, kHintKey, std::string(text::trim_white_space(hint))); !r) return r;
  return tx->commit();
}

// Answers while locked too, because the hint has to be readable by someone who cannot get in yet.
Reply auth_status(Call& call) {
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  auto conn = (*db)->conn.lock();
  if (!conn) return std::move(conn).take_error();
  auto hash = meta_get(**conn, kHashKey);
  if (!hash) return std::move(hash).take_error();
  auto hint = meta_get(**conn, kHintKey);
  if (!hint) return std::move(hint).take_error();
  auto flag = (*db)->unlocked.lock();
  if (!flag) return std::move(flag).take_error();
  const bool unlocked = **flag;
  flag->release();
  return Json{
      {"has_password", hash->has_value()}, {"unlocked", unlocked}, {"hint", hint->value_or("")}};
}

Reply unlock(Call& call) {
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  auto password = call.args().required_string("password");
  if (!password) return std::move(password).take_error();

  auto conn = (*db)->conn.lock();
  if (!conn) return std::move(conn).take_error();
  auto stored = meta_get(**conn, kHashKey);
  if (!stored) return std::move(stored).take_error();
  // With no password stored there is nothing to compare, so the answer is false without the pause,
  // and the flag stays as it was.
  if (!stored->has_value()) return Json(false);

  // Two different failures: an unreadable stored hash is an error that points to the reset, while
  // a readable hash that does not match is a plain false.
  auto matches = password::verify(**stored, *password);
  if (!matches) {
    return fail("The saved password could not be read (" + matches.error() +
                "). Click Forgot Password? to set a new one.");
  }
  if (!*matches) {
    // Slows down repeated guessing. The connection lock is still held during the pause, so other
    // database work waits as well.
    std::this_thread::sleep_for(kFailedAttemptPause);
    return Json(false);
  }
  if (auto r = set_flag(**db, true); !r) return std::move(r).take_error();
  return Json(true);
}

Reply set_password(Call& call) {
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  auto password = call.args().required_string("password");
  if (!password) return std::move(password).take_error();
  auto hint = call.args().required_string("hint");
  if (!hint) return std::move(hint).take_error();

  auto conn = (*db)->conn.lock();
  if (!conn) return std::move(conn).take_error();
  // The guard is kept to the end, so the flag cannot change between the test below and the write
  // after the commit.
  auto flag = (*db)->unlocked.lock();
  if (!flag) return std::move(flag).take_error();
  auto stored = meta_get(**conn, kHashKey);
  if (!stored) return std::move(stored).take_error();
  // The first password needs no unlocking, as there is none to unlock with. Later changes need the
  // flag raised.
  if (stored->has_value() && !**flag) {
    return fail("Unlock the app before changing the password.");
  }
  if (auto r = store_password(**conn, *password, *hint); !r) return std::move(r).take_error();
  **flag = true;
  return Json(nullptr);
}

Reply lock(Call& call) {
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  auto phone = call.state<PhoneServer>("state");
  if (!phone) return std::move(phone).take_error();

  // The result is kept rather than returned at once, so the phone link is still closed when this
  // step fails.
  auto cleared = set_flag(**db, false);
  // A phone left paired could keep sending records into a locked app, so the
  // link closes even when the flag could not be cleared.
  auto running = (*phone)->running.lock();
  if (running) (*running)->reset();
  // Both steps have been tried by now; if both failed, the flag's error is the one reported.
  if (!cleared) return std::move(cleared).take_error();
  if (!running) return std::move(running).take_error();
  return Json(nullptr);
}

Reply reset_password(Call& call) {
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  auto name = call.args().required_string("patientName");
  if (!name) return std::move(name).take_error();
  auto dob = call.args().required_string("dob");
  if (!dob) return std::move(dob).take_error();
  auto password = call.args().required_string("password");
  if (!password) return std::move(password).take_error();
  auto hint = call.args().required_string("hint");
  if (!hint) return std::move(hint).take_error();

  auto conn = (*db)->conn.lock();
  if (!conn) return std::move(conn).take_error();
  auto global = global_row(**conn);
  if (!global) return std::move(global).take_error();

  // Before any records are saved there is nobody to name, so no identity is asked.
  if (global->has_value()) {
    Json model;
    try {
      model = Json::parse(**global);
    } catch (const Json::parse_error& e) {
      // Records that cannot be parsed stop the reset with the parser's message, since no identity
      // could be checked against them.
      return fail(e.what());
    }
    auto wanted_name = text::to_lower(text::trim_white_space(*name));
    if (!wanted_name) return std::move(wanted_name).take_error();
    auto found = has_patient(model, *wanted_name, text::trim_white_space(*dob));
    if (!found) return std::move(found).take_error();
    // Does not say whether the name or the date was wrong, and pauses as unlock does after a wrong
    // password.
    if (!*found) {
      std::this_thread::sleep_for(kFailedAttemptPause);
      return Json(false);
    }
  }
  if (auto r = store_password(**conn, *password, *hint); !r) return std::move(r).take_error();
  // Comes after the commit, so a password that could not be stored leaves the app locked.
  if (auto r = set_flag(**db, true); !r) return std::move(r).take_error();
  return Json(true);
}

}  // namespace ovl
