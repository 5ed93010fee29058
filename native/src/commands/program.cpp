// The program's own commands: where the records are, its version and mode,
// and quitting.
#include "base/identity.h"
#include "commands/commands.h"

namespace ovl::commands {

Result<Work> data_location(Call& call) {
  return Work([&call]() -> Reply {
    auto db = OVL_TRY(call.db());
    // Invalid UTF-8 cannot reach the page; std::string keeps the bytes, which
    // the JSON writer then replaces.
    return Json(db->folder.string());
  });
}

Result<Work> app_version(Call&) {
  return Work([] { return Reply(Json(kVersion)); });
}

Result<Work> app_mode(Call&) {
  return Work([] { return Reply(Json(kAppMode)); });
}

Result<Work> quit_app(Call& call) {
  return Work([&call] {
    call.app().exit(0);
    return Reply(Json(nullptr));
  });
}

}  // namespace ovl::commands
