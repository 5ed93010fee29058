#include "backup/make_backup.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <ctime>

#include "backup/backup_cipher.h"
#include "backup/backup_file.h"
#include "backup/backup_header.h"
#include "backup/body_stream.h"
#include "backup/gzip_stream.h"
#include "backup/state_figures.h"
#include "backup/stored_refs.h"
#include "base/base64.h"
#include "base/os_error.h"
#include "base/random.h"
#include "store/documents.h"

namespace ovl::backup {
namespace {

// Documents are read in whole base64 groups: every piece but the last is a
// multiple of three bytes, so the pieces' base64 joins into the document's.
constexpr std::size_t kDocumentPiece = 3 * 256 * 1024;
constexpr std::size_t kStatePiece = 1 << 20;

std::string cannot_prepare(const std::string& error) {
  return "The backup could not be prepared in Ovalune's temporary folder (" + error +
         "). Make room on this computer's drive and try again.";
}

struct Document {
  std::string id;
  std::filesystem::path path;  // empty when the id names no document
};

struct Packed {
  uint64_t documents = 0;
  std::vector<std::string> missing;
};

// Opens a stored document for reading; nothing when it cannot be read, as
// a missing file, a folder or a link in its place (a link could lead to any
// file of this user's).
std::optional<files::Fd> open_document(const std::filesystem::path& path) {
  if (path.empty()) return std::nullopt;
  auto fd = files::open_file(path, O_RDONLY | O_NONBLOCK | O_NOFOLLOW);
  struct stat info;
  if (!fd || ::fstat(fd->get(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  return std::move(*fd);
}

// The content JSON, {"app","created","state","docs"}, into the compressor:
// the same bytes as the page's JSON.stringify of it. Each document's base64
// goes in as it is read; one that cannot be opened is left out as missing.
Result<Packed> pack_content(ByteSink& out, const std::string& created, std::string_view state,
                            const std::vector<Document>& documents, BackupWork& work) {
  OVL_CHECK(out.write(R"({"app":"Ovalune","created":")" + created + R"(","state":)"));
  for (std::size_t at = 0; at < state.size(); at += kStatePiece) {
    const auto piece = state.substr(at, kStatePiece);
    OVL_CHECK(out.write(piece));
    OVL_CHECK(work.advance(piece.size()));
  }
  OVL_CHECK(out.write(R"(,"docs":{)"));
  Packed packed;
  std::string piece(kDocumentPiece, '\0');
  for (const auto& document : documents) {
    auto fd = open_document(document.path);
    if (!fd) {
      packed.missing.push_back(document.id);
      continue;
    }
    // Ids hold only letters, digits, ".", "_" and "-": nothing to escape.
    OVL_CHECK(out.write((packed.documents > 0 ? ",\"" : "\"") + document.id + "\":\""));
    for (;;) {
      const auto got = files::read_up_to(fd->get(), piece.data(), piece.size());
      if (!got) {
        return fail("The document " + document.id + " could not be read (" + got.error() + ").");
      }
      if (*got > 0) OVL_CHECK(out.write(base64::encode(std::string_view(piece.data(), *got))));
      OVL_CHECK(work.advance(*got));
      if (*got < piece.size()) break;
    }
    OVL_CHECK(out.write("\""));
    ++packed.documents;
  }
  OVL_CHECK(out.write("}}"));
  return packed;
}

uint64_t size_on_drive(const std::filesystem::path& path) {
  struct stat info;
  return !path.empty() && ::stat(path.c_str(), &info) == 0 ? static_cast<uint64_t>(info.st_size)
                                                           : 0;
}

// Reads the file at `path` back from the drive: its header line must be the
// one written and its body must open with the key (the tag checked).
Result<void> prove_on_drive(const std::filesystem::path& path, const MadeBackup& made,
                            BackupWork& work) {
  auto fd = files::open_file(path, O_RDONLY);
  if (!fd) return fail(backup_not_read_back(fd.error()));
  // Flushed pages can be dropped, so the read comes from the drive, not memory.
  ::posix_fadvise(fd->get(), 0, 0, POSIX_FADV_DONTNEED);
  struct stat info;
  if (::fstat(fd->get(), &info) != 0) return fail(backup_not_read_back(last_os_error()));
  if (static_cast<uint64_t>(info.st_size) != made.header.size() + made.body_size) {
    return fail(kBackupMismatch);
  }
  std::string header(made.header.size(), '\0');
  auto got = files::read_up_to(fd->get(), header.data(), header.size());
  if (!got) return fail(backup_not_read_back(got.error()));
  if (header != made.header) return fail(kBackupMismatch);

  DiscardSink nowhere;
  auto decrypt = OVL_TRY(GcmDecryptSink::start(made.key, made.iv, nowhere));
  auto tag =
      feed_body(fd->get(), made.header.size(), info.st_size, *decrypt, work, backup_not_read_back);
  if (!tag) {
    if (tag.error() == kDoesNotOpen) return fail(kBackupMismatch);
    return std::move(tag).take_error();
  }
  if (!decrypt->finish(*tag)) return fail(kBackupMismatch);
  return {};
}

// Header and body in a temporary file beside the target, flushed, proven and
// only then renamed over it: an earlier backup there stays whole whenever
// anything fails.
Result<void> place_backup(const MadeBackup& made, const std::string& target, BackupWork& work) {
  // What a backup stopped on its way to this drive left goes, so that it
  // does not stay on a thumb drive.
  files::remove_abandoned(std::filesystem::path(target).parent_path(), kBackupWorkPrefix);
  auto out = files::ReplacingWrite::beside(target, kBackupWorkPrefix);
  if (!out) return fail(backup_not_saved(out.error()));
  // Copied once and read back once.
  work.set_total(2 * (made.header.size() + made.body_size));
  if (auto r = out->write(made.header); !r) return fail(backup_not_saved(r.error()));
  auto body = files::open_file(made.body.path(), O_RDONLY);
  if (!body) return fail(cannot_prepare(body.error()));
  std::string piece(kReadPiece, '\0');
  for (;;) {
    const auto got = files::read_up_to(body->get(), piece.data(), piece.size());
    if (!got) return fail(cannot_prepare(got.error()));
    if (*got == 0) break;
    if (auto r = out->write(std::string_view(piece.data(), *got)); !r) {
      return fail(backup_not_saved(r.error()));
    }
    OVL_CHECK(work.advance(*got));
  }
  if (auto r = out->finish(); !r) return fail(backup_not_saved(r.error()));
  OVL_CHECK(prove_on_drive(out->temporary(), made, work));
  if (auto r = out->commit(files::FolderFlush::kBestEffort); !r) {
    return fail(backup_not_saved(r.error()));
  }
  return {};
}

// yyyy-mm-ddThh:mm:ss.sssZ
std::string iso_time_utc(std::chrono::system_clock::time_point when) {
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(when.time_since_epoch()).count();
  const std::time_t seconds = static_cast<std::time_t>(ms / 1000);
  std::tm parts{};
  ::gmtime_r(&seconds, &parts);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", parts.tm_year + 1900,
                parts.tm_mon + 1, parts.tm_mday, parts.tm_hour, parts.tm_min, parts.tm_sec,
                static_cast<int>(ms % 1000 + 1000) % 1000);
  return text;
}

}  // namespace

Result<MadeSummary> make_backup(BackupSession& session, Db& db, std::string_view state,
                                std::string_view password, std::string_view hint,
                                BackupWork& work) {
  // A new backup starts afresh: whatever an earlier one left goes.
  session.clear();

  auto figures = read_state_figures(state);
  if (!figures || !figures->is_object) return fail("The backup could not be prepared.");
  const auto created = iso_time_utc(std::chrono::system_clock::now());

  std::vector<Document> documents;
  uint64_t total = state.size();
  auto ids = stored_ids(state);
  // A documents folder that is not the program's own is said so, not read.
  if (!ids.empty()) OVL_CHECK(db.documents());
  for (auto& id : ids) {
    auto path = document_path(db, id);
    documents.push_back({std::move(id), path ? *path : std::filesystem::path()});
    total += size_on_drive(documents.back().path);
  }
  work.set_total(total);

  const auto salt = OVL_TRY(random_bytes(kSaltBytes));
  auto iv = OVL_TRY(random_bytes(kIvBytes));
  auto key = OVL_TRY(BackupKey::derive(password, salt, kBackupIterations));

  const auto folder = OVL_TRY(session.folder());
  auto made_file = files::make_private_file(folder, "made-");
  if (!made_file) return fail(cannot_prepare(made_file.error()));
  auto& [body_path, body_fd] = *made_file;
  FileSink file(body_fd.get(), cannot_prepare);
  auto cipher = OVL_TRY(GcmEncryptSink::start(key, iv, file));
  // Blocks are deflated on every core, and encrypted and written on a
  // thread of their own, while the next pieces of the documents are read.
  auto gzip = OVL_TRY(GzipSink::start(*cipher));
  auto packed = OVL_TRY(pack_content(*gzip, created, state, documents, work));
  OVL_CHECK(gzip->finish());
  OVL_CHECK(cipher->finish());
  if (auto closed = body_fd.close(); !closed) return fail(cannot_prepare(closed.error()));

  HeaderFields header{
      created,         kBackupIterations, salt, iv, std::string(hint), figures->names.size(),
      packed.documents};
  session.made = MadeBackup{std::move(body_path), file.written(), header_line(header),
                            std::move(key), std::move(iv)};
  return MadeSummary{created, session.made->header.size() + session.made->body_size,
                     figures->names.size(), packed.documents, std::move(packed.missing)};
}

Result<std::optional<std::string>> save_backup(BackupSession& session,
                                               const std::optional<std::string>& chosen,
                                               BackupWork& work) {
  auto made = std::move(session.made);
  session.made.reset();
  if (!chosen) return std::optional<std::string>();
  if (!made) return fail("There is no backup waiting to be saved. Make it again.");
  std::string target = OVL_TRY(backup_target(*chosen));
  OVL_CHECK(place_backup(*made, target, work));
  return std::optional<std::string>(std::move(target));
}

}  // namespace ovl::backup
