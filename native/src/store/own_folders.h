// The data folder's own sub-folders (documents, daily-snapshots): records are
// read and written only in folders the program made there, never through a
// link that leads somewhere else.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

#include "base/result.h"

namespace ovl {

enum class IfMissing { kMake, kLeave };

// The folder `name` in the data folder. Missing: made (this user's alone) or,
// with kLeave, none. A link or anything but a folder in its place fails in
// words that say so; nothing is made then.
Result<std::optional<std::filesystem::path>> own_folder(const std::filesystem::path& data_dir,
                                                        std::string_view name, IfMissing missing);

// Whether `path` is a plain file itself, not a link to one.
bool is_plain_file(const std::filesystem::path& path);

}  // namespace ovl
