#include "app/startup.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <system_error>

#include "app/router.h"
#include "backup/backup_session.h"
#include "base/os_error.h"
#include "phone/phone_server.h"
#include "shell/application.h"
#include "shell/context.h"
#include "shell/ending.h"
#include "store/database.h"
#include "store/db.h"
#include "store/documents.h"
#include "store/instance_lock.h"
#include "store/records_file.h"
#include "store/snapshots.h"
#include "store/unnamed_documents.h"
#include "voice/voice_reader.h"

namespace ovl {
namespace {

// The store on the records file. A file that proves damaged is kept closed,
// for the page to offer what can replace it; any other failure ends start-up.
Result<std::shared_ptr<Db>> open_records(const std::filesystem::path& data_dir, files::Fd instance,
                                         bool& log_cut) {
  auto conn = open_database(data_dir, &log_cut);
  if (!conn) {
    const auto damaged = is_damaged_database(data_dir / kDatabaseFileName);
    if (!damaged || !*damaged) return std::move(conn).take_error();
    auto db = std::make_shared<Db>(data_dir, sql::Connection(), std::move(instance));
    db->damage_at_open = conn.error();
    return db;
  }
  return std::make_shared<Db>(data_dir, std::move(*conn), std::move(instance));
}

// When the newest daily snapshot was taken, before this start takes one.
std::optional<int64_t> newest_snapshot_taken(const std::filesystem::path& data_dir) {
  const auto folder = snapshot_folder(data_dir);
  if (!folder || !*folder) return std::nullopt;
  const auto listed = list_snapshots(**folder);
  if (!listed) return std::nullopt;
  std::optional<int64_t> newest;
  for (const auto& snapshot : *listed) {
    if (snapshot.taken && (!newest || *snapshot.taken > *newest)) newest = snapshot.taken;
  }
  return newest;
}

void note_lost(const std::filesystem::path& data_dir, bool log_cut, const std::string& folder) {
  if (auto noted = note_changes_lost(data_dir, log_cut, folder); !noted) {
    std::cerr << "the note of lost changes could not be written: " << noted.error() << "\n"
              << std::flush;
  }
}

bool is_lost(const Result<std::optional<RecordsProblem>>& problem) {
  return problem && *problem && (*problem)->kind == RecordsProblem::Kind::kLost;
}

// What the start does on its own with the records: it says when the newest
// changes may be lost, clears what a killed run left, and takes the day's
// snapshot. Nothing here may destroy the last good copy of a record or a
// document: while the records file has a problem, nothing is deleted and no
// snapshot is taken of it.
void look_after_records(Db& db, const std::filesystem::path& data_dir, bool log_cut) {
  const auto newest_snapshot = newest_snapshot_taken(data_dir);
  auto problem = find_records_problem(db);
  // An empty file is said so on its own; a file with records opened at an
  // earlier save than the run wrote.
  if (log_cut && problem && !*problem) {
    note_lost(data_dir, true, "");
    problem = find_records_problem(db);
  }
  // What a killed run stored for a change it never saved; nothing goes while
  // the records cannot be read, or while a records file set aside may name it.
  if (problem && (!*problem || is_lost(problem)) && !has_set_aside_records(data_dir)) {
    const auto swept = sweep_unnamed_documents(db, newest_snapshot, is_lost(problem));
    if (swept.removed > 0) {
      std::cerr << "removed documents that no record names: "
                << file_summary(swept.removed, swept.removed_bytes) << "\n"
                << std::flush;
    }
    if (swept.set_aside > 0) {
      std::cerr << "set aside documents that no record names, stored after the newest save: "
                << file_summary(swept.set_aside, swept.set_aside_bytes) << ", in "
                << (data_dir / swept.folder).string() << "\n"
                << std::flush;
      note_lost(data_dir, false, swept.folder);
      problem = find_records_problem(db);
    }
  }
  if (!problem || *problem) return;
  auto conn = db.conn.lock();
  if (!conn) return;
  if (auto snapshot = take_daily_snapshot(**conn, data_dir); !snapshot) {
    std::cerr << "daily snapshot skipped: " << snapshot.error() << "\n" << std::flush;
  }
}

// Every way out ends here: the records file is closed, so that ovalune.db
// alone holds every saved row.
void close_records(shell::AppHandle& app) {
  auto db = app.states().get<Db>();
  if (!db) return;
  auto conn = db->conn.lock();
  if (!conn) return;
  if (auto closed = close_database(**conn); !closed) {
    std::cerr << "the records file was left open: " << closed.error() << "\n" << std::flush;
  }
}

// After the loop, however it ended: the long commands have stopped by now;
// what a backup made or unpacked and never finished with goes with the
// program, and the records are closed.
[[noreturn]] void finish(shell::Application& app, int code);

}  // namespace

Result<void> open_store(shell::AppHandle& app) {
  const auto data_dir = OVL_TRY(app.app_data_dir());

  std::error_code ec;
  const bool made = std::filesystem::create_directories(data_dir, ec);
  if (ec) return fail(os_error_text(ec));
  // The records are private to this user.
  if (made && ::chmod(data_dir.c_str(), 0700) != 0) return fail(last_os_error());

  // Before the database is touched: a second program must not even snapshot it.
  auto instance = OVL_TRY(lock_data_folder(data_dir));
  remove_recovery_leftovers(data_dir);
  bool log_cut = false;
  auto db = OVL_TRY(open_records(data_dir, std::move(instance), log_cut));
  look_after_records(*db, data_dir, log_cut);
  // Locking closes the phone link too: a paired phone must not send records
  // into a locked app.
  if (auto phone = app.states().get<PhoneServer>()) {
    db->unlocked.when_locked([phone] { return close_link(*phone); });
  }

  // A backup made or unpacked by a run that was killed is gone before any
  // command; locking lets go of an idle one too.
  const auto backups = OVL_TRY(app.app_local_data_dir()) / backup::kBackupFolderName;
  backup::remove_backup_leftovers(backups);
  auto session = std::make_shared<backup::BackupSession>(backups);
  db->unlocked.when_locked([session]() -> Result<void> {
    session->discard_if_idle();
    return {};
  });
  app.states().manage(std::move(session));
  app.states().manage(std::move(db));
  voice::remove_leftover_recordings();
  return {};
}

[[noreturn]] void exit_now(int code) {
  // Nothing else is torn down: a task may still wait on the network or a
  // program, and every save is already committed to the drive. Only the output
  // streams are flushed (a reader may hold standard input's lock).
  std::cout.flush();
  std::fflush(stdout);
  std::fflush(stderr);
  std::_Exit(code);
}

namespace {

void finish(shell::Application& app, int code) {
  if (auto session = app.states().get<backup::BackupSession>()) session->discard_if_idle();
  close_records(app);
  exit_now(code);
}

}  // namespace

void run(std::unique_ptr<shell::Backend> backend) {
  shell::Builder builder;
  builder.manage(std::make_shared<PhoneServer>())
      .setup(open_store)
      .invoke_handler([](shell::Invoke&& invoke) { return handle_command(std::move(invoke)); })
      .command_rules(command_rules);

  auto context = shell::build_context();
  if (!context) {
    std::cerr << "creating the application context failed: " << context.error() << std::endl;
    exit_now(101);
  }
  auto app = builder.build(std::move(*context), std::move(backend));
  // The loop gone from under it (a display that ended): the same closing.
  shell::set_ending([app = app.get()](int code) {
    app->wind_down();
    finish(*app, code);
  });
  const int code = app->run();
  finish(*app, code);
}

}  // namespace ovl
