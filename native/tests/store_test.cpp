#include "store/database.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <fstream>

#include "app/startup.h"
#include "store/db.h"
#include "store/snapshots.h"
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

std::string today_local(sql::Connection& conn) {
  return column(conn, "SELECT date('now','localtime')").at(0);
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

class Snapshots : public ::testing::Test {
 protected:
  void SetUp() override {
    auto opened = open_database(tmp.path());
    ASSERT_TRUE(opened) << opened.error();
    conn = std::move(*opened);
    folder = tmp.path() / "daily-snapshots";
    today = "ovl-" + today_local(conn) + ".db";
  }
  TempDir tmp;
  sql::Connection conn;
  fs::path folder;
  std::string today;
};

TEST_F(Snapshots, NoneWhileTheStoreIsEmpty) {
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path()));
  EXPECT_FALSE(fs::exists(folder));
}

TEST_F(Snapshots, OnePerDayHoldingTheRows) {
  add_row(conn, "{\"a\":1}");
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path()));
  ASSERT_EQ(names_in(folder), std::vector<std::string>{today});

  auto copy = sql::Connection::open((folder / today).string(), SQLITE_OPEN_READONLY);
  ASSERT_TRUE(copy);
  EXPECT_EQ(column(*copy, "SELECT data FROM ovl_store").at(0), "{\"a\":1}");

  add_row(conn, "{\"a\":2}");
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path()));
  auto again = sql::Connection::open((folder / today).string(), SQLITE_OPEN_READONLY);
  EXPECT_EQ(column(*again, "SELECT data FROM ovl_store").at(0), "{\"a\":1}");
}

TEST_F(Snapshots, KeepsTheFourteenNamesThatSortLast) {
  add_row(conn);
  fs::create_directories(folder);
  for (int day = 1; day <= 16; ++day) {
    char name[32];
    std::snprintf(name, sizeof name, "ovl-2020-01-%02d.db", day);
    touch(folder / name);
  }
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path()));
  auto names = names_in(folder);
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names.front(), "ovl-2020-01-04.db");
  EXPECT_EQ(names.back(), today);
}

TEST_F(Snapshots, CountsOddNamesAndFoldersButDeletesOnlyFiles) {
  add_row(conn);
  fs::create_directories(folder / "ovl-2000-01-01.db");  // a folder named like a snapshot
  for (int day = 1; day <= 13; ++day) {
    char name[32];
    std::snprintf(name, sizeof name, "ovl-2020-02-%02d.db", day);
    touch(folder / name);
  }
  touch(folder / "ovl-notes.db");
  for (const char* ignored : {"OVL-2001-01-01.db", "ovl-2001-01-01.DB", "ovl-2001-01-01.db.bak"}) {
    touch(folder / ignored);
  }
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path()));
  auto names = names_in(folder);
  // 16 counted (folder, 13 dated, notes, today): the first two are taken off,
  // and the folder among them stays.
  EXPECT_TRUE(std::count(names.begin(), names.end(), "ovl-2000-01-01.db"));
  EXPECT_FALSE(std::count(names.begin(), names.end(), "ovl-2020-02-01.db"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "ovl-2020-02-02.db"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "ovl-notes.db"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "OVL-2001-01-01.db"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), "ovl-2001-01-01.DB"));
  EXPECT_TRUE(std::count(names.begin(), names.end(), today));
}

TEST_F(Snapshots, AnythingAtTodaysPathPreventsTheCopyWithoutAnError) {
  add_row(conn);
  fs::create_directories(folder / today);
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path()));
  EXPECT_TRUE(fs::is_directory(folder / today));
}

TEST_F(Snapshots, AFailedCopyLeavesNoPartialFileAndPrunesNothing) {
  // About a megabyte of rows, then a file-size limit far below it.
  add_row(conn, std::string(1 << 20, 'r'));
  fs::create_directories(folder);
  for (int day = 1; day <= 15; ++day) {
    char name[32];
    std::snprintf(name, sizeof name, "ovl-2020-03-%02d.db", day);
    touch(folder / name);
  }
  struct rlimit saved;
  getrlimit(RLIMIT_FSIZE, &saved);
  auto old_handler = signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = saved;
  small.rlim_cur = 64 * 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  auto r = take_daily_snapshot(conn, tmp.path());
  setrlimit(RLIMIT_FSIZE, &saved);
  signal(SIGXFSZ, old_handler);

  EXPECT_FALSE(r);
  EXPECT_FALSE(fs::exists(folder / today));
  EXPECT_EQ(names_in(folder).size(), 15u);
}

TEST_F(Snapshots, AnInterruptedCopyIsClearedAndNeverCountsAsTodays) {
  add_row(conn, "{\"a\":1}");
  fs::create_directories(folder);
  // What a crash leaves: this version's copy under its working name, and an
  // older version's copy under the final name, with their journals.
  touch(folder / (today + ".partial"));
  touch(folder / (today + ".partial-journal"));
  touch(folder / today);
  touch(folder / (today + "-journal"));
  ASSERT_TRUE(take_daily_snapshot(conn, tmp.path()));
  ASSERT_EQ(names_in(folder), std::vector<std::string>{today});
  auto copy = sql::Connection::open((folder / today).string(), SQLITE_OPEN_READONLY);
  ASSERT_TRUE(copy);
  EXPECT_EQ(column(*copy, "SELECT data FROM ovl_store").at(0), "{\"a\":1}");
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
