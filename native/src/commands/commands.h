// The body of every command the page may send, by area. Each is named once in
// the command table (app/router.cpp), which says how it runs and whether it
// needs the app unlocked; a body only reads its arguments and does its work.
#pragma once

#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "commands/call.h"
#include "store/state_rows.h"

namespace ovl::commands {

// The app lock (lock.cpp).
Result<Work> auth_status(Call& call);
Result<Work> unlock(Call& call);
Result<Work> set_password(Call& call);
Result<Work> lock(Call& call);
Result<Work> reset_password(Call& call);

// The saved state rows (state_rows.cpp).
Result<Work> load_state(Call& call);
Result<Work> save_state(Call& call);
// Accepts each row as {"key":..., "data":...} (other members ignored) or as
// ["key", "data"]; a message names the row and what it holds, as the page
// would ("rows[1] has no `data`").
Result<std::vector<RowView>> decode_rows(const Json& rows);

// The records file that cannot give the records back (records_file.cpp).
Result<Work> records_problem(Call& call);
Result<Work> recover_records(Call& call);

// Stored documents (documents.cpp).
Result<Work> save_document(Call& call);
Result<Work> read_document(Call& call);
Result<Work> delete_document(Call& call);

// Backups (backup.cpp): the whole file from the page, or made and restored
// here as streams.
Result<Work> write_backup(Call& call);
Result<Work> read_backup(Call& call);
Result<Work> make_backup(Call& call);
Result<Work> save_backup(Call& call);
Result<Work> open_backup(Call& call);
Result<Work> unlock_backup(Call& call);
Result<Work> apply_backup(Call& call);

// The program itself (program.cpp).
Result<Work> data_location(Call& call);
Result<Work> app_version(Call& call);
Result<Work> app_mode(Call& call);
Result<Work> quit_app(Call& call);

// The update check (update.cpp).
Result<Work> check_update(Call& call);

// The phone link (phone.cpp).
Result<Work> phone_start(Call& call);
Result<Work> phone_stop(Call& call);

// The voice reader and the network probe (voice.cpp).
Result<Work> voice_transcribe(Call& call);
Result<Work> network_status(Call& call);

// The window's own links and dialogs (window_services.cpp).
Result<Work> open_url(Call& call);
Result<Work> save_dialog(Call& call);
Result<Work> open_dialog(Call& call);
Result<Work> message_dialog(Call& call);

}  // namespace ovl::commands
