#include "store/unnamed_documents.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <time.h>

#include <algorithm>
#include <cerrno>

#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "base/json_reader.h"
#include "base/local_time.h"
#include "store/documents.h"
#include "store/own_folders.h"
#include "store/snapshots.h"

namespace ovl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReference = "stored:";
constexpr std::string_view kSetAsideDocumentsPrefix = "documents-no-record-names-";

// The runs of id characters that follow "stored:" in saved texts. A text
// holds "stored:NAME" exactly when NAME begins one of its runs, so one pass
// over the rows answers for every file.
class NamedRuns {
 public:
  void add(std::string_view text) {
    for (auto at = text.find(kReference); at != std::string_view::npos;
         at = text.find(kReference, at + 1)) {
      const auto start = at + kReference.size();
      auto end = start;
      // No name to look for is longer than an id may be.
      while (end < text.size() && end - start < kMaxDocumentIdBytes &&
             is_document_id_char(static_cast<unsigned char>(text[end]))) {
        ++end;
      }
      if (end > start) runs_.emplace(text.substr(start, end - start));
    }
  }

  bool names(const std::string& name) const {
    const auto it = runs_.lower_bound(name);
    return it != runs_.end() && it->compare(0, name.size(), name) == 0;
  }

 private:
  std::set<std::string, std::less<>> runs_;
};

// Adds every saved row of the database; false when they cannot all be read,
// or one of them is no JSON (a damaged text may hide a name).
bool add_rows(sql::Connection& conn, NamedRuns& named, bool& any_row) {
  auto stmt = conn.prepare("SELECT data FROM ovl_store");
  if (!stmt) return false;
  for (;;) {
    const auto row = stmt->step();
    if (!row) return false;
    if (!*row) return true;
    any_row = true;
    const auto text = stmt->column_view(0);
    if (!is_json_text(text)) return false;
    named.add(text);
  }
}

// Adds the rows of every daily snapshot: a database copied back from one
// finds its documents still there.
bool add_snapshot_rows(const fs::path& data_folder, NamedRuns& named) {
  const auto folder = snapshot_folder(data_folder);
  if (!folder) return false;
  if (!*folder) return true;
  const auto snapshots = list_snapshots(**folder);
  if (!snapshots) return false;
  bool any_row = false;
  for (const auto& snapshot : *snapshots) {
    if (!is_plain_file(snapshot.path)) continue;
    auto conn = sql::Connection::open(
        snapshot.path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW);
    if (!conn || !add_rows(*conn, named, any_row)) return false;
  }
  return true;
}

// When the newest row was saved, in seconds since 1970.
std::optional<int64_t> newest_save(sql::Connection& conn) {
  auto stmt =
      conn.prepare("SELECT CAST(strftime('%s', max(updated_at)) AS INTEGER) FROM ovl_store");
  if (!stmt) return std::nullopt;
  const auto row = stmt->step();
  if (!row || !*row || stmt->column_type(0) == SQLITE_NULL) return std::nullopt;
  return stmt->column_int64(0);
}

// When a document was stored: the seconds its id begins with.
int64_t stored_at(const std::string& name) {
  int64_t seconds = 0;
  for (std::size_t i = 0; i < name.size() && name[i] >= '0' && name[i] <= '9' && i < 18; ++i) {
    seconds = seconds * 10 + (name[i] - '0');
  }
  return seconds;
}

// A new folder for documents set aside, named so that a person sees what
// they are; its name, or empty when it could not be made.
std::string make_set_aside_folder(const fs::path& data_folder) {
  const std::string base = std::string(kSetAsideDocumentsPrefix) + local_stamp();
  for (int n = 1; n < 100; ++n) {
    const std::string name = base + (n > 1 ? "-" + std::to_string(n) : "");
    if (::mkdir((data_folder / name).c_str(), 0700) == 0) return name;
    if (errno != EEXIST) return "";
  }
  return "";
}

bool is_temporary(const std::string& name) {
  return name.size() > 5 && name.compare(name.size() - 5, 5, ".part") == 0;
}

}  // namespace

