// The per-user folders, found the XDG way.
#pragma once

#include <filesystem>

#include "base/result.h"

namespace ovl {

// $XDG_DATA_HOME/com.quillmere.ovl, or ~/.local/share/com.quillmere.ovl.
Result<std::filesystem::path> roaming_data_dir();
// $XDG_CACHE_HOME/com.quillmere.ovl, or ~/.cache/com.quillmere.ovl.
Result<std::filesystem::path> local_data_dir();
// Where short-lived private files go: $XDG_RUNTIME_DIR/com.quillmere.ovl (a
// folder only this user can enter, cleared at log-out), else local_data_dir().
Result<std::filesystem::path> private_runtime_dir();
// The user's Downloads folder as the desktop names it (GLib's reading of
// user-dirs.dirs), else the home folder; empty when neither is known.
std::filesystem::path downloads_dir();
// The folder of the program's own resources: `resources` beside the running
// executable. Test builds may point it elsewhere with OVL_TEST_RESOURCES.
Result<std::filesystem::path> resource_dir();

}  // namespace ovl
