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
// Where the copy of a cut log is written before it takes its name.
inline constexpr const char* kCutLogWorkPrefix = ".ovalune-cut-log-";

// The write-ahead log is copied into the file once it holds this many pages
// (4 MiB), and cut back to this size after a larger save.
inline constexpr int kLogPagesBeforeCopy = 1000;
inline constexpr long kLogBytesKept = 4 * 1024 * 1024;
// The pages kept in memory, in KiB: a patient's row of tens of megabytes is
// rewritten without SQLite spilling it to the log before its commit, and its
// old pages are still there to free when it is rewritten again.
inline constexpr int kPageCacheKiB = 32 * 1024;

// Opens (creating when missing) ovalune.db in a data folder that exists, and
// prepares it: busy timeout, WAL journal, schema. What a run that ended
// without closing left in the write-ahead log is copied into the file. A link
// in the file's place is refused.
//
// `log_cut`, when given, tells whether that log held less than the run wrote
// to it (deleted, emptied, cut short or overwritten after the run was
// stopped), as the log's index (ovalune.db-shm) shows: the file then opens
// at an earlier save. The log as it was found is kept beside the file
// (ovalune-cut-log-DATE-TIME.wal) before the file takes what it could read.
Result<sql::Connection> open_database(const std::filesystem::path& data_dir,
                                      bool* log_cut = nullptr);

// Copies the write-ahead log into the file and closes the connection, so that
// ovalune.db alone holds every saved row. Closed in any case; a failed copy
// leaves the log beside the file, where the next start finds it.
Result<void> close_database(sql::Connection& conn);

// Copies the write-ahead log into the file once it holds kLogPagesBeforeCopy
// pages, as SQLite would inside the commit; run after a save has been
// answered. A log that cannot be copied now stays valid and is read through.
Result<void> copy_long_log(sql::Connection& conn);

Result<std::optional<std::string>> meta_get(sql::Connection& conn, const std::string& key);
Result<void> meta_set(sql::Connection& conn, const std::string& key, const std::string& value);

// The one text of a query that answers one row, such as a count.
Result<std::string> query_text(sql::Connection& conn, const char* sql_text);

}  // namespace ovl
