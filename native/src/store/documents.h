// Stored documents: one plain file per document in `documents/` beside the
// database, named by its id (seconds-8hex-cleanedname).
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"
#include "store/db.h"

namespace ovl {

inline constexpr std::size_t kMaxDocumentBytes = 104'857'600;  // 100 MiB
inline constexpr std::size_t kMaxDocumentIdBytes = 140;

// ASCII letters, digits, "-", "." and "_".
bool is_document_id_char(unsigned char c);
// Every code point outside ASCII letters, digits, "-", "." and "_" becomes one "_".
std::string clean_document_name(std::string_view name);
// The name part of an id: cleaned, no leading dots, at most 90 characters, never empty.
std::string stored_document_name(std::string_view name);
std::string make_document_id(uint64_t seconds, uint32_t random, std::string_view name);
bool is_valid_document_id(std::string_view id);
// The id with its extension replaced by "part" (or ".part" added).
std::string temporary_document_name(std::string_view id);
uint64_t now_unix_seconds();

// The id's file in the documents folder.
Result<std::filesystem::path> document_path(Db& db, std::string_view id);

// Writes the bytes to the temporary file beside `path`, flushes it, renames it
// into place and flushes the folder. On failure the temporary file is gone.
Result<void> store_document_file(const std::filesystem::path& path, std::string_view bytes);

// Stores the bytes under a new id made from the name; answers the id.
Result<std::string> store_new_document(Db& db, std::string_view name, std::string_view bytes);
// The bytes of the document with this id.
Result<std::string> read_stored_document(Db& db, std::string_view id);
// Removes the document with this id; one already gone is no fault.
Result<void> delete_stored_document(Db& db, std::string_view id);

}  // namespace ovl
