// Making a backup on the native side, streamed: `make_backup` writes the
// encrypted body into the private folder while the documents are read from
// the drive a piece at a time; `save_backup` puts header and body at the
// place the user chose, proves the copy on the drive and renames it over
// the path.
#pragma once

#include <chrono>
#include <string>

#include "app/command.h"

namespace ovl {

// yyyy-mm-ddThh:mm:ss.sssZ
std::string iso_time_utc(std::chrono::system_clock::time_point when);

// {state: the state's compact JSON text, password, hint} → {created, size,
// patients, documents, missing: [ids]}.
Reply make_backup(Call& call);
// {path} → the path written; a null path lets the made backup go → null.
Reply save_backup(Call& call);

}  // namespace ovl
