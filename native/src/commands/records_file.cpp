// The records file when it cannot give the records back: what is wrong and
// which daily copy can take its place, and putting that copy there.
#include "store/records_file.h"
#include "commands/commands.h"

namespace ovl::commands {

Result<Work> records_problem(Call& call) {
  return Work([&call]() -> Reply {
    auto db = OVL_TRY(call.db());
    const auto problem = OVL_TRY(find_records_problem(*db));
    if (!problem) return Json(nullptr);
    Json copy = nullptr;
    if (const auto found = newest_whole_snapshot(db->folder)) {
      copy = Json{{"name", found->name}, {"date", found->date}};
    }
    return Json{{"kind", problem->kind == RecordsProblem::Kind::kDamaged ? "damaged" : "unread"},
                {"copy", std::move(copy)},
                {"detail", problem->detail}};
  });
}

Result<Work> recover_records(Call& call) {
  auto snapshot = OVL_TRY(call.args().optional_string("copy"));
  return Work([&call, snapshot = std::move(snapshot)]() -> Reply {
    auto db = OVL_TRY(call.db());
    OVL_CHECK(replace_records_file(*db, snapshot));
    return Json(nullptr);
  });
}

}  // namespace ovl::commands
