// What each backup command runs with: the app unlocked, the backup session
// held for the whole run (one backup command at a time), and the run that
// tells its progress and stops when the program ends.
#pragma once

#include <memory>
#include <mutex>

#include "app/command.h"
#include "backup/backup_session.h"
#include "backup/backup_work.h"

namespace ovl::backup {

struct BackupCall {
  std::shared_ptr<Db> db;
  std::shared_ptr<BackupSession> session;
  BackupWork work;
  std::unique_lock<std::mutex> in_use;
};

// Once the command's arguments are read.
Result<BackupCall> start_backup_call(Call& call);

}  // namespace ovl::backup
