#include "store/records_file.h"

#include <stdio.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/files.h"
#include "base/local_time.h"
#include "base/os_error.h"
#include "store/database.h"
#include "store/own_folders.h"
#include "store/snapshots.h"
#include "store/state_rows.h"
#include "store/unnamed_documents.h"

namespace ovl {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kDamagedPrefix = "ovalune-damaged-";
constexpr std::string_view kUnreadPrefix = "ovalune-unread-";
constexpr std::string_view kLostPrefix = "ovalune-changes-lost-";
// SQLite's side files of a database in WAL mode: they belong to the file and
// go aside with it (a log beside another file would be read into that one).
constexpr const char* kSideFiles[] = {"", "-wal", "-shm"};
// Where a daily snapshot is copied before it takes the file's place.
constexpr const char* kIncomingName = ".ovalune-incoming.db";
// Says, to the program and to a person who finds it, that the newest changes
// may be lost; it goes once the user has answered.
constexpr const char* kChangesLostNote = "ovalune-changes-may-be-lost.txt";
constexpr const char* kNoteWorkPrefix = ".ovalune-note-";
constexpr std::string_view kLogLine = "log: ";
constexpr std::string_view kDocumentsLine = "documents: ";

constexpr const char* kNothingChanged = " Nothing was changed.";

// False when SQLite finds the file damaged or no database at all; an error
// when it cannot tell.
Result<bool> passes_integrity_check(sql::Connection& conn) {
  auto stmt = conn.prepare("PRAGMA integrity_check(1)");
  if (!stmt) {
    if (conn.last_failure_was_damage()) return false;
    return std::move(stmt).take_error();
  }
  auto row = stmt->step();
  if (!row) {
    if (conn.last_failure_was_damage()) return false;
    return std::move(row).take_error();
  }
  return *row && stmt->column_text(0) == "ok";
}

Result<bool> holds_rows(sql::Connection& conn) {
  auto stmt = OVL_TRY(conn.prepare("SELECT EXISTS (SELECT 1 FROM ovl_store)"));
  OVL_CHECK(stmt.step());
  return stmt.column_int64(0) == 1;
}

// A snapshot that can take the records file's place: a file of its own (no
// link), whole, with rows that all read.
bool is_sound_copy(const fs::path& path) {
  if (!is_plain_file(path)) return false;
  auto conn = sql::Connection::open(
      path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW);
  if (!conn) return false;
  const auto sound = passes_integrity_check(*conn);
  if (!sound || !*sound) return false;
  const auto rows = holds_rows(*conn);
  if (!rows || !*rows) return false;
  const auto read = all_rows_read(*conn);
  return read && *read;
}

// The snapshots of the data folder, oldest first; none when they cannot be
// listed (no folder, or a link in its place).
std::vector<Snapshot> snapshots_of(const fs::path& data_dir) {
  const auto folder = snapshot_folder(data_dir);
  if (!folder || !*folder) return {};
  auto listed = list_snapshots(**folder);
  return listed ? std::move(*listed) : std::vector<Snapshot>();
}

// What the note of lost changes says, when there is one.
std::optional<RecordsProblem> noted_changes_lost(const fs::path& data_dir) {
  const fs::path note = data_dir / kChangesLostNote;
  if (!is_plain_file(note)) return std::nullopt;
  RecordsProblem lost{RecordsProblem::Kind::kLost, ""};
  const auto text = files::read_file(note);
  if (!text) return lost;
  std::string_view rest = *text;
  while (!rest.empty()) {
    const auto end = rest.find('\n');
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
    if (line.starts_with(kLogLine)) lost.log_cut = true;
    if (line.starts_with(kDocumentsLine)) {
      lost.documents_set_aside.emplace_back(line.substr(kDocumentsLine.size()));
    }
  }
  return lost;
}

}  // namespace

std::optional<DailyCopy> newest_whole_snapshot(const fs::path& data_dir) {
  auto snapshots = snapshots_of(data_dir);
  for (auto it = snapshots.rbegin(); it != snapshots.rend(); ++it) {
    if (it->taken && is_sound_copy(it->path)) return DailyCopy{it->name, *it->taken};
  }
  return std::nullopt;
}

