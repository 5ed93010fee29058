// The page's saved state rows: `global` and one `household:<id>` per patient,
// each holding JSON text that is stored and returned byte for byte.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"
#include "store/db.h"

namespace ovl {

// One row of a save, pointing into the text it was read from.
struct RowView {
  std::string_view key;
  std::string_view data;
};

// One stored row as read back.
struct StoredRow {
  std::string key;
  std::string data;
};

// A save without the shared `global` row would wipe every patient's records;
// `keep` names stored rows the save leaves as they are. A key sent twice, or
// both sent and kept, is refused too, each in words that name it.
Result<void> check_complete_save(const std::vector<RowView>& rows,
                                 const std::vector<std::string_view>& keep = {});

// Every stored row in key order; a value that is not text fails with its
// column. A failure marks the store for a check for damage (Db::read_failed).
Result<std::vector<StoredRow>> load_rows(Db& db);

// Makes the stored rows `rows` and the stored rows named in `keep`, left as
// they are, in one transaction: all of it or, on any failure, nothing. A kept
// key that is not stored fails the save.
Result<void> replace_rows(Db& db, const std::vector<RowView>& rows,
                          const std::vector<std::string_view>& keep = {});

}  // namespace ovl
