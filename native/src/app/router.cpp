#include "app/router.h"

#include <cstddef>
#include <exception>
#include <memory>

#include "commands/call.h"
#include "commands/commands.h"
#include "lock/app_lock.h"

namespace ovl {
namespace {

enum class Runs {
  // One at a time, in the order the page sent them, off the window's thread.
  kInOrder,
  // On the worker pool, alongside others: it waits on the network or another program.
  kTask,
  // At once, on the event-loop thread that delivered it: the window's own dialogs.
  kOnLoop,
};

enum class Gate {
  kAnyTime,
  // Refused with the lock's message while the app is locked, once the
  // arguments are read.
  kUnlocked,
};

enum class Records {
  kUntouched,
  // It changes the records: an older page of the browser shell may not send it.
  kWritten,
};

// One row of the table.
struct Command {
  std::string_view name;
  Runs runs;
  Gate gate;
  std::size_t body_limit;
  Records records;
  Body body;
};

using enum Runs;
using enum Gate;
using enum Records;

// The most bytes of arguments a command may send through the browser shell.
// A document is at most 100 MiB, about 140 MB as base64 in JSON; a backup file
// is at most 2,000,000,000 bytes; a recording for the voice reader is about
// 43 kB of base64 a second, so 100 MB holds some 38 minutes of sound, more
// than the reader is given time to turn into words; a backup's state is as
// large as a save's. Every other command sends small arguments.
constexpr std::size_t kSmall = shell::kSmallBody;
constexpr std::size_t kDocument = 150'000'000;
constexpr std::size_t kRecording = 100'000'000;
constexpr std::size_t kState = 1'000'000'000;
constexpr std::size_t kBackupFile = 2'700'000'000;

// Names are matched exactly.
constexpr Command kCommands[] = {
    {"auth_status", kInOrder, kAnyTime, kSmall, kUntouched, commands::auth_status},
    {"unlock", kInOrder, kAnyTime, kSmall, kUntouched, commands::unlock},
    {"set_password", kInOrder, kAnyTime, kSmall, kUntouched, commands::set_password},
    {"lock", kInOrder, kAnyTime, kSmall, kUntouched, commands::lock},
    {"reset_password", kInOrder, kAnyTime, kSmall, kUntouched, commands::reset_password},
    {"load_state", kInOrder, kUnlocked, kSmall, kUntouched, commands::load_state},
    {"save_state", kInOrder, kUnlocked, kState, kWritten, commands::save_state},
    // Before the password: a damaged file has none to ask for.
    {"records_problem", kInOrder, kAnyTime, kSmall, kUntouched, commands::records_problem},
    {"recover_records", kInOrder, kAnyTime, kSmall, kWritten, commands::recover_records},
    {"save_document", kInOrder, kUnlocked, kDocument, kWritten, commands::save_document},
    {"read_document", kInOrder, kUnlocked, kSmall, kUntouched, commands::read_document},
    {"delete_document", kInOrder, kUnlocked, kSmall, kWritten, commands::delete_document},
    {"write_backup", kInOrder, kUnlocked, kBackupFile, kWritten, commands::write_backup},
    {"read_backup", kInOrder, kUnlocked, kSmall, kUntouched, commands::read_backup},
    {"make_backup", kTask, kUnlocked, kState, kUntouched, commands::make_backup},
    {"save_backup", kTask, kUnlocked, kSmall, kWritten, commands::save_backup},
    {"open_backup", kTask, kUnlocked, kSmall, kUntouched, commands::open_backup},
    {"unlock_backup", kTask, kUnlocked, kSmall, kUntouched, commands::unlock_backup},
    {"apply_backup", kTask, kUnlocked, kSmall, kWritten, commands::apply_backup},
    {"data_location", kInOrder, kAnyTime, kSmall, kUntouched, commands::data_location},
    {"app_version", kInOrder, kAnyTime, kSmall, kUntouched, commands::app_version},
    {"app_mode", kInOrder, kAnyTime, kSmall, kUntouched, commands::app_mode},
    {"quit_app", kInOrder, kAnyTime, kSmall, kUntouched, commands::quit_app},
    {"check_update", kTask, kAnyTime, kSmall, kUntouched, commands::check_update},
    // A phone may only send records into an unlocked app.
    {"phone_start", kInOrder, kUnlocked, kSmall, kUntouched, commands::phone_start},
    {"phone_stop", kInOrder, kAnyTime, kSmall, kUntouched, commands::phone_stop},
    {"voice_transcribe", kTask, kUnlocked, kRecording, kUntouched, commands::voice_transcribe},
    {"network_status", kTask, kAnyTime, kSmall, kUntouched, commands::network_status},
    {"plugin:opener|open_url", kOnLoop, kAnyTime, kSmall, kUntouched, commands::open_url},
    {"plugin:dialog|save", kOnLoop, kAnyTime, kSmall, kUntouched, commands::save_dialog},
    {"plugin:dialog|open", kOnLoop, kAnyTime, kSmall, kUntouched, commands::open_dialog},
    {"plugin:dialog|message", kOnLoop, kAnyTime, kSmall, kUntouched, commands::message_dialog},
};

const Command* find_command(std::string_view name) {
  for (const auto& command : kCommands) {
    if (command.name.size() == name.size() && command.name == name) return &command;
  }
  return nullptr;
}

// The arguments first, then the unlocked check, then the work: a missing
// argument is named even while the app is locked.
Reply run(const Command& command, Call& call) {
  Work work = OVL_TRY(command.body(call));
  if (command.gate == kUnlocked) {
    auto db = OVL_TRY(call.db());
    OVL_CHECK(require_unlocked(*db));
  }
  return work();
}

// Runs a command and sends its one reply. An exception that escapes a body
// becomes its message; any lock the body held is left marked as failed.
void run_and_reply(const Command& command, shell::Invoke& invoke) {
  Call call(invoke);
  Reply reply = fail("");
  try {
    reply = run(command, call);
  } catch (const std::exception& e) {
    reply = fail(e.what());
  } catch (...) {
    reply = fail("The command " + invoke.name + " failed unexpectedly.");
  }
  if (!reply) {
    invoke.responder.fail(reply.error());
  } else if (!call.answered_later()) {
    invoke.responder.ok(*reply);
  }
}

}  // namespace

bool handle_command(shell::Invoke&& invoke) {
  const Command* command = find_command(invoke.name);
  if (!command) return false;
  if (command->runs == kOnLoop) {
    run_and_reply(*command, invoke);
    return true;
  }
  auto moved = std::make_shared<shell::Invoke>(std::move(invoke));
  shell::AppHandle* app = moved->app;
  auto job = [command, moved] { run_and_reply(*command, *moved); };
  if (command->runs == kInOrder) {
    app->run_in_order(std::move(job));
  } else {
    app->spawn_task(std::move(job));
  }
  return true;
}

std::optional<shell::CommandRules> command_rules(std::string_view name) {
  const Command* command = find_command(name);
  if (!command) return std::nullopt;
  return shell::CommandRules{command->body_limit, command->records == kWritten};
}

}  // namespace ovl
