// The page's saved state rows: `global` and one `household:<id>` per patient,
// each holding JSON text that is stored and returned byte for byte.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/packed_texts.h"
#include "base/result.h"
#include "store/db.h"

namespace ovl {

// One row of a save, pointing into the text it was read from.
struct RowView {
  std::string_view key;
  std::string_view data;
};

// Said of a records file with a saved row whose text is no JSON value: the
// text was damaged on the drive. Quotes nothing of the records.
extern const char kUnreadableRow[];

// Whether every saved row's text reads as JSON, as the page reads it.
Result<bool> all_rows_read(sql::Connection& conn);

// The rows of one save, checked whole: only check_complete_save makes one, so
// that the store writes no save it has not checked.
class CompleteSave {
 public:
  const std::vector<RowView>& rows() const { return rows_; }
  // Stored rows the save leaves as they are.
  const std::vector<std::string_view>& keep() const { return keep_; }

 private:
  friend Result<CompleteSave> check_complete_save(std::vector<RowView> rows,
                                                  std::vector<std::string_view> keep);
  CompleteSave(std::vector<RowView> rows, std::vector<std::string_view> keep)
      : rows_(std::move(rows)), keep_(std::move(keep)) {}
  std::vector<RowView> rows_;
  std::vector<std::string_view> keep_;
};

// A save without the shared `global` row would wipe every patient's records;
// `keep` names stored rows the save leaves as they are. A key sent twice, or
// both sent and kept, is refused too, each in words that name it.
Result<CompleteSave> check_complete_save(std::vector<RowView> rows,
                                         std::vector<std::string_view> keep = {});

// How many bytes to keep before the texts of these rows.
using RoomBefore = std::function<std::size_t(const std::vector<PackedTexts::Entry>&)>;

// Every stored row in key order, its data read straight from the database
// into one buffer after the room `room_before` asks for (what a reply writes
// in front of them), in one read transaction. A key or value that is not
// UTF-8 text fails with its column. A failure, or a row whose text is no JSON
// (returned as it is stored), marks the store for a check for damage
// (Db::read_failed).
Result<PackedTexts> load_rows(Db& db, const RoomBefore& room_before = nullptr);

// Makes the stored rows the save's rows and the stored rows it keeps, left as
// they are, in one transaction: all of it or, on any failure, nothing. A kept
// key that is not stored fails the save.
Result<void> replace_rows(Db& db, const CompleteSave& save);

// After a save has been answered: the write-ahead log copied into the file
// once it is long (copy_long_log), so that the copy is no part of the save.
Result<void> copy_long_log(Db& db);

}  // namespace ovl
