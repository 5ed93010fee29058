// The records file when it cannot give the records back: what is wrong and
// which daily copy can take its place, and putting that copy there.
#include "store/records_file.h"

#include "base/local_time.h"
#include "commands/commands.h"

namespace ovl::commands {

namespace {

const char* kind_name(RecordsProblem::Kind kind) {
  switch (kind) {
    case RecordsProblem::Kind::kDamaged:
      return "damaged";
    case RecordsProblem::Kind::kUnread:
      return "unread";
    case RecordsProblem::Kind::kLost:
      return "lost";
  }
  return "damaged";
}

}  // namespace

Result<Work> records_problem(Call& call) {
  return Work([&call]() -> Reply {
    auto db = OVL_TRY(call.db());
    const auto problem = OVL_TRY(find_records_problem(*db));
    if (!problem) return Json(nullptr);
    Json copy = nullptr;
    if (const auto found = newest_whole_snapshot(db->folder)) {
      copy = Json{{"name", found->name}, {"taken", iso_utc(found->taken)}};
    }
    Json reply{
        {"kind", kind_name(problem->kind)}, {"copy", std::move(copy)}, {"detail", problem->detail}};
    if (problem->kind == RecordsProblem::Kind::kUnread) {
      reply["found"] = problem->copies_here ? "copies" : "documents";
    }
    if (problem->kind == RecordsProblem::Kind::kLost) {
      reply["log"] = problem->log_cut;
      reply["documents"] = problem->documents_set_aside;
    }
    return reply;
  });
}

Result<Work> recover_records(Call& call) {
  // Only the page sends this, with a copy's name or null; anything else is
  // answered in the page's words, before anything is done.
  const Json* copy = OVL_TRY(call.args().optional_value("copy"));
  if (copy && !copy->is_null() && !copy->is_string()) {
    return fail("That daily copy can no longer be opened. Nothing was changed.");
  }
  std::optional<std::string> snapshot;
  if (copy && copy->is_string()) snapshot = copy->get<std::string>();
  return Work([&call, snapshot = std::move(snapshot)]() -> Reply {
    auto db = OVL_TRY(call.db());
    OVL_CHECK(replace_records_file(*db, snapshot));
    return Json(nullptr);
  });
}

}  // namespace ovl::commands
