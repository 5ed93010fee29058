// The per-user folders, found the XDG way.
#pragma once

#include <filesystem>

#include "base/result.h"

namespace ovl {

// $XDG_DATA_HOME/com.quillmere.ovl, or ~/.local/share/com.quillmere.ovl.
Result<std::filesystem::path> roaming_data_dir();
// $XDG_CACHE_HOME/com.quillmere.ovl, or ~/.cache/com.quillmere.ovl.
Result<std::filesystem::path> local_data_dir();

}  // namespace ovl
