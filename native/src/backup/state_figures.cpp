/*
 * Counts the profiles and household records in a state's JSON text and keeps the profiles' names,
 * in one pass without building the whole value. The key callback notes which member comes next,
 * value_begins checks its kind and counts by depth, and value_ends adds up and resets. The figures
 * are complete only once the stream has finished without a failure.
 */
#include "backup/state_figures.h"

#include "backup/byte_sink.h"

namespace ovl::backup {
namespace {

// A name longer than this is no name anyone typed.
constexpr std::size_t kLongestName = 1 << 20;

}  // namespace

Json StateFigures::name_values() const {
  Json values = Json::array();
  for (const auto& raw : names) {
    // An entry is JSON text as written, a string's quotes included, so it is parsed here. A
    // profile without a name left an empty text and gives null, which keeps the values in step
    // with `names`.
    auto value = raw.empty() ? Result<Json>(Json(nullptr)) : read_small_json(raw);
    values.push_back(value ? std::move(*value) : Json(nullptr));
  }
  return values;
}

// Profiles are the elements of `profiles` (an array); households the values
// of `householdData`; a later member of the same name replaces an earlier
// one, as JSON.parse has it.
void StateFigureReader::value_begins(JsonStream&, int depth, JsonKind kind) {
  if (depth == 0) {
    figures.is_object = kind == JsonKind::kObject;
  } else if (depth == 1) {
    // A member of the wrong kind counts for nothing: `"profiles":{}` makes member_ kOther, and
    // what lies inside it is skipped.
    const bool list = (key_member_ == Member::kProfiles && kind == JsonKind::kArray) ||
                      (key_member_ == Member::kHouseholds &&
                       (kind == JsonKind::kObject || kind == JsonKind::kArray));
    member_ = list ? key_member_ : Member::kOther;
  } else if (member_ == Member::kOther) {
    return;
  } else if (depth == 2) {
    element_is_object_ = kind == JsonKind::kObject;
    // Added before its keys are read, so a profile with no name, or one that is no object, still
    // counts.
    if (member_ == Member::kProfiles) figures.names.emplace_back();
    household_records_ = 0;
  } else if (depth == 3 && member_ == Member::kHouseholds && records_key_) {
    in_records_ = kind == JsonKind::kArray;
  } else if (depth == 4 && in_records_) {
    // In `{"householdData":{"a":{"records":[{},{}]}}}` the array is at depth 3 and its two
    // elements at depth 4, so this reaches 2.
    ++household_records_;
  }
}

void StateFigureReader::key(JsonStream& stream, int depth, std::string_view key) {
  if (depth == 1) {
    key_member_ = key == "profiles"        ? Member::kProfiles
                  : key == "householdData" ? Member::kHouseholds
                                           : Member::kOther;
    if (key_member_ == Member::kProfiles) figures.names.clear();
    if (key_member_ == Member::kHouseholds) figures.records = 0;
  } else if (depth == 3 && member_ != Member::kOther && element_is_object_) {
    records_key_ = member_ == Member::kHouseholds && key == "records";
    // A repeated key starts again: `[1,2]` and then `[3]` leave 1, added to the total when the
    // household ends.
    if (records_key_) household_records_ = 0;
    if (member_ == Member::kProfiles && key == "name") {
      figures.names.back().clear();
      // The pointer holds because `names` grows only at the next element, after this value has
      // ended.
      stream.capture_next_value(&figures.names.back(), kLongestName);
    }
  }
}

void StateFigureReader::value_ends(int depth, JsonKind) {
  if (depth == 1) {
    member_ = Member::kOther;
  } else if (member_ == Member::kOther) {
    return;
  } else if (depth == 2) {
    if (member_ == Member::kHouseholds) figures.records += household_records_;
    records_key_ = false;
  } else if (depth == 3) {
    in_records_ = false;
  }
}

namespace {

class WholeState final : public JsonHandler {
 public:
  Result<void> value_begins(JsonStream& stream, int depth, JsonKind kind) override {
    reader.value_begins(stream, depth, kind);
    return {};
  }
  Result<void> key(JsonStream& stream, int depth, std::string_view key) override {
    reader.key(stream, depth, key);
    return {};
  }
  Result<void> string_piece(std::string_view) override { return {}; }
  Result<void> value_ends(int depth, JsonKind kind, std::string_view) override {
    reader.value_ends(depth, kind);
    return {};
  }
  StateFigureReader reader;
};

}  // namespace

Result<StateFigures> read_state_figures(std::string_view state) {
  WholeState whole;
  JsonStream stream(whole);
  OVL_CHECK(stream.write(state));
  OVL_CHECK(stream.finish());
  return std::move(whole.reader.figures);
}

}  // namespace ovl::backup
