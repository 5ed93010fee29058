// The documents a record state names: every whole JSON text value "stored:ID"
// (ID of letters, digits, ".", "_" and "-"). An escaped quote before one
// means it sits inside a longer text, which names no document.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace ovl::backup {

// Each id once, in order of first appearance.
std::vector<std::string> stored_ids(std::string_view state);

// Every whole "stored:OLD" value whose OLD is in the map becomes "stored:NEW".
std::string replace_stored_refs(std::string_view state,
                                const std::unordered_map<std::string, std::string>& new_ids);

// A stored document's id without its time and random parts: the file-name
// part ("1700000000-0a1b2c3d-scan.pdf" gives "scan.pdf"); any other id whole.
std::string restored_name(std::string_view old_id);

}  // namespace ovl::backup
