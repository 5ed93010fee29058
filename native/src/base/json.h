// The program's JSON value: objects keep their members in the order written,
// as the page's JSON.stringify does.
#pragma once

#include <nlohmann/json.hpp>

namespace ovl {

using Json = nlohmann::ordered_json;

}  // namespace ovl
