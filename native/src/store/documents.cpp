/*
 * Names documents, and writes, reads and deletes them as files in the documents folder. A new
 * document's id is built from the clock, a random number and the cleaned name, and doubles as its
 * file name. Reading and deleting take an id from the caller, so document_path checks it before
 * joining it to the folder, which Db looks up afresh on each call. The database connection and its
 * lock are not used here.
 */
#include "store/documents.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>

#include "base/files.h"
#include "base/os_error.h"
#include "base/random.h"

namespace ovl {
namespace {

// A cleaned name over 90 characters is cut to 80 plus at most a dot and 5 more, so 86. Even with
// 20 digits of seconds, 8 of hex and two dashes, an id stays within 120 bytes, under
// kMaxDocumentIdBytes.
constexpr std::size_t kLongName = 90;
constexpr std::size_t kShortenedName = 80;
constexpr std::size_t kLongestKeptExtension = 5;

}  // namespace

bool is_document_id_char(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '.' || c == '_';
}

std::string clean_document_name(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (unsigned char byte : name) {
    if (byte < 0x80) {
      out += is_document_id_char(byte) ? static_cast<char>(byte) : '_';
    } else if ((byte & 0xC0) != 0x80) {
      out += '_';  // the lead byte of a code point; its other bytes add nothing
    }
  }
  return out;
}

std::string stored_document_name(std::string_view name) {
  std::string cleaned = clean_document_name(name);
  // For a name of dots alone the search gives npos, which erases the whole string; the last line
  // then answers "file".
  cleaned.erase(0, cleaned.find_first_not_of('.'));
  if (cleaned.size() > kLongName) {
    const std::size_t dot = cleaned.rfind('.');
    const std::string extension = dot == std::string::npos ? "" : cleaned.substr(dot + 1);
    std::string shortened = cleaned.substr(0, kShortenedName);
    // In a name over 90 characters, an extension this short starts past the cut at 80, so adding
    // it back never doubles it.
    if (!extension.empty() && extension.size() <= kLongestKeptExtension) {
      shortened += "." + extension;
    }
    cleaned = std::move(shortened);
  }
  return cleaned.empty() ? "file" : cleaned;
}

std::string make_document_id(uint64_t seconds, uint32_t random, std::string_view name) {
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", random);
  return std::to_string(seconds) + "-" + hex + "-" + std::string(name);
}

bool is_valid_document_id(std::string_view id) {
  // No slash is allowed in the loop below and no leading dot here, so an id can be neither ".."
  // nor a path into another folder.
  if (id.empty() || id.size() > kMaxDocumentIdBytes || id[0] == '.') return false;
  for (unsigned char c : id) {
    if (!is_document_id_char(c)) return false;
  }
  return true;
}

std::string temporary_document_name(std::string_view id) {
  // "a.pdf" gives "a.part", while "a.part" gives "a.part.part".
  const std::size_t dot = id.rfind('.');
  // An id that already ends in ".part" gets its own temporary name, so the
  // final name never shows a half-written file.
  if (dot == std::string_view::npos || id.substr(dot + 1) == "part") {
    return std::string(id) + ".part";
  }
  return std::string(id.substr(0, dot + 1)) + "part";
}

uint64_t now_unix_seconds() {
  const auto since = std::chrono::system_clock::now().time_since_epoch();
  const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(since).count();
  return seconds > 0 ? static_cast<uint64_t>(seconds) : 0;
}

Result<std::filesystem::path> document_path(Db& db, std::string_view id) {
  if (!is_valid_document_id(id)) return fail("That document name is not valid.");
  return OVL_TRY(db.documents()) / std::string(id);
}

Result<void> store_document_file(const std::filesystem::path& path, std::string_view bytes) {
  auto out = OVL_TRY(files::ReplacingWrite::at(
      path, path.parent_path() / temporary_document_name(path.filename().string())));
  OVL_CHECK(out.write(bytes));
  OVL_CHECK(out.finish());
  return out.commit(files::FolderFlush::kRequired);
}

Result<std::string> store_new_document(Db& db, std::string_view name, std::string_view bytes) {
  if (bytes.size() > kMaxDocumentBytes) return fail("That file is too large (over 100 MB).");
  const auto random = OVL_TRY(random_u32());
  const std::string id = make_document_id(now_unix_seconds(), random, stored_document_name(name));
  OVL_CHECK(store_document_file(OVL_TRY(document_path(db, id)), bytes));
  return id;
}

Result<std::string> read_stored_document(Db& db, std::string_view id) {
  const auto path = OVL_TRY(document_path(db, id));
  // A link is never followed: it could lead to any file of this user's.
  auto fd = files::open_file(path, O_RDONLY | O_NOFOLLOW | O_NONBLOCK);
  // The failed open carries its reason as text, so a link is recognised by comparing with the text
  // for ELOOP.
  if (!fd && fd.error() == os_error_text(ELOOP)) {
    return fail(
        "This document is a link to a file elsewhere, not a document Ovalune stored, so "
        "it was not opened.");
  }
  struct stat info;
  // Asked of the open descriptor, so the file examined is the one read. O_NONBLOCK keeps the open
  // from waiting on a pipe put in the file's place, which S_ISREG then turns away.
  if (!fd || ::fstat(fd->get(), &info) != 0 || !S_ISREG(info.st_mode)) {
    return fail("This document is missing from this computer.");
  }
  auto bytes = files::read_all(fd->get());
  if (!bytes) return fail("This document is missing from this computer.");
  return std::move(*bytes);
}

Result<void> delete_stored_document(Db& db, std::string_view id) {
  const auto path = OVL_TRY(document_path(db, id));
  struct stat info;
  if (::stat(path.c_str(), &info) != 0) return {};  // already gone
  if (::unlink(path.c_str()) != 0) return fail(last_os_error());
  return {};
}

}  // namespace ovl
