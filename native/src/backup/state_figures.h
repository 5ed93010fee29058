// What the restore's confirmation says of a backup's records, read from the
// state's events as they stream past: the patients' names and the medical
// records over every household. The same reading checks a state to be backed
// up and counts its patients.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "backup/json_stream.h"
#include "base/json.h"
#include "base/result.h"

namespace ovl::backup {

struct StateFigures {
  bool is_object = false;
  // Each profile's `name` as it was written (JSON text); empty when the
  // profile has none or is no object.
  std::deque<std::string> names;
  uint64_t records = 0;

  // The names as the page shows them: null where there is none.
  Json name_values() const;
};

// Fed the events of one state value; depths are counted from the state's own.
class StateFigureReader {
 public:
  void value_begins(JsonStream& stream, int depth, JsonKind kind);
  void key(JsonStream& stream, int depth, std::string_view key);
  void value_ends(int depth, JsonKind kind);

  StateFigures figures;

 private:
  enum class Member : uint8_t { kOther, kProfiles, kHouseholds };
  Member key_member_ = Member::kOther;
  Member member_ = Member::kOther;  // the member whose list is open, if any
  bool element_is_object_ = false;
  bool records_key_ = false;
  bool in_records_ = false;
  uint64_t household_records_ = 0;
};

// Reads a whole state text: fails with kDoesNotOpen when it is not JSON.
Result<StateFigures> read_state_figures(std::string_view state);

}  // namespace ovl::backup
