#include "app/router.h"

#include <exception>
#include <memory>

#include "backup/backup_file.h"
#include "backup/make_backup.h"
#include "backup/restore_backup.h"
#include "base/identity.h"
#include "lock/app_lock.h"
#include "phone/phone_commands.h"
#include "store/documents.h"
#include "store/state_rows.h"
#include "update/update_check.h"
#include "voice/voice_commands.h"

namespace ovl {
namespace {

Reply data_location(Call& call) {
  auto db = OVL_TRY(call.db());
  // Invalid UTF-8 cannot reach the page; std::string keeps the bytes, which the
  // JSON writer then replaces.
  return Json(db->folder.string());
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
    {"auth_status", Runs::kInOrder, auth_status},
    {"unlock", Runs::kInOrder, unlock},
    {"set_password", Runs::kInOrder, set_password},
    {"lock", Runs::kInOrder, lock},
    {"reset_password", Runs::kInOrder, reset_password},
    {"load_state", Runs::kInOrder, load_state},
    {"save_state", Runs::kInOrder, save_state},
    {"save_document", Runs::kInOrder, save_document},
    {"read_document", Runs::kInOrder, read_document},
    {"delete_document", Runs::kInOrder, delete_document},
    {"write_backup", Runs::kInOrder, write_backup},
    {"read_backup", Runs::kInOrder, read_backup},
    {"make_backup", Runs::kTask, make_backup},
    {"save_backup", Runs::kTask, save_backup},
    {"open_backup", Runs::kTask, open_backup},
    {"unlock_backup", Runs::kTask, unlock_backup},
    {"apply_backup", Runs::kTask, apply_backup},
    {"data_location", Runs::kInOrder, data_location},
    {"app_version", Runs::kInOrder, app_version},
    {"app_mode", Runs::kInOrder, app_mode},
    {"quit_app", Runs::kInOrder, quit_app},
    {"check_update", Runs::kTask, check_update},
    {"phone_start", Runs::kInOrder, phone_start},
    {"phone_stop", Runs::kInOrder, phone_stop},
    {"voice_transcribe", Runs::kTask, voice_transcribe},
    {"network_status", Runs::kTask, network_status},
};

const CommandEntry* find_command(std::string_view name) {
  for (const auto& entry : kCommands) {
    if (entry.name.size() == name.size() && entry.name == name) return &entry;
  }
  return nullptr;
}

// Runs a body and sends its one reply. An exception that escapes a body becomes
// its message; any lock the body held is left marked as failed.
void run_and_reply(const CommandEntry& entry, shell::Invoke& invoke) {
  Reply reply = fail("");
  try {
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
  if (!entry) return false;
  auto moved = std::make_shared<shell::Invoke>(std::move(invoke));
  shell::AppHandle* app = moved->app;
  auto job = [entry, moved] { run_and_reply(*entry, *moved); };
  if (entry->runs == Runs::kInOrder) {
    app->run_in_order(std::move(job));
  } else {
    app->spawn_task(std::move(job));
  }
  return true;
}

}  // namespace ovl
