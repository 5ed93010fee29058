// Restoring a backup, streamed: `open_backup` reads the chosen file's header;
// `unlock_backup` decrypts and unpacks the body with the password into the
// session's private folder, and keeps what it holds only once the tag proves
// every byte; `apply_backup` moves its documents into the documents folder
// under new ids and answers the state with its references to them, or takes
// back every document it placed. Each runs with the session's use() held.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup/backup_session.h"
#include "backup/backup_work.h"
#include "base/json.h"
#include "base/result.h"
#include "store/db.h"

namespace ovl::backup {

// The header of the file at the chosen place, which is kept for the unlock;
// nothing when the file is no backup.
Result<std::optional<Json>> open_backup(BackupSession& session, std::string_view chosen);

// The content of the opened file, staged and kept for the apply; nothing when
// the password does not open it (a damaged file alike).
Result<const BackupContent*> unlock_backup(BackupSession& session, std::string_view password,
                                           BackupWork& work);

struct AppliedBackup {
  std::string state;                   // the state's text with the new ids
  std::vector<std::string> documents;  // the new ids, in the content's order
};
Result<AppliedBackup> apply_backup(BackupSession& session, Db& db, BackupWork& work);

}  // namespace ovl::backup
