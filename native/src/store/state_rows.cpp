/*
 * Reads, checks and replaces the rows of ovl_store. A save passes through check_complete_save,
 * which needs no database, and then replace_rows, which deletes and inserts in one transaction
 * under the connection's lock. load_rows takes the same lock, packs the texts into one buffer and
 * sets read_failed when a row cannot be read or is no JSON. A save holds views, so the text they
 * point into must outlive it.
 */
#include "store/state_rows.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "base/json_reader.h"
#include "base/unicode_text.h"
#include "store/database.h"

namespace ovl {
namespace {

constexpr const char* kIncomplete = "refusing to save: incomplete data: ";

std::string quoted(std::string_view key) {
  return "`" + std::string(key) + "`";
}

// A stored value the reply cannot carry as text, by its column in
// "SELECT key, data".
std::string not_text(int col, const char* name) {
  return "Invalid column type at index: " + std::to_string(col) + ", name: " + name;
}
std::string not_utf8(int col, const char* name) {
  return "Invalid UTF-8 text at index: " + std::to_string(col) + ", name: " + name;
}

// Deletes every stored row but those named; each of them must be stored, or
// the page's picture of the saved rows is not what is on disk. The names are
// looked up where they lie, sorted: a household may keep a million rows.
Result<void> delete_all_but(sql::Connection& conn, const std::vector<std::string_view>& keep) {
  std::vector<std::string_view> kept(keep);
  std::sort(kept.begin(), kept.end());
  // lower_bound finds just the first of equal names. With b, a, b kept, the sorted list is a, b,
  // b, and the last b would never be marked found and would fail the save.
  kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
  std::vector<std::string> gone;
  std::vector<bool> found(kept.size(), false);
  {
    // The doomed keys are gathered first and the SELECT is closed before the first DELETE, so no
    // row goes while the table is being walked.
    auto stmt = OVL_TRY(conn.prepare("SELECT key FROM ovl_store"));
    while (OVL_TRY(stmt.step())) {
      const std::string_view key = stmt.column_view(0);
      const auto at = std::lower_bound(kept.begin(), kept.end(), key);
      if (at != kept.end() && *at == key) {
        found[static_cast<std::size_t>(at - kept.begin())] = true;
      } else {
        // Copied, because the view dies at the next step.
        gone.emplace_back(key);
      }
    }
  }
  // Checked before the first delete, and a failure here makes the caller's transaction roll back.
  for (std::size_t i = 0; i < kept.size(); ++i) {
    if (!found[i]) return fail(kIncomplete + quoted(kept[i]) + " in keep is not stored");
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

Result<CompleteSave> check_complete_save(std::vector<RowView> rows,
                                         std::vector<std::string_view> keep) {
  const auto is_global = [](std::string_view key) { return key == "global"; };
  // Either place will do: `global` may be sent anew or kept as stored.
  if (std::none_of(rows.begin(), rows.end(),
                   [&](const RowView& row) { return is_global(row.key); }) &&
      std::none_of(keep.begin(), keep.end(), is_global)) {
    return fail(kIncomplete + std::string("no row has the key `global`"));
  }
  // What is stored must be what the page holds: one row per key.
  std::unordered_map<std::string_view, std::size_t> sent;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // emplace leaves an earlier entry alone, so a repeat yields the index of the first: equal keys
    // at 0 and 2 are reported as rows[0] and rows[2].
    const auto [first, added] = sent.emplace(rows[i].key, i);
    if (!added) {
      return fail("refusing to save: rows[" + std::to_string(first->second) + "] and rows[" +
                  std::to_string(i) + "] have the same key " + quoted(rows[i].key));
    }
  }
  // A name given twice in keep is no error here; delete_all_but folds the repeats.
  for (const auto key : keep) {
    if (sent.count(key)) {
      return fail("refusing to save: " + quoted(key) + " is both sent in rows and named in keep");
    }
  }
  return CompleteSave(std::move(rows), std::move(keep));
}

namespace {

// Goes over the rows three times, for keys and types, then sizes, then texts, so that the buffer
// is made once at its full length. Entries and rowids share their index throughout.
Result<PackedTexts> read_rows(sql::Connection& conn, const RoomBefore& room_before) {
  // One read transaction: the sizes and the texts are of the same rows.
  auto tx = OVL_TRY(sql::Transaction::begin(conn, "BEGIN DEFERRED"));
  PackedTexts packed;
  std::vector<long long> rowids;
  {
    // The type is in a row's header: no value is read yet.
    auto stmt =
        OVL_TRY(conn.prepare("SELECT rowid, key, typeof(data) FROM ovl_store ORDER BY key"));
    while (OVL_TRY(stmt.step())) {
      // Column 1 here is column 0 of "SELECT key, data", the numbering the messages use.
      if (stmt.column_type(1) != SQLITE_TEXT) return fail(not_text(0, "key"));
      std::string key = stmt.column_text(1);
      if (!text::is_valid_utf8(key)) return fail(not_utf8(0, "key"));
      if (stmt.column_text(2) != "text") return fail(not_text(1, "data"));
      rowids.push_back(stmt.column_int64(0));
      packed.entries.push_back({std::move(key), 0});
    }
  }
  std::optional<sql::Blob> blob;
  const auto open_at = [&](long long rowid) -> Result<void> {
    // One blob handle is moved from row to row; it is opened just for the first.
    if (blob) return blob->reopen(rowid);
    blob = OVL_TRY(sql::Blob::open(conn, "ovl_store", "data", rowid));
    return {};
  };
  std::size_t total = 0;
  for (std::size_t i = 0; i < rowids.size(); ++i) {
    OVL_CHECK(open_at(rowids[i]));
    packed.entries[i].bytes = blob->size();
    total += blob->size();
  }
  // Called once the sizes are filled in, since the room may depend on them.
  packed.room = room_before ? room_before(packed.entries) : 0;
  // With a room of 10 and texts of 3 and 5 bytes the buffer holds 18, and the texts start at 10
  // and 13.
  packed.buffer.resize(packed.room + total);
  std::size_t at = packed.room;
  for (std::size_t i = 0; i < rowids.size(); ++i) {
    OVL_CHECK(open_at(rowids[i]));
    // read writes as many bytes as the blob has now, so a longer value than was measured would run
    // past its place in the buffer.
    if (blob->size() != packed.entries[i].bytes) return fail("The stored rows changed while read.");
    OVL_CHECK(blob->read(packed.buffer.data() + at));
    // Each text is checked alone: a character split between two neighbours would pass if they were
    // checked together.
    if (!text::is_valid_utf8(std::string_view(packed.buffer).substr(at, packed.entries[i].bytes))) {
      return fail(not_utf8(1, "data"));
    }
    at += packed.entries[i].bytes;
  }
  // An open blob counts as an unfinished read and would keep the read transaction alive past the
  // commit.
  blob.reset();
  OVL_CHECK(tx.commit());
  return packed;
}

}  // namespace

const char kUnreadableRow[] =
    "A saved record could not be read: its text in the records file is damaged.";

Result<bool> all_rows_read(sql::Connection& conn) {
  // An empty table gives true. A value that is no text or no JSON gives false, while a failing
  // query comes back as an error, so callers must tell the two apart.
  auto stmt = OVL_TRY(conn.prepare("SELECT data FROM ovl_store"));
  while (OVL_TRY(stmt.step())) {
    if (stmt.column_type(0) != SQLITE_TEXT || !is_json_text(stmt.column_view(0))) return false;
  }
  return true;
}

Result<PackedTexts> load_rows(Db& db, const RoomBefore& room_before) {
  auto conn = OVL_TRY(db.conn.lock());
  auto rows = read_rows(*conn, room_before);
  // The file may be damaged: the page asks, and the file is checked then.
  if (!rows) {
    db.read_failed = true;
    return rows;
  }
  // Retraces the offsets read_rows used. One bad text is enough to set the flag, and the rows are
  // returned all the same.
  std::size_t at = rows->room;
  for (const auto& entry : rows->entries) {
    if (!is_json_text(std::string_view(rows->buffer).substr(at, entry.bytes))) {
      db.read_failed = true;
      break;
    }
    at += entry.bytes;
  }
  return rows;
}

Result<void> replace_rows(Db& db, const CompleteSave& save) {
  const auto& rows = save.rows();
  const auto& keep = save.keep();
  auto conn = OVL_TRY(db.conn.lock());
  // Declared after the lock, so on an early return the rollback runs before the lock is released.
  auto tx = OVL_TRY(sql::Transaction::begin(*conn, "BEGIN DEFERRED"));
  if (keep.empty()) {
    // With nothing kept, check_complete_save has made sure that `global` is among the rows
    // inserted below.
    OVL_CHECK(conn->exec("DELETE FROM ovl_store"));
  } else {
    OVL_CHECK(delete_all_but(*conn, keep));
  }
  {
    // A plain INSERT is enough: the check refused keys sent twice or also kept, and all other rows
    // are gone by now. The statement is finalized before the commit.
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

Result<void> copy_long_log(Db& db) {
  auto conn = OVL_TRY(db.conn.lock());
  return copy_long_log(*conn);
}

}  // namespace ovl
