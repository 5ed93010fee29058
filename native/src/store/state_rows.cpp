#include "store/state_rows.h"

#include "base/unicode_text.h"
#include "lock/app_lock.h"

namespace ovl {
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

// A stored value the reply cannot carry as text.
Result<std::string> column_as_text(const sql::Statement& stmt, int col, const char* name) {
  if (stmt.column_type(col) != SQLITE_TEXT) {
    return fail("Invalid column type at index: " + std::to_string(col) + ", name: " + name);
  }
  std::string text = stmt.column_text(col);
  if (!text::is_valid_utf8(text)) {
    return fail("Invalid UTF-8 text at index: " + std::to_string(col) + ", name: " + name);
  }
  return text;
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

Reply load_state(Call& call) {
  auto db = OVL_TRY(call.db());
  OVL_CHECK(require_unlocked(*db));

  auto conn = OVL_TRY(db->conn.lock());
  auto stmt = OVL_TRY(conn->prepare("SELECT key, data FROM ovl_store ORDER BY key"));
  Json rows = Json::array();
  while (OVL_TRY(stmt.step())) {
    auto key = OVL_TRY(column_as_text(stmt, 0, "key"));
    auto data = OVL_TRY(column_as_text(stmt, 1, "data"));
    rows.push_back(Json{{"key", std::move(key)}, {"data", std::move(data)}});
  }
  return rows;
}

Reply save_state(Call& call) {
  auto db = OVL_TRY(call.db());
  const Json* value = OVL_TRY(call.args().required_value("rows"));
  auto rows = decode_rows(*value);
  if (!rows) return fail(call.args().error("rows", rows.error()));

  // A save without the shared part would wipe every patient's records.
  bool has_global = false;
  for (const auto& row : *rows) has_global = has_global || row.key == "global";
  if (!has_global) return fail("refusing to save: incomplete data");
  OVL_CHECK(require_unlocked(*db));

  auto conn = OVL_TRY(db->conn.lock());
  // Every row is replaced in one transaction; any failure rolls all of it back.
  auto tx = OVL_TRY(sql::Transaction::begin(*conn, "BEGIN DEFERRED"));
  OVL_CHECK(conn->exec("DELETE FROM ovl_store"));
  {
    auto insert = OVL_TRY(conn->prepare(
        "INSERT INTO ovl_store (key, data, updated_at) VALUES (?1, ?2, datetime('now'))"));
    for (const auto& row : *rows) {
      // The texts live in the arguments for the whole save: no copy is needed.
      OVL_CHECK(insert.bind_text_static(1, row.key));
      OVL_CHECK(insert.bind_text_static(2, row.data));
      OVL_CHECK(insert.step());
      OVL_CHECK(insert.reset());
    }
  }
  OVL_CHECK(tx.commit());
  return Json(nullptr);
}

}  // namespace ovl
