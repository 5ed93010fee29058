// What a killed run leaves in the documents folder: the whole documents it
// stored for a change it never saved (an import, a restore being applied) and
// the temporary files of documents it was still writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "store/db.h"

namespace ovl {

struct RemovedDocuments {
  std::size_t count = 0;
  std::uintmax_t bytes = 0;
};

// Whether the name has the form of a stored document's id, or of its
// temporary name: seconds, "-", eight hex digits, "-", a name.
bool is_stored_document_name(std::string_view name);

// Whether the folder holds a whole stored document (not only temporary files).
bool holds_stored_documents(const std::filesystem::path& documents_folder);

// Removes the files of the documents folder whose names have that form and
// that neither a saved row nor a daily snapshot names ("stored:" and the name,
// anywhere in a row's text). While the store holds no rows only temporary
// files go: the database may be new beside an older documents folder. When a
// row or a snapshot cannot be read, nothing goes. Run at start, before any
// command.
RemovedDocuments remove_unnamed_documents(Db& db);

// "2 files, 12.6 MB", for the log.
std::string removal_summary(const RemovedDocuments& removed);

}  // namespace ovl
