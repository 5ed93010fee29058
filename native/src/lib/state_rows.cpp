/*
 * Loads and saves the app's state as key and data text rows. A save decodes the page's rows into
 * views, checks them, and replaces the whole table in one transaction; a load reads the table back
 * in key order. The views point into the call's arguments, which must therefore outlive every use
 * of them. Both commands test the lock flag before they take the connection.
 */
#include "state_rows.h"

#include "lock.h"
#include "unicode_text.h"

namespace ovl {
namespace {

// Returns a view into the Json value, not a copy; it is valid only while that value lives
// unchanged.
Result<std::string_view> row_text(const Json& value) {
  if (!value.is_string()) return fail(invalid_type(value, "a string"));
  return std::string_view(value.get_ref<const std::string&>());
}

// Accepts a row as an object with named members or as an array of key, then data. Both texts are
// required in either form.
Result<RowView> decode_row(const Json& element) {
  RowView row;
  if (element.is_object()) {
    // Members are read in the order they come; only then is a missing one named.
    bool has_key = false, has_data = false;
    for (const auto& [name, value] : element.items()) {
      // Unknown members are skipped, so extra fields in a row do not fail the save.
      if (name != "key" && name != "data") continue;
      auto text = row_text(value);
      if (!text) return std::move(text).take_error();
      (name == "key" ? row.key : row.data) = *text;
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
    // Length and type are checked in turn, so the first problem met is the one named: [5] fails on
    // the type of 5, ["global"] on length 1, and three elements only after the first two proved to
    // be texts.
    if (size == 0) return length_error("struct Row with 2 elements");
    auto key = row_text(element[0]);
    if (!key) return std::move(key).take_error();
    if (size == 1) return length_error("struct Row with 2 elements");
    auto data = row_text(element[1]);
    if (!data) return std::move(data).take_error();
    if (size > 2) return length_error("fewer elements in array");
    return RowView{*key, *data};
  }
  return fail(invalid_type(element, "struct Row"));
}

// A stored value the reply cannot carry as text.
Result<std::string> column_as_text(const sql::Statement& stmt, int col, const char* name) {
  // SQLite does not hold a column to its declared type: a blob stays a blob in a TEXT column.
  if (stmt.column_type(col) != SQLITE_TEXT) {
    return fail("Invalid column type at index: " + std::to_string(col) + ", name: " + name);
  }
  std::string text = stmt.column_text(col);
  // SQLite stores text bytes without checking them, so invalid UTF-8 is caught here instead of
  // reaching the reply.
  if (!text::is_valid_utf8(text)) {
    return fail("Invalid UTF-8 text at index: " + std::to_string(col) + ", name: " + name);
  }
  return text;
}

}  // namespace

Result<std::vector<RowView>> decode_rows(const Json& rows) {
  // The first bad row ends the decoding, so a caller gets either every row or an error.
  if (!rows.is_array()) return fail(invalid_type(rows, "a sequence"));
  std::vector<RowView> decoded;
  decoded.reserve(rows.size());
  for (const Json& element : rows) {
    auto row = decode_row(element);
    if (!row) return std::move(row).take_error();
    decoded.push_back(*row);
  }
  return decoded;
}

Reply load_state(Call& call) {
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  if (auto r = require_unlocked(**db); !r) return std::move(r).take_error();

  auto conn = (*db)->conn.lock();
  if (!conn) return std::move(conn).take_error();
  auto stmt = (*conn)->prepare("SELECT key, data FROM ovl_store ORDER BY key");
  if (!stmt) return std::move(stmt).take_error();
  Json rows = Json::array();
  while (true) {
    auto more = stmt->step();
    if (!more) return std::move(more).take_error();
    if (!*more) break;
    auto key = column_as_text(*stmt, 0, "key");
    if (!key) return std::move(key).take_error();
    auto data = column_as_text(*stmt, 1, "data");
    if (!data) return std::move(data).take_error();
    // One unreadable row fails the whole load. A partial list would be dangerous, as saving it
    // back would delete the rows left out.
    rows.push_back(Json{{"key", std::move(*key)}, {"data", std::move(*data)}});
  }
  return rows;
}

Reply save_state(Call& call) {
  auto db = call.db();
  if (!db) return std::move(db).take_error();
  auto value = call.args().required_value("rows");
  if (!value) return std::move(value).take_error();
  auto rows = decode_rows(**value);
  // Adds the argument's name to the decoding error, which by itself names only the type or field.
  if (!rows) return fail(call.args().error("rows", rows.error()));

  // A save without the shared part would wipe every patient's records.
  bool has_global = false;
  for (const auto& row : *rows) has_global = has_global || row.key == "global";
  if (!has_global) return fail("refusing to save: incomplete data");
  if (auto r = require_unlocked(**db); !r) return std::move(r).take_error();

  auto conn = (*db)->conn.lock();
  if (!conn) return std::move(conn).take_error();
  // Every row is replaced in one transaction; any failure rolls all of it back.
  auto tx = sql::Transaction::begin(**conn, "BEGIN DEFERRED");
  if (!tx) return std::move(tx).take_error();
  // The table becomes exactly what was sent: a stored key missing from the rows is gone after the
  // commit. A key sent twice breaks the primary key on its second insert, and the old rows come
  // back.
  if (auto r = (*conn)->exec("DELETE FROM ovl_store"); !r) return std::move(r).take_error();
  {
    // The inner scope ends the statement before the commit, so it is not still open when the
    // transaction closes.
    auto insert = (*conn)->prepare(
        "INSERT INTO ovl_store (key, data, updated_at) VALUES (?1, ?2, datetime('now'))");
    if (!insert) return std::move(insert).take_error();
    for (const auto& row : *rows) {
      // The texts live in the arguments for the whole save: no copy is needed.
      if (auto r = insert->bind_text_static(1, row.key); !r) return std::move(r).take_error();
      if (auto r = insert->bind_text_static(2, row.data); !r) return std::move(r).take_error();
      if (auto r = insert->step(); !r) return std::move(r).take_error();
      // A stepped statement must be reset before new values can be bound for the next row.
      if (auto r = insert->reset(); !r) return std::move(r).take_error();
    }
  }
  if (auto r = tx->commit(); !r) return std::move(r).take_error();
  return Json(nullptr);
}

}  // namespace ovl
