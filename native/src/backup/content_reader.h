// Reads a backup's content JSON as it comes out of the decompressor:
// {"app", "created", "state", "docs"}. The state is kept as its JSON text,
// and each document's base64 is decoded as it streams into a file of its
// own in the staging folder (0600 in a 0700 folder). Nothing read here is
// proven until the cipher's tag is checked after the last piece.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "backup/byte_sink.h"
#include "backup/json_stream.h"
#include "backup/state_figures.h"
#include "base/files.h"
#include "base/json.h"

namespace ovl::backup {

struct StagedDocument {
  std::string old_id;
  std::filesystem::path path;
  uint64_t size = 0;
};

struct BackupContent {
  std::optional<Json> created;       // absent when the content has none
  std::optional<std::string> state;  // its JSON text; absent when there is none
  StateFigures figures;
  std::vector<StagedDocument> documents;  // in the order of `docs`
};

class ContentReader final : public ByteSink, private JsonHandler {
 public:
  // The folder is the reader's to fill; its owner removes it.
  explicit ContentReader(std::filesystem::path folder) : folder_(std::move(folder)) {}

  Result<void> write(std::string_view bytes) override { return stream_.write(bytes); }
  // The content once the whole text has come: fails with kDoesNotOpen when
  // it is cut short or is not the content's shape.
  Result<BackupContent> finish();

 private:
  enum class Member : uint8_t { kOther, kCreated, kState, kDocs };

  Result<void> value_begins(JsonStream& stream, int depth, JsonKind kind) override;
  Result<void> key(JsonStream& stream, int depth, std::string_view key) override;
  Result<void> string_piece(std::string_view piece) override;
  Result<void> value_ends(int depth, JsonKind kind, std::string_view raw) override;

  Result<void> start_document();
  Result<void> decode(std::string_view base64);
  Result<void> end_document();
  void drop_documents();

  std::filesystem::path folder_;
  JsonStream stream_{*this};
  Member key_member_ = Member::kOther;
  Member member_ = Member::kOther;  // the member whose value is open
  std::string created_;
  std::string state_;
  bool has_state_ = false;
  StateFigureReader figures_;
  std::vector<StagedDocument> documents_;
  std::unordered_map<std::string, std::size_t> document_at_;
  // The document being read.
  std::string document_id_;
  files::Fd document_;
  std::string pending_;  // base64 characters short of a whole group
  bool padded_ = false;  // its last group came; nothing may follow
  uint64_t document_size_ = 0;
  uint64_t staged_ = 0;  // files named so far
};

}  // namespace ovl::backup
