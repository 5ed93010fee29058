#include "store/state_rows.h"

#include "base/unicode_text.h"

namespace ovl {
namespace {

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

Result<void> check_complete_save(const std::vector<RowView>& rows) {
  for (const auto& row : rows) {
    if (row.key == "global") return {};
  }
  return fail("refusing to save: incomplete data");
}

Result<std::vector<StoredRow>> load_rows(Db& db) {
  auto conn = OVL_TRY(db.conn.lock());
  auto stmt = OVL_TRY(conn->prepare("SELECT key, data FROM ovl_store ORDER BY key"));
  std::vector<StoredRow> rows;
  while (OVL_TRY(stmt.step())) {
    auto key = OVL_TRY(column_as_text(stmt, 0, "key"));
    auto data = OVL_TRY(column_as_text(stmt, 1, "data"));
    rows.push_back({std::move(key), std::move(data)});
  }
  return rows;
}

Result<void> replace_rows(Db& db, const std::vector<RowView>& rows) {
  OVL_CHECK(check_complete_save(rows));
  auto conn = OVL_TRY(db.conn.lock());
  auto tx = OVL_TRY(sql::Transaction::begin(*conn, "BEGIN DEFERRED"));
  OVL_CHECK(conn->exec("DELETE FROM ovl_store"));
  {
    auto insert = OVL_TRY(conn->prepare(
        "INSERT INTO ovl_store (key, data, updated_at) VALUES (?1, ?2, datetime('now'))"));
    for (const auto& row : rows) {
      // The texts outlive the save: no copy is needed.
      OVL_CHECK(insert.bind_text_static(1, row.key));
      OVL_CHECK(insert.bind_text_static(2, row.data));
      OVL_CHECK(insert.step());
      OVL_CHECK(insert.reset());
    }
  }
  return tx.commit();
}

}  // namespace ovl
