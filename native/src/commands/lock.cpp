// The app lock's commands: its status, unlocking, setting and resetting the
// password, and locking.
#include "commands/commands.h"
#include "lock/app_lock.h"

namespace ovl::commands {

// Reads no arguments, so everything that can fail, the database lookup and the status itself,
// fails inside the work.
Result<Work> auth_status(Call& call) {
  return Work([&call]() -> Reply {
    auto db = OVL_TRY(call.db());
    const auto status = OVL_TRY(auth_status_of(*db));
    return Json{{"has_password", status.has_password},
                {"unlocked", status.unlocked},
                {"hint", status.hint}};
  });
}

Result<Work> unlock(Call& call) {
  auto password = OVL_TRY(call.args().required_string("password"));
  return Work([&call, password = std::move(password)]() -> Reply {
    auto db = OVL_TRY(call.db());
    // Two outcomes stay apart: what try_unlock answers becomes the reply, while an error in trying
    // becomes the command's error.
    return Json(OVL_TRY(try_unlock(*db, password)));
  });
}

Result<Work> set_password(Call& call) {
  auto password = OVL_TRY(call.args().required_string("password"));
  // The hint is required too: a page that wants none must still send a string, or the command
  // fails before the password is touched.
  auto hint = OVL_TRY(call.args().required_string("hint"));
  return Work([&call, password = std::move(password), hint = std::move(hint)]() -> Reply {
    auto db = OVL_TRY(call.db());
    OVL_CHECK(set_new_password(*db, password, hint));
    return Json(nullptr);
  });
}

Result<Work> lock(Call& call) {
  return Work([&call]() -> Reply {
    auto db = OVL_TRY(call.db());
    // Locking goes through the `unlocked` member of the shared database state, so it holds for
    // every command using that state.
    OVL_CHECK(db->unlocked.lock_app());
    return Json(nullptr);
  });
}

// The four arguments are read in this order and the first one missing is the one named in the
// error. The page's key for the name is `patientName`.
Result<Work> reset_password(Call& call) {
  auto name = OVL_TRY(call.args().required_string("patientName"));
  auto dob = OVL_TRY(call.args().required_string("dob"));
  auto password = OVL_TRY(call.args().required_string("password"));
  auto hint = OVL_TRY(call.args().required_string("hint"));
  return Work([&call, name = std::move(name), dob = std::move(dob), password = std::move(password),
               hint = std::move(hint)]() -> Reply {
    auto db = OVL_TRY(call.db());
    return Json(OVL_TRY(reset_forgotten_password(*db, name, dob, password, hint)));
  });
}

}  // namespace ovl::commands
