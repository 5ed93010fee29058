// The saved state's commands: every row back, or the rows replaced, those the
// page names to keep left as they are.
#include "commands/commands.h"
#include "shell/bridge/rows_frame.h"

namespace ovl::commands {
namespace {

// What a value is, as the page would say it.
std::string kind_of(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::array:
      return value.empty()       ? std::string("an empty array")
             : value.size() == 1 ? std::string("an array of 1 item")
                                 : "an array of " + std::to_string(value.size()) + " items";
    default:
      return "an object";
  }
}

Result<std::string_view> text_at(const Json& value, const std::string& where) {
  if (!value.is_string()) return fail(where + " must be a string, not " + kind_of(value));
  return std::string_view(value.get_ref<const std::string&>());
}

Result<RowView> decode_row(const Json& element, const std::string& where) {
  RowView row;
  if (element.is_object()) {
    // Members are read in the order they come; only then is a missing one named.
    bool has_key = false, has_data = false;
    for (const auto& [name, value] : element.items()) {
      if (name != "key" && name != "data") continue;
      (name == "key" ? row.key : row.data) = OVL_TRY(text_at(value, where + "." + name));
      (name == "key" ? has_key : has_data) = true;
    }
    if (!has_key) return fail(where + " has no `key`");
    if (!has_data) return fail(where + " has no `data`");
    return row;
  }
  if (element.is_array() && element.size() == 2) {
    return RowView{OVL_TRY(text_at(element[0], where + "[0]")),
                   OVL_TRY(text_at(element[1], where + "[1]"))};
  }
  return fail(where + " must be {key, data} or [key, data], not " + kind_of(element));
}

// The stored rows a save leaves as they are; none when not given.
Result<std::vector<std::string_view>> decode_keep(const Json* keep) {
  std::vector<std::string_view> keys;
  if (!keep) return keys;
  if (!keep->is_array()) return fail("keep must be an array, not " + kind_of(*keep));
  keys.reserve(keep->size());
  for (std::size_t i = 0; i < keep->size(); ++i) {
    keys.push_back(OVL_TRY(text_at((*keep)[i], "keep[" + std::to_string(i) + "]")));
  }
  return keys;
}

}  // namespace

Result<std::vector<RowView>> decode_rows(const Json& rows) {
  if (!rows.is_array()) return fail("rows must be an array, not " + kind_of(rows));
  std::vector<RowView> decoded;
  decoded.reserve(rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    decoded.push_back(OVL_TRY(decode_row(rows[i], "rows[" + std::to_string(i) + "]")));
  }
  return decoded;
}

Result<Work> load_state(Call& call) {
  return Work([&call]() -> Reply {
    auto db = OVL_TRY(call.db());
    // Read straight into the reply, with room for its frame's head.
    call.reply_rows(OVL_TRY(load_rows(*db, shell::reply_frame_room)));
    return Json(nullptr);
  });
}

Result<Work> save_state(Call& call) {
  const Json* value = OVL_TRY(call.args().required_value("rows"));
  auto rows = decode_rows(*value);
  if (!rows) return fail(call.args().error("rows", rows.error()));
  auto keep = decode_keep(OVL_TRY(call.args().optional_value("keep")));
  if (!keep) return fail(call.args().error("keep", keep.error()));
  // Refused before the lock is looked at: the page must never send it.
  auto save = OVL_TRY(check_complete_save(std::move(*rows), std::move(*keep)));
  // The rows point into the arguments, which live for the whole save.
  return Work([&call, save = std::move(save)]() -> Reply {
    auto db = OVL_TRY(call.db());
    OVL_CHECK(replace_rows(*db, save));
    // The page hears that the rows are written before the log is copied into
    // the file; the next command in order waits for the copy. A copy that
    // fails leaves the log valid, copied later or when the program closes.
    call.answer_later().ok(nullptr);
    (void)copy_long_log(*db);
    return Json(nullptr);
  });
}

}  // namespace ovl::commands