namespace {

RecordsProblem damaged(std::string detail) {
  return RecordsProblem{RecordsProblem::Kind::kDamaged, std::move(detail)};
}

// The problem, if any, with `conn` held.
Result<std::optional<RecordsProblem>> problem_with(Db& db, sql::Connection& conn) {
  using Found = std::optional<RecordsProblem>;
  if (!db.damage_at_open.empty()) return Found(damaged(db.damage_at_open));
  if (db.read_failed) {
    if (!OVL_TRY(passes_integrity_check(conn)))
      return Found(damaged(sqlite3_errstr(SQLITE_CORRUPT)));
    const auto read = all_rows_read(conn);
    if (!read && conn.last_failure_was_damage()) return Found(damaged(read.error()));
    if (!OVL_TRY(read)) return Found(damaged(kUnreadableRow));
  }
  const auto rows = holds_rows(conn);
  if (!rows) {
    if (conn.last_failure_was_damage()) return Found(damaged(rows.error()));
    return fail(rows.error());
  }
  if (!*rows && holds_earlier_records(db.folder)) {
    RecordsProblem unread{RecordsProblem::Kind::kUnread, ""};
    unread.copies_here = !snapshots_of(db.folder).empty();
    return Found(std::move(unread));
  }
  if (auto lost = noted_changes_lost(db.folder)) return Found(std::move(*lost));
  return Found();
}

// The files of the records file moved aside together, and moved back when
// what follows fails.
class SetAside {
 public:
  static Result<SetAside> move(const fs::path& file, std::string_view prefix) {
    const fs::path folder = file.parent_path();
    const std::string stamp = local_stamp();
    fs::path target;
    for (int n = 1;; ++n) {
      target =
          folder / (std::string(prefix) + stamp + (n > 1 ? "-" + std::to_string(n) : "") + ".db");
      const bool taken = std::any_of(std::begin(kSideFiles), std::end(kSideFiles), [&](auto side) {
        std::error_code ec;
        return fs::exists(fs::symlink_status(target.string() + side, ec));
      });
      if (!taken) break;
    }
    SetAside aside;
    for (const char* side : kSideFiles) {
      const fs::path from = file.string() + side;
      std::error_code ec;
      if (!fs::exists(fs::symlink_status(from, ec))) continue;
      const fs::path to = target.string() + side;
      if (::rename(from.c_str(), to.c_str()) != 0) {
        auto error = fail(last_os_error());
        aside.undo();
        return error;
      }
      aside.moved_.emplace_back(from, to);
    }
    return aside;
  }

  void undo() {
    for (auto it = moved_.rbegin(); it != moved_.rend(); ++it) {
      ::rename(it->second.c_str(), it->first.c_str());
    }
    moved_.clear();
  }

 private:
  std::vector<std::pair<fs::path, fs::path>> moved_;
};

void remove_database_files(const fs::path& file) {
  std::error_code ec;
  for (const char* side : kSideFiles) fs::remove(file.string() + side, ec);
}

}  // namespace

Result<bool> is_damaged_database(const fs::path& path) {
  auto conn =
      OVL_TRY(sql::Connection::open(path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX));
  return !OVL_TRY(passes_integrity_check(conn));
}

bool holds_earlier_records(const fs::path& data_dir) {
  if (!snapshots_of(data_dir).empty()) return true;
  const auto documents = own_folder(data_dir, kDocumentsFolderName, IfMissing::kLeave);
  return documents && *documents && holds_stored_documents(**documents);
}

