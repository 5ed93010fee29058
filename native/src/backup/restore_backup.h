// Restoring a backup on the native side, streamed: `open_backup` reads the
// chosen file's header; `unlock_backup` decrypts and unpacks the body with
// the password into the private folder, and answers what it holds only once
// the tag proves every byte; `apply_backup` moves its documents into the
// documents folder under new ids and answers the state with its references
// to them, or takes back every document it placed.
#pragma once

#include "app/command.h"

namespace ovl {

// {path} → the header object, or null when the file is no backup.
Reply open_backup(Call& call);
// {password} → {created, names, records, documents}, or null when the
// password does not open the backup (a damaged file alike).
Reply unlock_backup(Call& call);
// {} → {state: text, documents: [new ids]}.
Reply apply_backup(Call& call);

}  // namespace ovl
