/*
 * Finds the quoted stored values of a state by searching its text for the prefix, without parsing
 * the JSON. Listing and replacing share one scan, each_stored_value, which hands over each match's
 * bounds and id from left to right. restored_name stands apart from the scan and works on a single
 * id.
 */
#include "backup/stored_refs.h"

#include <unordered_set>

namespace ovl::backup {
namespace {

constexpr std::string_view kPrefix = "\"stored:";

bool is_id_char(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '_' || c == '-';
}

// Calls found(start, end, id) for each whole value, [start, end) with its quotes.
template <typename Found>
void each_stored_value(std::string_view state, Found found) {
  std::size_t at = state.find(kPrefix);
  while (at != std::string_view::npos) {
    std::size_t end = at + kPrefix.size();
    while (end < state.size() && is_id_char(state[end])) ++end;
    // At least one id character and then a closing quote must follow the prefix, so "stored:" and
    // "stored:a b" are passed over.
    const bool whole = (at == 0 || state[at - 1] != '\\') && end > at + kPrefix.size() &&
                       end < state.size() && state[end] == '"';
    if (whole) {
      found(at, end + 1, state.substr(at + kPrefix.size(), end - at - kPrefix.size()));
      at = state.find(kPrefix, end + 1);
    } else {
      at = state.find(kPrefix, at + 1);
    }
  }
}

}  // namespace

std::vector<std::string> stored_ids(std::string_view state) {
  std::vector<std::string> ids;
  // The views point into the state, which outlives this set, so a repeated id costs no copy.
  std::unordered_set<std::string_view> seen;
  each_stored_value(state, [&](std::size_t, std::size_t, std::string_view id) {
    if (seen.insert(id).second) ids.emplace_back(id);
  });
  return ids;
}

std::string replace_stored_refs(std::string_view state,
                                const std::unordered_map<std::string, std::string>& new_ids) {
  std::string out;
  out.reserve(state.size());
  // Input before this offset is already in the output. An id without a replacement leaves it
  // alone, so its text goes out with the next piece.
  std::size_t copied = 0;
  each_stored_value(state, [&](std::size_t start, std::size_t end, std::string_view id) {
    auto found = new_ids.find(std::string(id));
    if (found == new_ids.end()) return;
    out.append(state.substr(copied, start - copied));
    out += "\"stored:" + found->second + "\"";
    copied = end;
  });
  out.append(state.substr(copied));
  return out;
}

std::string restored_name(std::string_view old_id) {
  std::size_t at = 0;
  while (at < old_id.size() && old_id[at] >= '0' && old_id[at] <= '9') ++at;
  const auto is_hex = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); };
  // Ten covers two dashes and eight hex digits: in "1700000000-0a1b2c3d-scan.pdf" the digits end
  // at 10, the dashes are at 10 and 19, and the name starts at 20.
  if (at == 0 || at + 10 > old_id.size() || old_id[at] != '-' || old_id[at + 9] != '-') {
    return std::string(old_id);
  }
  for (std::size_t i = at + 1; i < at + 9; ++i) {
    if (!is_hex(old_id[i])) return std::string(old_id);
  }
  return std::string(old_id.substr(at + 10));
}

}  // namespace ovl::backup