bool has_set_aside_records(const fs::path& data_dir) {
  std::error_code ec;
  for (fs::directory_iterator it(data_dir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if ((name.starts_with(kDamagedPrefix) || name.starts_with(kUnreadPrefix) ||
         name.starts_with(kLostPrefix)) &&
        name.ends_with(".db")) {
      return true;
    }
  }
  return false;
}

Result<void> note_changes_lost(const fs::path& data_dir, bool log_cut,
                               const std::string& documents_folder) {
  const fs::path note = data_dir / kChangesLostNote;
  std::string text;
  if (auto before = files::read_file(note)) {
    text = std::move(*before);
  } else {
    text =
        "Ovalune found at a start that the newest changes to the records may be lost. It "
        "says so before the password is asked, until you answer there.\n";
  }
  if (log_cut) {
    text += std::string(kLogLine) + local_stamp() +
            ": the log of the newest changes (ovalune.db-wal) was missing or cut short.\n";
  }
  if (!documents_folder.empty()) text += std::string(kDocumentsLine) + documents_folder + "\n";
  auto out = OVL_TRY(files::ReplacingWrite::beside(note, kNoteWorkPrefix));
  OVL_CHECK(out.write(text));
  OVL_CHECK(out.finish());
  return out.commit(files::FolderFlush::kBestEffort);
}

Result<std::optional<RecordsProblem>> find_records_problem(Db& db) {
  auto conn = OVL_TRY(db.conn.lock());
  return problem_with(db, *conn);
}

Result<void> replace_records_file(Db& db, const std::optional<std::string>& snapshot_name) {
  auto conn = OVL_TRY(db.conn.lock());
  const auto problem = OVL_TRY(problem_with(db, *conn));
  if (!problem) return fail(std::string("Your records file can be read.") + kNothingChanged);

  const fs::path note = db.folder / kChangesLostNote;
  if (problem->kind == RecordsProblem::Kind::kLost && !snapshot_name) {
    // Going on with the records as they are: only the note goes.
    if (::unlink(note.c_str()) != 0 && errno != ENOENT) {
      return fail("The note of lost changes could not be removed (" + last_os_error() + ")." +
                  kNothingChanged);
    }
    return {};
  }

  const fs::path file = db.folder / kDatabaseFileName;
  const fs::path incoming = db.folder / kIncomingName;
  files::TemporaryPath incoming_left;
  if (snapshot_name) {
    const auto snapshots = snapshots_of(db.folder);
    const auto named = std::find_if(snapshots.begin(), snapshots.end(), [&](const Snapshot& s) {
      return s.taken && s.name == *snapshot_name;
    });
    if (named == snapshots.end() || !is_sound_copy(named->path)) {
      return fail(std::string("That daily copy can no longer be opened.") + kNothingChanged);
    }
    auto from = OVL_TRY(sql::Connection::open(
        named->path.string(), SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_NOFOLLOW));
    incoming_left = files::TemporaryPath(incoming);
    if (auto copied = copy_database(from, incoming); !copied) {
      return fail("The daily copy could not be copied (" + copied.error() + ")." + kNothingChanged);
    }
  }

  // The file in use goes aside exactly as it is: no copying of its log into it.
  const bool was_open = conn->is_open();
  conn->close_without_checkpoint();
  const auto reopen = [&] {
    if (!was_open) return;
    if (auto reopened = open_database(db.folder)) *conn = std::move(*reopened);
  };
  const auto prefix = problem->kind == RecordsProblem::Kind::kDamaged  ? kDamagedPrefix
                      : problem->kind == RecordsProblem::Kind::kUnread ? kUnreadPrefix
                                                                       : kLostPrefix;
  auto aside = SetAside::move(file, prefix);
  if (!aside) {
    reopen();
    return fail("The records file could not be moved aside (" + aside.error() + ")." +
                kNothingChanged);
  }
  if (snapshot_name) {
    if (::rename(incoming.c_str(), file.c_str()) != 0) {
      const std::string error = last_os_error();
      aside->undo();
      reopen();
      return fail("The daily copy could not be put in place (" + error + ")." + kNothingChanged);
    }
  }
  (void)files::sync_folder(db.folder);

  auto opened = open_database(db.folder);
  if (!opened) {
    // What stands in the file's place is a copy or new: it goes, and the file
    // comes back.
    remove_database_files(file);
    aside->undo();
    reopen();
    return fail("The records could not be opened (" + opened.error() + ")." + kNothingChanged);
  }
  *conn = std::move(*opened);
  db.damage_at_open.clear();
  db.read_failed = false;
  // The file the note spoke of is aside now.
  ::unlink(note.c_str());
  conn.release();
  return db.unlocked.lock_app();
}

void remove_recovery_leftovers(const fs::path& data_dir) {
  files::remove_abandoned(data_dir, kNoteWorkPrefix);
  files::remove_abandoned(data_dir, kCutLogWorkPrefix);
  // The copy under its working name, its journal, and the whole copy not yet
  // moved into place: the snapshot it was made from is still in its folder.
  const std::string incoming = (data_dir / kIncomingName).string();
  for (const char* tail : {"", ".partial", ".partial-journal", "-journal"}) {
    const std::string path = incoming + tail;
    if (is_plain_file(path)) ::unlink(path.c_str());
  }
}

}  // namespace ovl
