#include "store/state_rows.h"

#include <algorithm>
#include <set>
#include <unordered_map>

#include "base/unicode_text.h"

namespace ovl {
namespace {

constexpr const char* kIncomplete = "refusing to save: incomplete data: ";

std::string quoted(std::string_view key) {
  return "`" + std::string(key) + "`";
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

// Deletes every stored row but those named; each of them must be stored, or
// the page's picture of the saved rows is not what is on disk.
Result<void> delete_all_but(sql::Connection& conn, const std::vector<std::string_view>& keep) {
  std::set<std::string_view> kept(keep.begin(), keep.end());
  std::vector<std::string> gone;
  std::set<std::string, std::less<>> found;
  {
    auto stmt = OVL_TRY(conn.prepare("SELECT key FROM ovl_store"));
    while (OVL_TRY(stmt.step())) {
      std::string key = stmt.column_text(0);
      if (kept.count(key)) {
        found.insert(std::move(key));
      } else {
        gone.push_back(std::move(key));
      }
    }
  }
  for (const auto key : kept) {
    if (!found.count(key)) return fail(kIncomplete + quoted(key) + " in keep is not stored");
  }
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
  const auto is_global = [](std::string_view key) { return key == "global"; };
  if (std::none_of(rows.begin(), rows.end(),
                   [&](const RowView& row) { return is_global(row.key); }) &&
      std::none_of(keep.begin(), keep.end(), is_global)) {
    return fail(kIncomplete + std::string("no row has the key `global`"));
  }
  // What is stored must be what the page holds: one row per key.
  std::unordered_map<std::string_view, std::size_t> sent;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const auto [first, added] = sent.emplace(rows[i].key, i);
    if (!added) {
      return fail("refusing to save: rows[" + std::to_string(first->second) + "] and rows[" +
                  std::to_string(i) + "] have the same key " + quoted(rows[i].key));
    }
  }
  for (const auto key : keep) {
    if (sent.count(key)) {
      return fail("refusing to save: " + quoted(key) + " is both sent in rows and named in keep");
    }
  }
  return {};
}

namespace {

Result<std::vector<StoredRow>> read_rows(sql::Connection& conn) {
  auto stmt = OVL_TRY(conn.prepare("SELECT key, data FROM ovl_store ORDER BY key"));
  std::vector<StoredRow> rows;
  while (OVL_TRY(stmt.step())) {
    auto key = OVL_TRY(column_as_text(stmt, 0, "key"));
    auto data = OVL_TRY(column_as_text(stmt, 1, "data"));
    rows.push_back({std::move(key), std::move(data)});
  }
  return rows;
}

}  // namespace

Result<std::vector<StoredRow>> load_rows(Db& db) {
  auto conn = OVL_TRY(db.conn.lock());
  auto rows = read_rows(*conn);
  // The file may be damaged: the page asks, and the file is checked then.
  if (!rows) db.read_failed = true;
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
