// The page's saved state rows: `global` and one `household:<id>` per patient,
// each holding JSON text that is stored and returned byte for byte.
#pragma once

#include <string_view>
#include <vector>

#include "app/command.h"

namespace ovl {

// One row of a save, pointing into the command's arguments.
struct RowView {
  std::string_view key;
  std::string_view data;
};

// Accepts each row as {"key":..., "data":...} (other members ignored) or as
// ["key", "data"]; the message is the JSON reader's wording.
Result<std::vector<RowView>> decode_rows(const Json& rows);

Reply load_state(Call& call);
Reply save_state(Call& call);

}  // namespace ovl
