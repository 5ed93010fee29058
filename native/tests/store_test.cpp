#include "store/database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fcntl.h>

#include <cstdlib>
#include <fstream>
#include <optional>

#include "app/startup.h"
#include "base/local_time.h"
#include "store/db.h"
#include "store/snapshots.h"
#include "store/state_rows.h"
#include "test_support.h"

namespace ovl {
namespace {

namespace fs = std::filesystem;
using testing::FakeApp;
using testing::TempDir;

std::vector<std::string> column(sql::Connection& conn, const char* query) {
  auto stmt = conn.prepare(query);
  EXPECT_TRUE(stmt) << stmt.error();
  std::vector<std::string> out;
  while (true) {
    auto row = stmt->step();
    EXPECT_TRUE(row) << row.error();
    if (!row || !*row) break;
    out.push_back(stmt->column_text(0));
  }
  return out;
}

void add_row(sql::Connection& conn, const std::string& data = "{}") {
  auto stmt = conn.prepare("INSERT OR REPLACE INTO ovl_store (key, data) VALUES ('global', ?1)");
  ASSERT_TRUE(stmt);
  ASSERT_TRUE(stmt->bind_text(1, data));
  ASSERT_TRUE(stmt->step());
}

void touch(const fs::path& path) {
  std::ofstream(path) << "x";
}

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(OpenStore, FirstStartMakesTheFolderDatabaseTablesAndMetaRowsButNoSnapshot) {
  TempDir tmp;
  const fs::path data = tmp.path() / "nested" / "com.quillmere.ovl";
  FakeApp app(data);
  ASSERT_TRUE(open_store(app));

  EXPECT_EQ(fs::status(data).permissions() & fs::perms::all, fs::perms::owner_all);
  EXPECT_TRUE(fs::exists(data / "ovalune.db"));
  EXPECT_FALSE(fs::exists(data / "daily-snapshots"));

  auto db = app.states().get<Db>();
  ASSERT_TRUE(db);
  EXPECT_EQ(db->folder, data);
  auto unlocked = db->unlocked.hold();
  ASSERT_TRUE(unlocked);
  EXPECT_FALSE(**unlocked);
  unlocked->release();

  auto conn = db->conn.lock();
  ASSERT_TRUE(conn);
  EXPECT_EQ(column(**conn, "SELECT key FROM ovl_meta ORDER BY key"),
            (std::vector<std::string>{"created_at", "store_format"}));
  EXPECT_EQ(column(**conn, "SELECT value FROM ovl_meta WHERE key='store_format'").at(0), "1");
  EXPECT_EQ(column(**conn, "PRAGMA journal_mode").at(0), "wal");
  // SQLite keeps each table's text as the schema batch wrote it.
  EXPECT_EQ(column(**conn, "SELECT sql FROM sqlite_master WHERE type='table' ORDER BY name"),
            (std::vector<std::string>{
                "CREATE TABLE ovl_meta (\n  key   TEXT PRIMARY KEY,\n  value TEXT NOT NULL\n)",
                "CREATE TABLE ovl_store (\n  key        TEXT PRIMARY KEY,\n"
                "  data       TEXT NOT NULL,\n"
                "  updated_at TEXT NOT NULL DEFAULT (datetime('now'))\n)"}));
}

TEST(OpenStore, AFileWhereTheDataFolderShouldBeEndsStartUp) {
  TempDir tmp;
  touch(tmp.path() / "com.quillmere.ovl");
  FakeApp app(tmp.path() / "com.quillmere.ovl");
  auto r = open_store(app);
  ASSERT_FALSE(r);
  EXPECT_EQ(r.error(), "Not a directory (os error 20)");
  EXPECT_EQ(app.states().get<Db>(), nullptr);
  EXPECT_EQ(names_in(tmp.path()), std::vector<std::string>{"com.quillmere.ovl"});
}

TEST(Meta, GetsNothingForAMissingKeyAndSetReplaces) {
  TempDir tmp;
  auto conn = open_database(tmp.path());
  ASSERT_TRUE(conn);
  auto missing = meta_get(*conn, "password_hash");
  ASSERT_TRUE(missing);
  EXPECT_FALSE(missing->has_value());
  ASSERT_TRUE(meta_set(*conn, "password_hint", "first"));
  ASSERT_TRUE(meta_set(*conn, "password_hint", "second"));
  EXPECT_EQ(meta_get(*conn, "password_hint")->value(), "second");
  // A reopened store keeps the values of its first start.
  const auto created = column(*conn, "SELECT value FROM ovl_meta WHERE key='created_at'");
  auto again = open_database(tmp.path());
  ASSERT_TRUE(again);
  EXPECT_EQ(column(*again, "SELECT value FROM ovl_meta WHERE key='created_at'"), created);
}

// 2026-12-15 20:00 UTC: 10:00 on the 15th in Adak, 10:00 on the 16th in Kiritimati.
constexpr int64_t kNow = 1'797'364'800;
constexpr int64_t kDay = 86'400;

// While it lives, the program's local time is that of the zone named (a POSIX
// TZ text, which needs no zone files).
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    if (const char* before = std::getenv("TZ")) before_ = before;
    ::setenv("TZ", zone, 1);
    ::tzset();
  }
  ~TimeZone() {
    if (before_) {
      ::setenv("TZ", before_->c_str(), 1);
    } else {
      ::unsetenv("TZ");
    }
    ::tzset();
  }

