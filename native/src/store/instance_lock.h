// One program per data folder: two programs saving the whole model in turn
// would each overwrite the other's records.
#pragma once

#include <filesystem>

#include "base/files.h"
#include "base/result.h"

namespace ovl {

inline constexpr const char* kInstanceLockFileName = "ovalune.lock";
inline constexpr const char* kAlreadyOpen = "Ovalune is already open.";

// Takes the data folder's lock file for as long as the descriptor lives. The
// system lets go of it when the process ends in any way, so a crash never
// leaves the folder locked. Fails with kAlreadyOpen while another program has it.
Result<files::Fd> lock_data_folder(const std::filesystem::path& data_dir);

}  // namespace ovl
