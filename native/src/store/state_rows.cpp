#include "store/state_rows.h"

#include <algorithm>

#include "base/unicode_text.h"

namespace ovl {
namespace {

constexpr const char* kIncomplete = "refusing to save: incomplete data";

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

// Deletes every stored row but those named; each of them must be stored, or
// the page's picture of the saved rows is not what is on disk. The names are
// looked up where they lie, sorted: a household may keep a million rows.
Result<void> delete_all_but(sql::Connection& conn, const std::vector<std::string_view>& keep) {
  std::vector<std::string_view> kept(keep);
  std::sort(kept.begin(), kept.end());
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  std::vector<std::string> gone;
  std::size_t found = 0;
  {
    auto stmt = OVL_TRY(conn.prepare("SELECT key FROM ovl_store"));
    while (OVL_TRY(stmt.step())) {
      const std::string_view key = stmt.column_view(0);
      if (std::binary_search(kept.begin(), kept.end(), key)) {
        ++found;
      } else {
        gone.emplace_back(key);
      }
    }
  }
  if (found != kept.size()) return fail(kIncomplete);
  auto remove = OVL_TRY(conn.prepare("DELETE FROM ovl_store WHERE key = ?1"));
  for (const auto& key : gone) {
    OVL_CHECK(remove.bind_text_static(1, key));
    OVL_CHECK(remove.step());
    OVL_CHECK(remove.reset());
  }
  return {};
}

}  // namespace

Result<void> check_complete_save(const std::vector<RowView>& rows,
                                 const std::vector<std::string_view>& keep) {
  for (const auto& row : rows) {
    if (row.key == "global") return {};
  }
  for (const auto key : keep) {
    if (key == "global") return {};
  }
  return fail(kIncomplete);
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

Result<void> replace_rows(Db& db, const std::vector<RowView>& rows,
                          const std::vector<std::string_view>& keep) {
  OVL_CHECK(check_complete_save(rows, keep));
  auto conn = OVL_TRY(db.conn.lock());
  auto tx = OVL_TRY(sql::Transaction::begin(*conn, "BEGIN DEFERRED"));
  if (keep.empty()) {
    OVL_CHECK(conn->exec("DELETE FROM ovl_store"));
  } else {
    OVL_CHECK(delete_all_but(*conn, keep));
  }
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
