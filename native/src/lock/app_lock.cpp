#include "lock/app_lock.h"

#include <thread>

#include "base/json.h"
#include "base/json_reader.h"
#include "base/unicode_text.h"
#include "lock/password_hash.h"
#include "store/database.h"

namespace ovl {
namespace {

constexpr const char* kHashKey = "password_hash";
constexpr const char* kHintKey = "password_hint";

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
    if (dob == profile.end() || !dob->is_string() || dob->get_ref<const std::string&>().empty()) {
      continue;
    }
    auto name_field = profile.find("name");
    const std::string name = name_field != profile.end() && name_field->is_string()
                                 ? name_field->get<std::string>()
                                 : std::string();
    if (OVL_TRY(text::to_lower(text::trim_white_space(name))) != wanted_name) continue;
    if (dob->get_ref<const std::string&>() == wanted_dob) return true;
  }
  return false;
}

// The text of the `global` state row, none before the first save.
Result<std::optional<std::string>> global_row(sql::Connection& conn) {
  auto stmt = OVL_TRY(conn.prepare("SELECT data FROM ovl_store WHERE key = 'global'"));
  if (!OVL_TRY(stmt.step())) return std::optional<std::string>();
  return std::optional<std::string>(stmt.column_text(0));
}

}  // namespace

Result<void> require_unlocked(Db& db) {
  if (!OVL_TRY(db.unlocked.get())) return fail(kLockedMessage);
  return {};
}

Result<void> store_password(sql::Connection& conn, std::string_view password,
                            std::string_view hint) {
  if (text::count_code_points(password) < 6) {
    return fail("The password must be at least 6 characters.");
  }
  const auto hashed = OVL_TRY(password::hash(password));
  auto tx = OVL_TRY(sql::Transaction::begin(conn, "BEGIN IMMEDIATE"));
  OVL_CHECK(meta_set(conn, kHashKey, hashed));
  OVL_CHECK(meta_set(conn, kHintKey, std::string(text::trim_white_space(hint))));
  return tx.commit();
}

Result<AuthStatus> auth_status_of(Db& db) {
  auto conn = OVL_TRY(db.conn.lock());
  const auto hash = meta_get(*conn, kHashKey);
  const auto hint = hash ? meta_get(*conn, kHintKey) : hash;
  if (!hint) {
    // The file may be damaged: the page asks, and the file is checked then.
    db.read_failed = true;
    return fail(hint.error());
  }
  const bool unlocked = OVL_TRY(db.unlocked.get());
  return AuthStatus{hash->has_value(), unlocked, hint->value_or("")};
}

Result<bool> try_unlock(Db& db, std::string_view password) {
  auto conn = OVL_TRY(db.conn.lock());
  const auto stored = OVL_TRY(meta_get(*conn, kHashKey));
  if (!stored.has_value()) return false;

  auto matches = password::verify(*stored, password);
  if (!matches) {
    return fail("The saved password could not be read (" + matches.error() +
                "). Click Forgot Password? to set a new one.");
  }
  if (!*matches) {
    std::this_thread::sleep_for(kFailedAttemptPause);
    return false;
  }
  OVL_CHECK(db.unlocked.set(true));
  return true;
}

Result<void> set_new_password(Db& db, std::string_view password, std::string_view hint) {
  auto conn = OVL_TRY(db.conn.lock());
  auto flag = OVL_TRY(db.unlocked.hold());
  if (OVL_TRY(meta_get(*conn, kHashKey)).has_value() && !*flag) {
    return fail("Unlock the app before changing the password.");
  }
  OVL_CHECK(store_password(*conn, password, hint));
  *flag = true;
  return {};
}

Result<bool> reset_forgotten_password(Db& db, std::string_view patient_name, std::string_view dob,
                                      std::string_view password, std::string_view hint) {
  auto conn = OVL_TRY(db.conn.lock());
  const auto global = OVL_TRY(global_row(*conn));

  // Before any records are saved there is nobody to name, so no identity is asked.
  if (global.has_value()) {
    // Whatever else the row holds (a name cut inside an emoji, a broken
    // character), the patients are read from it.
    const auto model =
        read_json(with_lone_surrogates_replaced(text::with_replacement_characters(*global)));
    if (!model) {
      return fail(
          "The saved records could not be read to find the patient, so the password was not "
          "reset.");
    }
    const auto wanted_name = OVL_TRY(text::to_lower(text::trim_white_space(patient_name)));
    if (!OVL_TRY(has_patient(*model, wanted_name, text::trim_white_space(dob)))) {
      std::this_thread::sleep_for(kFailedAttemptPause);
      return false;
    }
  }
  OVL_CHECK(store_password(*conn, password, hint));
  OVL_CHECK(db.unlocked.set(true));
  return true;
}

}  // namespace ovl
