// The database file: opening it with its schema, and its named meta values.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "base/result.h"
#include "store/sqlite.h"

namespace ovl {

extern const char kSchemaBatch[];
inline constexpr const char* kDatabaseFileName = "ovalune.db";

// Opens (creating when missing) ovalune.db in a data folder that exists, and
// prepares it: busy timeout, WAL journal, schema.
Result<sql::Connection> open_database(const std::filesystem::path& data_dir);

Result<std::optional<std::string>> meta_get(sql::Connection& conn, const std::string& key);
Result<void> meta_set(sql::Connection& conn, const std::string& key, const std::string& value);

// The one text of a query that answers one row, such as a count.
Result<std::string> query_text(sql::Connection& conn, const char* sql_text);

}  // namespace ovl