 private:
  std::optional<std::string> before_;
};
constexpr const char* kAdak = "HST10";
constexpr const char* kKiritimati = "LINT-14";

class Snapshots : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = open_database(tmp.path());
    ASSERT_TRUE(opened) << opened.error();
    conn = std::move(*opened);
    folder = tmp.path() / "daily-snapshots";
  }
  // A file named like a snapshot, its stamp set to `stamp`.
  void plant(const std::string& name, int64_t stamp) {
    fs::create_directories(folder);
    touch(folder / name);
    stamp_as(folder / name, stamp);
  }
  static void stamp_as(const fs::path& path, int64_t stamp) {
    const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0);
  }
  // The rows of the snapshot named so.
  std::string rows_of(const std::string& name) {
    auto copy = sql::Connection::open((folder / name).string(), SQLITE_OPEN_READONLY);
    EXPECT_TRUE(copy) << name;
    return copy ? column(*copy, "SELECT data FROM ovl_store").at(0) : "";
  }
  TempDir tmp;
  sql::Connection conn;
  fs::path folder;
};

TEST_F(Snapshots, NoneWhileTheStoreIsEmpty) {
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), kNow));
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(Snapshots, OnePerLocalDayNamedByWhenItWasTakenInUtc) {
  EXPECT_EQ(snapshot_name(kNow), "ovl-2026-12-15T200000Z.db");
  TimeZone adak(kAdak);
  add_row(conn, "{\"a\":1}");
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), kNow));
  ASSERT_EQ(names_in(folder), std::vector<std::string>{snapshot_name(kNow)});
  EXPECT_EQ(rows_of(snapshot_name(kNow)), "{\"a\":1}");
  // Later the same local day: no new copy, the first one unchanged.
  add_row(conn, "{\"a\":2}");
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), kNow + 13 * 3600));
  EXPECT_EQ(names_in(folder), std::vector<std::string>{snapshot_name(kNow)});
  EXPECT_EQ(rows_of(snapshot_name(kNow)), "{\"a\":1}");
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), kNow + 14 * 3600));
  EXPECT_EQ(names_in(folder).size(), 2u);
  // A copy an older version named counts for the local day of its stamp.
  fs::remove_all(folder);
  plant("ovl-2026-12-16.db", kNow - 3600);
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), kNow));
  EXPECT_EQ(names_in(folder), std::vector<std::string>{"ovl-2026-12-16.db"});
}

