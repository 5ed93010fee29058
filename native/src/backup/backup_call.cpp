/*
 * Gathers a backup command's needs in order, passing on the first failure; the session's lock
 * comes last, so a refused call never holds it.
 */
#include "backup/backup_call.h"

#include "lock/app_lock.h"

namespace ovl::backup {

Result<BackupCall> start_backup_call(Call& call) {
  auto db = OVL_TRY(call.db());
  OVL_CHECK(require_unlocked(*db));
  auto session = OVL_TRY(call.state<BackupSession>("backup"));
  auto work = OVL_TRY(BackupWork::start(call.app()));
  auto in_use = session->use();
  return BackupCall{std::move(db), std::move(session), std::move(work), std::move(in_use)};
}

}  // namespace ovl::backup
