#include "store/unnamed_documents.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <system_error>
#include <vector>

#include "store/documents.h"
#include "store/snapshots.h"

namespace ovl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kReference = "stored:";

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

// Adds every saved row of the database; false when they cannot all be read.
bool add_rows(sql::Connection& conn, NamedRuns& named, bool& any_row) {
  auto stmt = conn.prepare("SELECT data FROM ovl_store");
  if (!stmt) return false;
  for (;;) {
    const auto row = stmt->step();
    if (!row) return false;
    if (!*row) return true;
    any_row = true;
    named.add(stmt->column_text(0));
  }
}

// Adds the rows of every daily snapshot: a database copied back from one
// finds its documents still there.
bool add_snapshot_rows(const fs::path& data_folder, NamedRuns& named) {
  const auto folder = data_folder / kSnapshotFolderName;
  std::error_code ec;
  if (!fs::exists(folder, ec)) return !ec;
  const auto snapshots = list_snapshots(folder);
  if (!snapshots) return false;
  bool any_row = false;
  for (const auto& path : *snapshots) {
    if (fs::is_directory(path, ec)) continue;
    auto conn = sql::Connection::open(path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX);
    if (!conn || !add_rows(*conn, named, any_row)) return false;
  }
  return true;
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

RemovedDocuments remove_unnamed_documents(Db& db) {
  RemovedDocuments removed;
  std::error_code ec;
  std::vector<fs::path> unnamed;
  for (fs::directory_iterator it(db.folder / kDocumentsFolderName, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (is_stored_document_name(it->path().filename().string()) && it->is_regular_file(ec) &&
        !it->is_symlink(ec)) {
      unnamed.push_back(it->path());
    }
  }
  if (unnamed.empty()) return removed;

  // Whatever cannot be searched is kept: the file may be a record's.
  NamedRuns named;
  bool any_row = false;
  {
    auto conn = db.conn.lock();
    if (!conn || !add_rows(**conn, named, any_row)) return removed;
  }
  std::erase_if(unnamed, [&](const fs::path& path) {
    const std::string name = path.filename().string();
    return named.names(name) || (!any_row && !is_temporary(name));
  });
  if (unnamed.empty() || !add_snapshot_rows(db.folder, named)) return removed;

  for (const auto& path : unnamed) {
    if (named.names(path.filename().string())) continue;
    const auto size = fs::file_size(path, ec);
    if (fs::remove(path, ec) && !ec) {
      ++removed.count;
      removed.bytes += size == static_cast<std::uintmax_t>(-1) ? 0 : size;
    }
  }
  return removed;
}

std::string removal_summary(const RemovedDocuments& removed) {
  char size[32];
  std::snprintf(size, sizeof size, "%.1f MB", static_cast<double>(removed.bytes) / 1e6);
  return std::to_string(removed.count) + (removed.count == 1 ? " file, " : " files, ") + size;
}

}  // namespace ovl