bool is_stored_document_name(std::string_view name) {
  if (!is_valid_document_id(name)) return false;
  std::size_t at = 0;
  while (at < name.size() && name[at] >= '0' && name[at] <= '9') ++at;
  if (at == 0 || at + 11 > name.size() || name[at] != '-') return false;
  for (std::size_t i = at + 1; i < at + 9; ++i) {
    const char c = name[i];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  }
  return name[at + 9] == '-';
}

bool holds_stored_documents(const fs::path& documents_folder) {
  std::error_code ec;
  for (fs::directory_iterator it(documents_folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (is_stored_document_name(name) && !is_temporary(name) && it->is_regular_file(ec)) {
      return true;
    }
  }
  return false;
}

SweptDocuments sweep_unnamed_documents(Db& db, std::optional<int64_t> newest_snapshot,
                                       bool changes_lost) {
  SweptDocuments swept;
  const auto folder = own_folder(db.folder, kDocumentsFolderName, IfMissing::kLeave);
  if (!folder || !*folder) return swept;
  std::error_code ec;
  std::vector<fs::path> unnamed;
  for (fs::directory_iterator it(**folder, ec), end; !ec && it != end; it.increment(ec)) {
    if (is_stored_document_name(it->path().filename().string()) && is_plain_file(it->path())) {
      unnamed.push_back(it->path());
    }
  }
  if (unnamed.empty()) return swept;

  // Whatever cannot be searched is kept: the file may be a record's.
  NamedRuns named;
  bool any_row = false;
  std::optional<int64_t> saved;
  {
    auto conn = db.conn.lock();
    if (!conn || !(*conn)->is_open() || !add_rows(**conn, named, any_row)) return swept;
    saved = newest_save(**conn);
  }
  std::erase_if(unnamed, [&](const fs::path& path) {
    const std::string name = path.filename().string();
    return named.names(name) || (!any_row && !is_temporary(name));
  });
  if (unnamed.empty() || !add_snapshot_rows(db.folder, named)) return swept;
  std::erase_if(unnamed,
                [&](const fs::path& path) { return named.names(path.filename().string()); });

  std::vector<fs::path> whole;
  for (const auto& path : unnamed) {
    const std::string name = path.filename().string();
    if (!is_temporary(name)) {
      whole.push_back(path);
      continue;
    }
    const auto size = fs::file_size(path, ec);
    if (fs::remove(path, ec) && !ec) {
      ++swept.removed;
      swept.removed_bytes += size == static_cast<std::uintmax_t>(-1) ? 0 : size;
    }
  }
  const bool records_older = std::any_of(whole.begin(), whole.end(), [&](const fs::path& path) {
    // The same second counts: which came first cannot be told.
    return !saved || stored_at(path.filename().string()) >= *saved;
  });
  if (records_older) {
    // Their records may be what was lost: they go where a person finds them.
    if (whole.empty()) return swept;
    swept.folder = make_set_aside_folder(db.folder);
    if (swept.folder.empty()) return swept;
    for (const auto& path : whole) {
      const auto size = fs::file_size(path, ec);
      if (::rename(path.c_str(), (db.folder / swept.folder / path.filename()).c_str()) == 0) {
        ++swept.set_aside;
        swept.set_aside_bytes += size == static_cast<std::uintmax_t>(-1) ? 0 : size;
      }
    }
    return swept;
  }
  if (changes_lost || !newest_snapshot) return swept;
  for (const auto& path : whole) {
    // One stored since the newest snapshot may be named only by what was lost.
    if (stored_at(path.filename().string()) >= *newest_snapshot) continue;
    const auto size = fs::file_size(path, ec);
    if (fs::remove(path, ec) && !ec) {
      ++swept.removed;
      swept.removed_bytes += size == static_cast<std::uintmax_t>(-1) ? 0 : size;
    }
  }
  return swept;
}

std::string file_summary(std::size_t count, std::uintmax_t bytes) {
  char size[32];
  std::snprintf(size, sizeof size, "%.1f MB", static_cast<double>(bytes) / 1e6);
  return std::to_string(count) + (count == 1 ? " file, " : " files, ") + size;
}

}  // namespace ovl