// Starts in Kiritimati, then Adak, a day's travel apart, each with newer
// rows: the copies are ordered, and the newest offered, by when they were
// taken, whatever local dates they were taken on.
TEST_F(Snapshots, AreOrderedByWhenTheyWereTakenAcrossTheDateLine) {
  const std::pair<const char*, int64_t> starts[] = {
      {kKiritimati, kNow}, {kAdak, kNow + 20 * 3600}, {kKiritimati, kNow + 50 * 3600}};
  // An older version's copy of the 17th, taken before all of these (its
  // name's date is later than theirs).
  plant("ovl-2026-12-17.db", kNow - 2 * kDay);
  int n = 0;
  for (const auto& [zone, now] : starts) {
    TimeZone here(zone);
    add_row(conn, "{\"n\":" + std::to_string(++n) + "}");
    ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), now));
  }
  auto listed = list_snapshots(folder);
  ASSERT_TRUE(listed);
  std::vector<std::string> order;
  for (const auto& snapshot : *listed) order.push_back(snapshot.name);
  EXPECT_EQ(order, (std::vector<std::string>{"ovl-2026-12-17.db", snapshot_name(kNow),
                                             snapshot_name(kNow + 20 * 3600),
                                             snapshot_name(kNow + 50 * 3600)}));
  EXPECT_EQ(rows_of(order.back()), "{\"n\":3}");
  EXPECT_EQ(rows_of(order[1]), "{\"n\":1}");
}

TEST_F(Snapshots, KeepTheFourteenNewestByWhenTakenNeverTheCopyJustMade) {
  add_row(conn);
  // Older names whose dates disagree with their stamps, and names of this
  // version: the oldest stamps go first.
  for (int i = 0; i < 8; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "ovl-2030-01-%02d.db", 20 - i);
    plant(name, kNow - (30 - i) * kDay);
  }
  for (int i = 0; i < 8; ++i) plant(snapshot_name(kNow - (20 - i) * kDay), 0);
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), kNow));
  auto names = names_in(folder);
  ASSERT_EQ(names.size(), 14u);
  for (const char* gone : {"ovl-2030-01-20.db", "ovl-2030-01-19.db", "ovl-2030-01-18.db"}) {
    EXPECT_FALSE(std::count(names.begin(), names.end(), gone)) << gone;
  }
  EXPECT_TRUE(std::count(names.begin(), names.end(), "ovl-2030-01-17.db"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), snapshot_name(kNow)));

  // A clock set back: every other copy looks newer, and the one just made,
  // the only copy of the newest rows, still stays.
  fs::remove_all(folder);
  for (int i = 1; i <= 15; ++i) plant(snapshot_name(kNow + i * kDay), 0);
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), kNow));
  names = names_in(folder);
  EXPECT_EQ(names.size(), 14u);
  EXPECT_TRUE(std::count(names.begin(), names.end(), snapshot_name(kNow)));
}

TEST_F(Snapshots, CountOddNamesAndFoldersDeleteOnlyFilesAndLeaveLinksAlone) {
  add_row(conn);
  fs::create_directories(folder / "ovl-2000-01-01.db");  // a folder named like a snapshot
  stamp_as(folder / "ovl-2000-01-01.db", kNow - 100 * kDay);
  for (int day = 1; day <= 13; ++day) plant(snapshot_name(kNow - (50 - day) * kDay), 0);
  plant("ovl-notes.db", kNow - 200 * kDay);
  for (const char* ignored : {"OVL-2001-01-01.db", "ovl-2001-01-01.DB", "ovl-2001-01-01.db.bak"}) {
    touch(folder / ignored);
  }
  touch(tmp.path() / "outside.db");
  fs::create_symlink(tmp.path() / "outside.db", folder / "ovl-1999-01-01.db");
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), kNow));
  auto names = names_in(folder);
  // 16 counted (folder, 13 dated, today, notes last): the first two are taken
  // off, and the folder among them stays.
  EXPECT_TRUE(std::count(names.begin(), names.end(), "ovl-2000-01-01.db"));
  EXPECT_FALSE(std::count(names.begin(), names.end(), snapshot_name(kNow - 49 * kDay)));
  EXPECT_TRUE(std::count(names.begin(), names.end(), snapshot_name(kNow - 48 * kDay)));
  for (const char* kept :
       {"ovl-notes.db", "OVL-2001-01-01.db", "ovl-2001-01-01.DB", "ovl-1999-01-01.db"}) {
    EXPECT_TRUE(std::count(names.begin(), names.end(), kept)) << kept;
  }
  EXPECT_TRUE(std::count(names.begin(), names.end(), snapshot_name(kNow)));
  EXPECT_TRUE(fs::exists(tmp.path() / "outside.db"));
}

