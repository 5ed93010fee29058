/*
 * Takes a backup's content apart while its JSON is still arriving. Bytes given to write() go into
 * the JsonStream, which calls back here for keys, values and pieces of strings; the member that is
 * open decides whether they feed the state figures or a document's file. finish() comes last,
 * once, and moves the collected results out.
 */
#include "backup/content_reader.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "base/base64.h"
#include "base/os_error.h"

namespace ovl::backup {
namespace {

// Wider than any real state (the page's saves are limited alike).
constexpr std::size_t kLongestState = 1'000'000'000;
constexpr std::size_t kLongestCreated = 64 * 1024;

Error bad() {
  return fail(kDoesNotOpen);
}

// Worded apart from bad(), since the trouble here is this computer's drive and not the backup or
// its password.
Error cannot_stage(const std::string& error) {
  return fail("The backup could not be unpacked in Ovalune's temporary folder (" + error +
              "). Make room on this computer's drive and try again.");
}

}  // namespace

Result<void> ContentReader::value_begins(JsonStream& stream, int depth, JsonKind kind) {
  if (depth == 0) {
    if (kind != JsonKind::kObject) return bad();
    return {};
  }
  // A key at depth 1 is only noted in key_member_; it becomes the open member when its value
  // begins, and value_ends closes it again.
  if (depth == 1) member_ = key_member_;
  if (member_ == Member::kState) {
    // The figure reader counts depth from the state itself, so the state's own value, depth 1
    // here, is depth 0 there.
    figures_.value_begins(stream, depth - 1, kind);
  } else if (member_ == Member::kDocs) {
    if (depth == 1 && kind != JsonKind::kObject) return bad();
    if (depth == 2) {
      if (kind != JsonKind::kString) return bad();
      return start_document();
    }
  }
  return {};
}

Result<void> ContentReader::key(JsonStream& stream, int depth, std::string_view key) {
  if (depth == 1) {
    key_member_ = key == "created" ? Member::kCreated
                  : key == "state" ? Member::kState
                  : key == "docs"  ? Member::kDocs
                                   : Member::kOther;
    // A later member of the same name replaces the earlier one.
    if (key_member_ == Member::kCreated) {
      created_.clear();
      stream.capture_next_value(&created_, kLongestCreated);
    } else if (key_member_ == Member::kState) {
      state_.clear();
      has_state_ = true;
      // A fresh reader, so that figures from an earlier state do not mix with those of the one
      // that replaces it.
      figures_ = StateFigureReader();
      stream.capture_next_value(&state_, kLongestState);
    } else if (key_member_ == Member::kDocs) {
      drop_documents();
    }
  } else if (member_ == Member::kState) {
    figures_.key(stream, depth - 1, key);
  } else if (member_ == Member::kDocs && depth == 2) {
    document_id_ = key;
  }
  return {};
}

Result<void> ContentReader::string_piece(std::string_view piece) {
  // A file is open only between start_document and end_document, so strings elsewhere in the
  // content are passed over.
  if (document_.get() >= 0) return decode(piece);
  return {};
}

Result<void> ContentReader::value_ends(int depth, JsonKind kind, std::string_view) {
  if (member_ == Member::kState && depth >= 1) figures_.value_ends(depth - 1, kind);
  if (member_ == Member::kDocs && depth == 2) OVL_CHECK(end_document());
  if (depth == 1) member_ = Member::kOther;
  return {};
}

Result<void> ContentReader::start_document() {
  // Named by a counter, not by the id from the content. The counter is not reset when documents
  // are dropped, so a name is not used twice and O_EXCL does not trip over an earlier file.
  const auto path = folder_ / ("document-" + std::to_string(++staged_));
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (fd < 0) return cannot_stage(last_os_error());
  document_ = files::Fd(fd);
  pending_.clear();
  padded_ = false;
  document_size_ = 0;
  // A later document of the same id replaces the earlier one, in its place.
  if (auto found = document_at_.find(document_id_); found != document_at_.end()) {
    auto& earlier = documents_[found->second];
    std::error_code ec;
    std::filesystem::remove(earlier.path, ec);
    earlier.path = path;
  } else {
    document_at_.emplace(document_id_, documents_.size());
    documents_.push_back({document_id_, path, 0});
  }
  return {};
}

// Base64 arrives in pieces of any length; only whole groups of four are
// decoded, and nothing may follow a padded group.
Result<void> ContentReader::decode(std::string_view base64) {
  if (base64.empty()) return {};
  if (padded_) return bad();
  const auto put = [this](std::string_view groups) -> Result<void> {
    if (padded_) return bad();
    auto bytes = base64::decode(groups);
    if (!bytes) return bad();
    padded_ = groups.back() == '=';
    if (auto wrote = files::write_all(document_.get(), *bytes); !wrote) {
      return cannot_stage(wrote.error());
    }
    document_size_ += bytes->size();
    return {};
  };
  // With "QU" pending, the piece "JDREVGR" first completes "QUJD" (ABC), then "REVG" (DEF) is
  // decoded as a whole group and "R" waits for the next piece.
  if (!pending_.empty()) {
    const std::size_t take = std::min(4 - pending_.size(), base64.size());
    pending_.append(base64.substr(0, take));
    base64.remove_prefix(take);
    if (pending_.size() < 4) return {};
    OVL_CHECK(put(pending_));
    pending_.clear();
  }
  const std::size_t whole = base64.size() / 4 * 4;
  // put looks at the last character, so it must not be given an empty view.
  if (whole > 0) OVL_CHECK(put(base64.substr(0, whole)));
  pending_.assign(base64.substr(whole));
  return {};
}

Result<void> ContentReader::end_document() {
  // Characters left over mean the base64 was not a multiple of four long, or that something
  // followed the padding.
  if (!pending_.empty()) return bad();
  // The drive starts on it now; applying the restore waits for it to be
  // written through, by then mostly done.
  ::sync_file_range(document_.get(), 0, 0, SYNC_FILE_RANGE_WRITE);
  if (auto closed = document_.close(); !closed) return cannot_stage(closed.error());
  documents_[document_at_.at(document_id_)].size = document_size_;
  return {};
}

// The list and its index are emptied together, because document_at_ holds positions in documents_.
// A file that can't be removed is left to the folder's owner.
void ContentReader::drop_documents() {
  std::error_code ec;
  for (const auto& document : documents_) std::filesystem::remove(document.path, ec);
  documents_.clear();
  document_at_.clear();
}

Result<BackupContent> ContentReader::finish() {
  // Asked first, so that a text cut short fails before any of it is handed over.
  OVL_CHECK(stream_.finish());
  BackupContent content;
  if (!created_.empty()) {
    auto created = read_small_json(created_);
    if (!created) return bad();
    content.created = std::move(*created);
  }
  if (has_state_) content.state = std::move(state_);
  content.figures = std::move(figures_.figures);
  content.documents = std::move(documents_);
  return content;
}

}  // namespace ovl::backup
