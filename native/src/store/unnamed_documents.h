// What a killed run leaves in the documents folder: the whole documents it
// stored for a change it never saved (an import, a restore being applied) and
// the temporary files of documents it was still writing.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "store/db.h"

namespace ovl {

struct SweptDocuments {
  std::size_t removed = 0;
  std::uintmax_t removed_bytes = 0;
  std::size_t set_aside = 0;
  std::uintmax_t set_aside_bytes = 0;
  // The folder in the data folder they were moved to; empty when none were.
  std::string folder;
};

// Whether the name has the form of a stored document's id, or of its
// temporary name: seconds, "-", eight hex digits, "-", a name.
bool is_stored_document_name(std::string_view name);

// Whether the folder holds a whole stored document (not only temporary files).
bool holds_stored_documents(const std::filesystem::path& documents_folder);

// Run at start, before any command, on the documents no saved row and no
// daily snapshot names ("stored:" and the name, anywhere in a row's text):
// - a document stored after the newest save (or in its second) means the records look older
//   than the documents (a lost log, a run killed between storing and saving):
//   then no document is deleted; those no record names are moved together
//   into a folder of their own in the data folder, named for what they are;
// - otherwise one is deleted only when it was stored before the newest daily
//   snapshot taken before this start (`newest_snapshot`, seconds since 1970),
//   and never while `changes_lost`.
// Temporary files go in any case. While the store holds no rows no whole
// document goes; when a row or a snapshot cannot be read, nothing goes.
SweptDocuments sweep_unnamed_documents(Db& db, std::optional<int64_t> newest_snapshot,
                                       bool changes_lost);

// "2 files, 12.6 MB", for the log.
std::string file_summary(std::size_t count, std::uintmax_t bytes);

}  // namespace ovl