TEST_F(Snapshots, AreTakenOnlyFromRowsThatAllRead) {
  // Bytes overwritten inside a row's text: SQLite still finds the file whole.
  add_row(conn, "{\"name\":\"Ann\x01\x02\x03\x04\x05\x06\x07\x08");
  for (int day = 1; day <= 14; ++day) plant(snapshot_name(kNow - day * kDay), 0);
  const auto before = names_in(folder);
  auto taken = take_daily_snapshot(conn, tmp.path(), kNow);
  ASSERT_FALSE(taken);
  EXPECT_EQ(taken.error(), kUnreadableRow);
  EXPECT_EQ(names_in(folder), before);
}

TEST_F(Snapshots, ALinkInPlaceOfTheFolderIsNeitherWrittenNorPruned) {
  add_row(conn);
  const fs::path outside = tmp.path() / "elsewhere";
  fs::create_directories(outside);
  for (int day = 1; day <= 16; ++day) touch(outside / snapshot_name(kNow - day * kDay));
  fs::create_directory_symlink(outside, folder);
  auto taken = take_daily_snapshot(conn, tmp.path(), kNow);
  ASSERT_FALSE(taken);
  EXPECT_NE(taken.error().find("\"daily-snapshots\""), std::string::npos) << taken.error();
  EXPECT_NE(taken.error().find("is a link to another place"), std::string::npos) << taken.error();
  EXPECT_EQ(names_in(outside).size(), 16u);
}

TEST_F(Snapshots, AFailedCopyLeavesNoPartialFileAndPrunesNothing) {
  // About a megabyte of rows, then a file-size limit far below it.
  add_row(conn, "\"" + std::string(1 << 20, 'r') + "\"");
  for (int day = 1; day <= 15; ++day) plant(snapshot_name(kNow - day * kDay), 0);
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 64 * 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  auto r = take_daily_snapshot(conn, tmp.path(), kNow);
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(r);
  EXPECT_FALSE(fs::exists(folder / snapshot_name(kNow)));
  EXPECT_EQ(names_in(folder).size(), 15u);
}

TEST_F(Snapshots, AnInterruptedCopyIsClearedAndNeverCountsAsTodays) {
  add_row(conn, "{\"a\":1}");
  const std::string today = snapshot_name(kNow);
  fs::create_directories(folder);
  // What a crash leaves: this version's copy under its working name, and an
  // older version's copy under the final name, with their journals.
  const std::string older = "ovl-" + local_date(kNow) + ".db";
  touch(folder / (today + ".partial"));
  touch(folder / (today + ".partial-journal"));
  touch(folder / older);
  touch(folder / (older + "-journal"));
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path(), kNow));
  ASSERT_EQ(names_in(folder), std::vector<std::string>{today});
  EXPECT_EQ(rows_of(today), "{\"a\":1}");
}

TEST(SnapshotNames, OnlyLowerCaseOvlDashAndDotDb) {
  EXPECT_TRUE(is_snapshot_file("ovl-2025-03-09.db"));
  EXPECT_TRUE(is_snapshot_file("ovl-notes.db"));
  EXPECT_FALSE(is_snapshot_file("OVL-2025-03-09.db"));
  EXPECT_FALSE(is_snapshot_file("ovl-2025-03-09.DB"));
  EXPECT_FALSE(is_snapshot_file("ovl-2025-03-09.db-wal"));
  EXPECT_FALSE(is_snapshot_file("ovalune.db"));
}

}  // namespace
}  // namespace ovl
