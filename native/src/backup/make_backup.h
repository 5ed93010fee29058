// Making a backup, streamed: `make_backup` writes the encrypted body into the
// session's private folder while the documents are read from the drive a
// piece at a time; `save_backup` puts header and body at the place the user
// chose, proves the copy on the drive and renames it over the path.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backup/backup_session.h"
#include "backup/backup_work.h"
#include "base/result.h"
#include "store/db.h"

namespace ovl::backup {

// The backup made and waiting for its place, as the page is told of it.
struct MadeSummary {
  std::string created;
  uint64_t size = 0;  // of the whole file: header and body
  std::size_t patients = 0;
  uint64_t documents = 0;
  std::vector<std::string> missing;  // ids named in the state but not readable
};

// The state (its compact JSON text) and every document it names, encrypted
// with the password; whatever the session held before goes. With use() held.
Result<MadeSummary> make_backup(BackupSession& session, Db& db, std::string_view state,
                                std::string_view password, std::string_view hint, BackupWork& work);

// Puts the made backup at the chosen place and answers the path written; no
// place lets the made backup go. It goes whatever happens. With use() held.
Result<std::optional<std::string>> save_backup(BackupSession& session,
                                               const std::optional<std::string>& chosen,
                                               BackupWork& work);

}  // namespace ovl::backup
