// The backup commands: a whole backup file written or read for the page, or a
// backup made and restored here as streams, one command at a time.
#include <memory>
#include <mutex>
#include <optional>

#include "backup/backup_file.h"
#include "backup/backup_session.h"
#include "backup/backup_work.h"
#include "backup/make_backup.h"
#include "backup/restore_backup.h"
#include "base/base64.h"
#include "base/unicode_text.h"
#include "commands/commands.h"

namespace ovl::commands {
namespace {

// What each streamed backup command runs with: the backup session held for
// the whole run, and the run that tells the page its progress with
// `backup-progress` events ({done, total}) and stops when the program ends.
struct BackupRun {
  std::shared_ptr<Db> db;
  std::shared_ptr<backup::BackupSession> session;
  backup::BackupWork work;
  // Declared last and so destroyed first: the lock is let go while `session` still keeps its
  // object alive. Keep this order when adding members.
  std::unique_lock<std::mutex> in_use;
};

// Gathers what a streamed command needs, or returns the first error met. The commands call it
// inside their Work, not while reading arguments, so the session is held only while the work
// itself runs and is let go when the returned run goes out of scope.
Result<BackupRun> start_backup_run(Call& call) {
  auto db = OVL_TRY(call.db());
  auto session = OVL_TRY(call.state<backup::BackupSession>("backup"));
  // Captured by value as a pointer, because the progress callback outlives this function's locals.
  shell::AppHandle* app = &call.app();
  auto work =
      OVL_TRY(backup::BackupWork::start(app->stop_signal(), [app](uint64_t done, uint64_t total) {
        app->emit("backup-progress", Json{{"done", done}, {"total", total}});
      }));
  // Taken after every step that can fail, so an early return above never holds the session.
  auto in_use = session->use();
  return BackupRun{std::move(db), std::move(session), std::move(work), std::move(in_use)};
}

}  // namespace

Result<Work> write_backup(Call& call) {
  auto path = OVL_TRY(call.args().required_string("path"));
  // A view, not a copy, since a whole backup in base64 is large; the Work may keep it because the
  // command's arguments outlive the run.
  const auto data = OVL_TRY(call.args().required_view("data"));
  return Work([path = std::move(path), data]() -> Reply {
    auto bytes = base64::decode(data);
    // The decoder's own error is dropped for a sentence the user can understand.
    if (!bytes) return fail("The backup could not be prepared.");
    const std::string final_path = OVL_TRY(backup_target(path));
    OVL_CHECK(write_backup_file(final_path, *bytes));
    // Answers the path backup_target settled on, which is the one written, rather than the path
    // the page sent.
    return Json(final_path);
  });
}

Result<Work> read_backup(Call& call) {
  auto path = OVL_TRY(call.args().required_string("path"));
  return Work([path = std::move(path)]() -> Reply {
    const std::string trimmed(text::trim_white_space(path));
    // File bytes need not be valid UTF-8, which a JSON string must be, so they travel as base64.
    return Json(base64::encode(OVL_TRY(read_backup_file(trimmed))));
  });
}

Result<Work> make_backup(Call& call) {
  const auto state = OVL_TRY(call.args().required_view("state"));
  auto password = OVL_TRY(call.args().required_string("password"));
  auto hint = OVL_TRY(call.args().required_string("hint"));
  return Work([&call, state, password = std::move(password), hint = std::move(hint)]() -> Reply {
    auto run = OVL_TRY(start_backup_run(call));
    auto made =
        OVL_TRY(backup::make_backup(*run.session, *run.db, state, password, hint, run.work));
    // Starts as an array so that a backup with nothing missing answers [] and not null.
    Json missing = Json::array();
    for (auto& id : made.missing) missing.push_back(std::move(id));
    return Json{{"created", made.created},
                {"size", made.size},
                {"patients", made.patients},
                {"documents", made.documents},
                {"missing", std::move(missing)}};
  });
}

Result<Work> save_backup(Call& call) {
  const Json* path = OVL_TRY(call.args().required_value("path"));
  // The key must be there, but null is a valid value and leaves `chosen` empty. A number such as 5
  // is refused here, before any work starts, with "expected a string or null".
  if (!path->is_null() && !path->is_string()) {
    return fail(call.args().error("path", invalid_type(*path, "a string or null")));
  }
  std::optional<std::string> chosen;
  if (path->is_string()) chosen = path->get<std::string>();
  return Work([&call, chosen = std::move(chosen)]() -> Reply {
    auto run = OVL_TRY(start_backup_run(call));
    auto saved = OVL_TRY(backup::save_backup(*run.session, chosen, run.work));
    // An empty result is not an error: the page gets null in place of a value.
    return saved ? Json(std::move(*saved)) : Json(nullptr);
  });
}

Result<Work> open_backup(Call& call) {
  auto chosen = OVL_TRY(call.args().required_string("path"));
  return Work([&call, chosen = std::move(chosen)]() -> Reply {
    auto run = OVL_TRY(start_backup_run(call));
    auto header = OVL_TRY(backup::open_backup(*run.session, chosen));
    return header ? std::move(*header) : Json(nullptr);
  });
}

Result<Work> unlock_backup(Call& call) {
  auto password = OVL_TRY(call.args().required_string("password"));
  return Work([&call, password = std::move(password)]() -> Reply {
    auto run = OVL_TRY(start_backup_run(call));
    // The result is a pointer, so it is read while `run` still holds the session, and what the
    // page needs is copied into the reply.
    const auto* content = OVL_TRY(backup::unlock_backup(*run.session, password, run.work));
    if (!content) return Json(nullptr);
    // A content without `created` has none in the reply either, as the page
    // read it before.
    Json reply = Json::object();
    if (content->created) reply["created"] = *content->created;
    reply["names"] = content->figures.name_values();
    reply["records"] = content->figures.records;
    reply["documents"] = content->documents.size();
    return reply;
  });
}

// Takes no arguments: what to restore comes from the backup session, the same managed state that
// open_backup and unlock_backup work on.
Result<Work> apply_backup(Call& call) {
  return Work([&call]() -> Reply {
    auto run = OVL_TRY(start_backup_run(call));
    auto applied = OVL_TRY(backup::apply_backup(*run.session, *run.db, run.work));
    // As in make_backup, an explicit array keeps an empty list from becoming null.
    Json ids = Json::array();
    for (auto& id : applied.documents) ids.push_back(std::move(id));
    return Json{{"state", std::move(applied.state)}, {"documents", std::move(ids)}};
  });
}

}  // namespace ovl::commands
