#include "backup/restore_backup.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <unordered_map>

#include "backup/backup_cipher.h"
#include "backup/backup_file.h"
#include "backup/backup_header.h"
#include "backup/body_stream.h"
#include "backup/content_reader.h"
#include "backup/gzip_stream.h"
#include "backup/hand_off_sink.h"
#include "backup/stored_refs.h"
#include "base/os_error.h"
#include "base/random.h"
#include "base/unicode_text.h"
#include "store/documents.h"

namespace ovl::backup {
namespace {

constexpr const char* kChooseAgain =
    "The backup to restore is no longer open. Choose the backup file again.";

// The documents a restore has put in the documents folder so far; they go
// again unless the restore keeps them.
class PlacedDocuments {
 public:
  explicit PlacedDocuments(std::filesystem::path folder) : folder_(std::move(folder)) {}
  PlacedDocuments(const PlacedDocuments&) = delete;
  PlacedDocuments& operator=(const PlacedDocuments&) = delete;
  ~PlacedDocuments() {
    if (kept_ || placed_.empty()) return;
    for (const auto& path : placed_) ::unlink(path.c_str());
    (void)files::sync_folder(folder_);
  }
  void add(std::filesystem::path path) { placed_.push_back(std::move(path)); }
  void keep() { kept_ = true; }

 private:
  std::filesystem::path folder_;
  std::vector<std::filesystem::path> placed_;
  bool kept_ = false;
};

// Copies a staged document into place a piece at a time, as a save would:
// under its temporary name until it is whole and on the drive.
Result<void> copy_document(const std::filesystem::path& staged,
                           const std::filesystem::path& target) {
  auto in = OVL_TRY(files::open_file(staged, O_RDONLY));
  auto out = OVL_TRY(files::ReplacingWrite::at(
      target, target.parent_path() / temporary_document_name(target.filename().string())));
  std::string piece(kReadPiece, '\0');
  for (;;) {
    const auto got = OVL_TRY(files::read_up_to(in.get(), piece.data(), piece.size()));
    if (got == 0) break;
    OVL_CHECK(out.write(std::string_view(piece.data(), got)));
  }
  OVL_CHECK(out.finish());
  return out.commit(files::FolderFlush::kRequired);
}

// Moves a staged document into the documents folder under a new id and
// answers the id. The file is on the drive before it gets its name, and no
// name already taken is ever replaced.
Result<std::string> place_document(const StagedDocument& staged,
                                   const std::filesystem::path& folder, PlacedDocuments& placed) {
  {
    auto fd = OVL_TRY(files::open_file(staged.path, O_RDONLY));
    if (::fsync(fd.get()) != 0) return fail(last_os_error());
  }
  const std::string name = stored_document_name(restored_name(staged.old_id));
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string id = make_document_id(now_unix_seconds(), OVL_TRY(random_u32()), name);
    const auto target = folder / id;
    if (::renameat2(AT_FDCWD, staged.path.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) ==
        0) {
      placed.add(target);
      return id;
    }
    if (errno == EEXIST) continue;
    // Another drive (a cache folder elsewhere), or one that cannot refuse to
    // replace: the bytes are copied the way a document is saved.
    if (errno == EXDEV || errno == EINVAL) {
      std::error_code ec;
      if (std::filesystem::exists(target, ec)) continue;
      OVL_CHECK(copy_document(staged.path, target));
      placed.add(target);
      return id;
    }
    return fail(last_os_error());
  }
  return fail("No new name could be found for a restored document.");
}

}  // namespace

Result<std::optional<Json>> open_backup(BackupSession& session, std::string_view chosen) {
  session.clear();
  const std::string path(text::trim_white_space(chosen));
  auto fd = OVL_TRY(open_backup_file(path));
  auto header = read_file_header(fd.get());
  if (!header) return fail(backup_cannot_open(header.error()));
  if (!*header) return std::optional<Json>();
  session.opened = path;
  return std::optional<Json>(std::move((*header)->json));
}

Result<const BackupContent*> unlock_backup(BackupSession& session, std::string_view password,
                                           BackupWork& work) {
  const BackupContent* none = nullptr;
  session.unlocked.reset();
  if (!session.opened) return fail(kChooseAgain);

  // The file is read afresh: what it holds now is what gets restored.
  auto fd = OVL_TRY(open_backup_file(*session.opened));
  auto header = read_file_header(fd.get());
  if (!header) return fail(backup_cannot_open(header.error()));
  if (!*header) return none;
  const auto parameters = body_parameters((*header)->json);
  if (!parameters) return none;
  struct stat info;
  if (::fstat(fd.get(), &info) != 0) return fail(backup_cannot_open(last_os_error()));
  const uint64_t end = static_cast<uint64_t>(info.st_size);
  const uint64_t start = (*header)->body_offset;
  if (end < start + kTagBytes) return none;

  auto key = OVL_TRY(BackupKey::derive(password, parameters->salt, parameters->iterations));
  auto folder = OVL_TRY(files::make_private_folder(OVL_TRY(session.folder()), "restore-"));
  ContentReader reader(folder.path());
  // The documents are unpacked and written on a thread of their own while
  // the next pieces are decrypted and inflated.
  HandOffSink unpacking(reader);
  auto gunzip = OVL_TRY(GunzipSink::start(unpacking));
  auto decrypt = OVL_TRY(GcmDecryptSink::start(key, parameters->iv, *gunzip));
  work.set_total(end - start);

  // Every failure of the content itself is the one "doesn't open"; the
  // drive's and the staging folder's own keep their words.
  auto opened = [&]() -> Result<BackupContent> {
    const auto tag = OVL_TRY(feed_body(fd.get(), start, end, *decrypt, work, backup_cannot_open));
    if (!decrypt->finish(tag)) return fail(kDoesNotOpen);
    OVL_CHECK(gunzip->finish());
    OVL_CHECK(unpacking.finish());
    return reader.finish();
  }();
  if (!opened) {
    if (opened.error() == kDoesNotOpen) return none;
    return fail(opened.error());
  }
  session.unlocked = UnlockedBackup{std::move(folder), std::move(*opened)};
  return &session.unlocked->content;
}

Result<AppliedBackup> apply_backup(BackupSession& session, Db& db, BackupWork& work) {
  // The staged files go whatever happens here.
  auto unlocked = std::move(session.unlocked);
  session.unlocked.reset();
  session.opened.reset();
  if (!unlocked) return fail(kChooseAgain);
  const auto& content = unlocked->content;
  if (!content.state || !content.figures.is_object) {
    return fail("This backup holds no records to put back.");
  }

  const auto folder = OVL_TRY(db.documents());
  uint64_t total = 0;
  for (const auto& staged : content.documents) total += staged.size;
  work.set_total(total);
  PlacedDocuments placed(folder);
  std::unordered_map<std::string, std::string> new_ids;
  AppliedBackup applied;
  for (const auto& staged : content.documents) {
    if (staged.size > kMaxDocumentBytes) return fail("That file is too large (over 100 MB).");
    auto id = OVL_TRY(place_document(staged, folder, placed));
    applied.documents.push_back(id);
    new_ids[staged.old_id] = std::move(id);
    OVL_CHECK(work.advance(staged.size));
  }
  OVL_CHECK(files::sync_folder(folder));
  applied.state = replace_stored_refs(*content.state, new_ids);
  placed.keep();
  return applied;
}

}  // namespace ovl::backup
