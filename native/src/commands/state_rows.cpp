// The saved state's commands: every row back, or the rows replaced, those the
// page names to keep left as they are.
#include "commands/commands.h"
#include "shell/bridge/rows_frame.h"

namespace ovl::commands {
namespace {

Result<std::string_view> row_text(const Json& value) {
  if (!value.is_string()) return fail(invalid_type(value, "a string"));
  return std::string_view(value.get_ref<const std::string&>());
}

Result<RowView> decode_row(const Json& element) {
  RowView row;
  if (element.is_object()) {
    // Members are read in the order they come; only then is a missing one named.
    bool has_key = false, has_data = false;
    for (const auto& [name, value] : element.items()) {
      if (name != "key" && name != "data") continue;
      (name == "key" ? row.key : row.data) = OVL_TRY(row_text(value));
      (name == "key" ? has_key : has_data) = true;
    }
    if (!has_key) return fail("missing field `key`");
    if (!has_data) return fail("missing field `data`");
    return row;
  }
  if (element.is_array()) {
    const std::size_t size = element.size();
    const auto length_error = [size](const char* expected) {
      return fail("invalid length " + std::to_string(size) + ", expected " + expected);
    };
    if (size == 0) return length_error("struct Row with 2 elements");
    const auto key = OVL_TRY(row_text(element[0]));
    if (size == 1) return length_error("struct Row with 2 elements");
    const auto data = OVL_TRY(row_text(element[1]));
    if (size > 2) return length_error("fewer elements in array");
    return RowView{key, data};
  }
  return fail(invalid_type(element, "struct Row"));
}

// The stored rows a save leaves as they are; none when not given.
Result<std::vector<std::string_view>> decode_keep(const Json* keep) {
  std::vector<std::string_view> keys;
  if (!keep) return keys;
  if (!keep->is_array()) return fail(invalid_type(*keep, "a sequence"));
  keys.reserve(keep->size());
  for (const Json& key : *keep) keys.push_back(OVL_TRY(row_text(key)));
  return keys;
}

}  // namespace

Result<std::vector<RowView>> decode_rows(const Json& rows) {
  if (!rows.is_array()) return fail(invalid_type(rows, "a sequence"));
  std::vector<RowView> decoded;
  decoded.reserve(rows.size());
  for (const Json& element : rows) {
    decoded.push_back(OVL_TRY(decode_row(element)));
  }
  return decoded;
}

Result<Work> load_state(Call& call) {
  return Work([&call]() -> Reply {
    auto db = OVL_TRY(call.db());
    // Read straight into the reply, with room for its frame's head.
    call.reply_rows(OVL_TRY(load_rows(*db, shell::rows_frame_room)));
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
  OVL_CHECK(check_complete_save(*rows, *keep));
  // The rows point into the arguments, which live for the whole save.
  return Work([&call, rows = std::move(*rows), keep = std::move(*keep)]() -> Reply {
    auto db = OVL_TRY(call.db());
    OVL_CHECK(replace_rows(*db, rows, keep));
    return Json(nullptr);
  });
}

}  // namespace ovl::commands
