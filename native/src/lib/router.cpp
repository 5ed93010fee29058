/*
 * Maps command names to their bodies and sees that each accepted command gets one reply.
 * handle_command looks the name up in a constant table, then either runs the body on the calling
 * thread or hands it to the app's task pool; both ways end in run_and_reply, which turns a result,
 * an error or an escaped exception into the responder's answer.
 */
#include "router.h"

#include <exception>
#include <memory>

#include "app_identity.h"
#include "backup_file.h"
#include "documents.h"
#include "lock.h"
#include "state_rows.h"
#include "update.h"
#include "voice/phone_commands.h"

namespace ovl {
namespace {

Reply data_location(Call& call) {
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  // Invalid UTF-8 cannot reach the page; std::string keeps the bytes, which the
  // JSON writer then replaces.
  return Json((*db)->path.parent_path().string());
}

Reply app_version(Call&) {
  return Json(kVersion);
}
Reply app_mode(Call&) {
  return Json(kAppMode);
}

Reply quit_app(Call& call) {
  call.app().exit(0);
  return Json(nullptr);
}

// Sorted by nothing in particular; names are matched exactly.
constexpr CommandEntry kCommands[] = {
    {"auth_status", Runs::kInline, auth_status},
    {"unlock", Runs::kInline, unlock},
    {"set_password", Runs::kInline, set_password},
    {"lock", Runs::kInline, lock},
    {"reset_password", Runs::kInline, reset_password},
    {"load_state", Runs::kInline, load_state},
    {"save_state", Runs::kInline, save_state},
    {"save_document", Runs::kInline, save_document},
    {"read_document", Runs::kInline, read_document},
    {"delete_document", Runs::kInline, delete_document},
    {"write_backup", Runs::kInline, write_backup},
    {"read_backup", Runs::kInline, read_backup},
    {"data_location", Runs::kInline, data_location},
    {"app_version", Runs::kInline, app_version},
    {"app_mode", Runs::kInline, app_mode},
    {"quit_app", Runs::kInline, quit_app},
    {"check_update", Runs::kTask, check_update},
    {"phone_start", Runs::kInline, phone_start},
    {"phone_stop", Runs::kInline, phone_stop},
    {"voice_transcribe", Runs::kTask, voice_transcribe},
    {"network_status", Runs::kTask, network_status},
};

// The pointer leads into a constant table that lives as long as the program, so a task may keep
// it.
const CommandEntry* find_command(std::string_view name) {
  for (const auto& entry : kCommands) {
    if (entry.name.size() == name.size() && entry.name == name) return &entry;
  }
  return nullptr;
}

// Runs a body and sends its one reply. An exception that escapes a body becomes
// its message; any lock the body held is left marked as failed.
void run_and_reply(const CommandEntry& entry, shell::Invoke& invoke) {
  // A placeholder; the body's reply or one of the handlers below replaces it.
  Reply reply = fail("");
  try {
    // Built inside the try, so an exception from reading the call is answered like one from the
    // body.
    Call call(invoke);
    reply = entry.body(call);
  } catch (const std::exception& e) {
    reply = fail(e.what());
  } catch (...) {
    reply = fail("The command " + invoke.name + " failed unexpectedly.");
  }
  if (reply) {
    invoke.responder.ok(*reply);
  } else {
    invoke.responder.fail(reply.error());
  }
}

}  // namespace

std::span<const CommandEntry> command_table() {
  return kCommands;
}

bool handle_command(shell::Invoke&& invoke) {
  const CommandEntry* entry = find_command(invoke.name);
  // The invoke has not been moved from at this point, so the caller still has it whole when the
  // answer is false.
  if (!entry) return false;
  if (entry->runs == Runs::kInline) {
    run_and_reply(*entry, invoke);
    return true;
  }
  // The task may run after this function has returned, so the request moves to the heap and the
  // lambda shares its ownership until the reply is sent.
  auto moved = std::make_shared<shell::Invoke>(std::move(invoke));
  // Read from the new object, because invoke has been moved from.
  shell::AppHandle* app = moved->app;
  app->spawn_task([entry, moved] { run_and_reply(*entry, *moved); });
  return true;
}

}  // namespace ovl
