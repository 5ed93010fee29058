#include "store/records_file.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <fstream>

#include "app/startup.h"
#include "phone/phone_server.h"
#include "store/database.h"
#include "store/state_rows.h"
#include "test_support.h"

namespace ovl {
namespace {

namespace fs = std::filesystem;
using testing::call;
using testing::contents;
using testing::FakeApp;
using testing::TempDir;

constexpr const char* kPassword = "river stone";
// A copy named as an older version named them, by the local date; it is
// ordered and shown by its file's stamp.
constexpr const char* kGoodCopy = "ovl-2025-01-02.db";
constexpr int64_t kGoodCopyTaken = 1'735'819'200;  // 2025-01-02 12:00 UTC
const Json& good_copy() {
  static const Json copy = Json{{"name", kGoodCopy}, {"taken", "2025-01-02T12:00:00Z"}};
  return copy;
}

void stamp_as(const fs::path& path, int64_t stamp) {
  const struct timespec times[2] = {{stamp, 0}, {stamp, 0}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

// A household's rows; the patient's is longer than a page, as a real one is.
const Json& household_rows() {
  static const Json rows =
      Json::array({Json{{"key", "global"}, {"data", R"({"profiles":[1]})"}},
                   Json{{"key", "household:1"},
                        {"data", R"({"scan":")" + std::string(10'000, 's') + R"("})"}}});
  return rows;
}
constexpr const char* kDocument = "1700000000-0123abcd-scan.pdf";

std::unique_ptr<FakeApp> start(const fs::path& data) {
  auto app = std::make_unique<FakeApp>(data);
  app->states().manage(std::make_shared<PhoneServer>());
  auto opened = open_store(*app);
  EXPECT_TRUE(opened) << opened.error();
  return app;
}

Json answer(FakeApp& app, const std::string& name, Json args = Json::object()) {
  auto reply = call(app, name, std::move(args));
  EXPECT_TRUE(reply.ok) << name << ": " << reply.body;
  return reply.ok ? Json::parse(reply.body) : Json();
}

void exec(FakeApp& app, const std::string& sql) {
  auto conn = app.states().get<Db>()->conn.lock();
  ASSERT_TRUE(conn);
  auto done = (*conn)->exec(sql.c_str());
  ASSERT_TRUE(done) << done.error();
}

// A household's records with a password, as a run saves them, and a
// document no record names.
void save_household(FakeApp& app, const fs::path& data) {
  answer(app, "set_password", {{"password", kPassword}, {"hint", ""}});
  answer(app, "save_state", {{"rows", household_rows()}});
  fs::create_directories(data / "documents");
  std::ofstream(data / "documents" / kDocument) << "%PDF";
}

// Today's snapshot under an older day's name, as a run of that day made it.
void take_snapshot(FakeApp& app, const fs::path& data, const std::string& name, int64_t taken) {
  fs::create_directories(data / "daily-snapshots");
  exec(app, "VACUUM INTO '" + (data / "daily-snapshots" / name).string() + "'");
  stamp_as(data / "daily-snapshots" / name, taken);
}

void write_at(const fs::path& path, std::uintmax_t offset, const std::string& bytes) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  file.seekp(static_cast<std::streamoff>(offset));
  file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// The database files (not their side files) whose names start so.
std::vector<std::string> names_starting(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename();
    if (name.starts_with(prefix) && name.ends_with(".db")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The rows a copy of ovalune.db alone (no log beside it) holds, read as a
// program on that copy would; the password is that of the household.
Json rows_of_file_alone(const fs::path& database) {
  TempDir elsewhere;
  const fs::path data = elsewhere.path() / "data";
  fs::create_directories(data);
  fs::copy_file(database, data / kDatabaseFileName);
  auto app = start(data);
  EXPECT_EQ(answer(*app, "unlock", {{"password", kPassword}}), Json(true));
  return answer(*app, "load_state");
}

TEST(ClosingTheRecords, LeavesEveryRowInTheFileAlone) {
  TempDir tmp;
  const fs::path data = tmp.path() / "data";
  auto app = start(data);
  save_household(*app, data);
  // While the program runs, the rows may still be in the log only.
  {
    auto conn = app->states().get<Db>()->conn.lock();
    ASSERT_TRUE(conn);
    ASSERT_TRUE(close_database(**conn));
  }
  EXPECT_FALSE(fs::exists(data / "ovalune.db-wal"));
  EXPECT_EQ(rows_of_file_alone(data / kDatabaseFileName), household_rows());
  // A command that comes after finds the records closed, and says so.
  EXPECT_EQ(call(*app, "auth_status").body, "The records file is closed.");
}

TEST(ClosingTheRecords, ALongSessionKeepsTheLogWithinAFewMegabytes) {
  TempDir tmp;
  const fs::path data = tmp.path() / "data";
  auto app = start(data);
  answer(*app, "set_password", {{"password", kPassword}, {"hint", ""}});
  // A large save, and the next (which clears the large row's pages) as large:
  // each fills the log past the point where it is copied into the file.
  const auto save_global = [&](const std::string& data) {
    answer(*app, "save_state", {{"rows", Json::array({Json::array({"global", data})})}});
  };
  save_global(std::string(6'000'000, 'x'));
  save_global("second");
  save_global("third");
  EXPECT_LE(fs::file_size(data / "ovalune.db-wal"), static_cast<std::uintmax_t>(kLogBytesKept));
  // The file alone holds what the log held when it was last copied.
  EXPECT_EQ(rows_of_file_alone(data / kDatabaseFileName),
            Json::parse(R"([{"key":"global","data":"second"}])"));
}

// A data folder as a run killed after its saves leaves it: the password and
// the rows in the write-ahead log only, an older daily snapshot, a document.
class KilledRun : public ::testing::Test {
 protected:
  void SetUp() override {
    auto app = start(source());
    save_household(*app, source());
    take_snapshot(*app, source(), kGoodCopy, kGoodCopyTaken);
    fs::create_directories(data());
    for (const char* name : {"ovalune.db", "ovalune.db-wal"}) {
      fs::copy_file(source() / name, data() / name);
    }
    fs::copy(source() / "daily-snapshots", data() / "daily-snapshots", fs::copy_options::recursive);
    stamp_as(data() / "daily-snapshots" / kGoodCopy, kGoodCopyTaken);
    fs::copy(source() / "documents", data() / "documents");
  }
  fs::path source() const { return tmp.path() / "running"; }
  fs::path data() const { return tmp.path() / "data"; }

  TempDir tmp;
};

TEST_F(KilledRun, ALostOrBrokenLogOffersTheNewestSnapshotAndDeletesNothing) {
  const fs::path log = data() / "ovalune.db-wal";
  const std::string whole_log = contents(log);
  const std::uintmax_t log_size = whole_log.size();
  const std::pair<const char*, std::function<void()>> breaks[] = {
      {"deleted", [&] { fs::remove(log); }},
      {"cut in half", [&] { fs::resize_file(log, log_size / 2); }},
      {"damaged", [&] { write_at(log, 32 + 24 + 200, std::string(64, '\x5a')); }},
  };
  const Json expected =
      Json{{"kind", "unread"}, {"copy", good_copy()}, {"detail", ""}, {"found", "copies"}};
  for (const auto& [how, break_log] : breaks) {
    fs::remove(data() / "ovalune.db-wal");
    std::ofstream(log, std::ios::binary) << whole_log;
    break_log();
    fs::remove_all(data() / "ovalune.db-shm");
    auto app = start(data());
    EXPECT_EQ(answer(*app, "records_problem"), expected) << how;
    EXPECT_TRUE(fs::exists(data() / "documents" / kDocument)) << how;
  }
}

TEST_F(KilledRun, OpeningTheSnapshotBringsTheRecordsBackAndKeepsTheEmptyFileBeside) {
  fs::remove(data() / "ovalune.db-wal");
  const std::string unread = contents(data() / kDatabaseFileName);
  {
    auto app = start(data());
    ASSERT_EQ(answer(*app, "recover_records", {{"copy", kGoodCopy}}), Json(nullptr));
    EXPECT_EQ(answer(*app, "records_problem"), Json(nullptr));
    EXPECT_EQ(answer(*app, "unlock", {{"password", kPassword}}), Json(true));
    EXPECT_EQ(answer(*app, "load_state"), household_rows());
  }
  const auto aside = names_starting(data(), "ovalune-unread-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(contents(data() / aside[0]), unread);
  // While that file lies beside, a document only it might name stays.
  start(data());
  EXPECT_TRUE(fs::exists(data() / "documents" / kDocument));
}

// A run stopped after it stored a document and saved a row naming it, the
// run before it having closed normally: its saves are in the log alone, and
// the log's index (ovalune.db-shm) says how much the log held.
class StoppedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    auto first = start(source());
    answer(*first, "set_password", {{"password", kPassword}, {"hint", ""}});
    answer(*first, "save_state", {{"rows", household_rows()}});
    first.reset();  // closed: the file alone holds that save
    ASSERT_FALSE(fs::exists(source() / "ovalune.db-wal"));

    auto second = start(source());
    answer(*second, "unlock", {{"password", kPassword}});
    document = answer(*second, "save_document", {{"name", "scan.pdf"}, {"data", "JVBERg=="}});
    Json rows = household_rows();
    rows[1]["data"] = Json{{"scan", "stored:" + document.get<std::string>()}}.dump();
    answer(*second, "save_state", {{"rows", rows}});
    // What the stopped run leaves, as it leaves it.
    fs::create_directories(data());
    for (const char* name : {"ovalune.db", "ovalune.db-wal", "ovalune.db-shm"}) {
      fs::copy_file(source() / name, data() / name);
    }
    fs::copy(source() / "documents", data() / "documents");
    fs::copy(source() / "daily-snapshots", data() / "daily-snapshots");
  }
  fs::path source() const { return tmp.path() / "running"; }
  fs::path data() const { return tmp.path() / "data"; }
  fs::path log() const { return data() / "ovalune.db-wal"; }

  TempDir tmp;
  Json document;
};

TEST_F(StoppedRun, ALogThatCannotBeReplayedWholeIsSaidAndTheDocumentKept) {
  const std::uintmax_t size = fs::file_size(log());
  const std::pair<const char*, std::function<void(const fs::path&)>> breaks[] = {
      {"deleted", [](const fs::path& wal) { fs::remove(wal); }},
      {"emptied", [](const fs::path& wal) { fs::resize_file(wal, 0); }},
      {"its header zeroed", [](const fs::path& wal) { write_at(wal, 0, std::string(32, '\0')); }},
      {"cut in half", [&](const fs::path& wal) { fs::resize_file(wal, size / 2); }},
      {"overwritten at 30%",
       [&](const fs::path& wal) { write_at(wal, size * 3 / 10, std::string(4096, '\x5a')); }},
  };
  for (const auto& [how, break_log] : breaks) {
    SCOPED_TRACE(how);
    TempDir run;
    const fs::path here = run.path() / "data";
    fs::copy(data(), here, fs::copy_options::recursive);
    break_log(here / "ovalune.db-wal");
    const bool log_left =
        fs::exists(here / "ovalune.db-wal") && fs::file_size(here / "ovalune.db-wal");
    auto app = start(here);
    const Json problem = answer(*app, "records_problem");
    EXPECT_EQ(problem["kind"], "lost");
    EXPECT_EQ(problem["log"], true);
    ASSERT_EQ(problem["documents"].size(), 1u);
    const std::string kept = problem["documents"][0];
    EXPECT_TRUE(kept.starts_with("documents-no-record-names-")) << kept;
    // The only copy of the scan is kept where a person finds it.
    EXPECT_EQ(contents(here / kept / document.get<std::string>()), "%PDF");
    EXPECT_FALSE(fs::exists(here / "documents" / document.get<std::string>()));
    // What the log still held is kept as it was found.
    std::size_t cut_logs = 0;
    for (const auto& entry : fs::directory_iterator(here)) {
      const std::string name = entry.path().filename();
      cut_logs += name.starts_with("ovalune-cut-log-") && name.ends_with(".wal");
    }
    EXPECT_EQ(cut_logs, log_left ? 1u : 0u);
    // The copy taken at that run's start is offered; going on keeps the file.
    EXPECT_FALSE(problem["copy"].is_null());
    ASSERT_EQ(answer(*app, "recover_records", {{"copy", nullptr}}), Json(nullptr));
    EXPECT_EQ(answer(*app, "records_problem"), Json(nullptr));
    EXPECT_EQ(answer(*app, "unlock", {{"password", kPassword}}), Json(true));
    EXPECT_EQ(answer(*app, "load_state"), household_rows());
  }
}

TEST_F(StoppedRun, AWholeLogIsReadWithoutAWord) {
  auto app = start(data());
  EXPECT_EQ(answer(*app, "records_problem"), Json(nullptr));
  EXPECT_TRUE(fs::exists(data() / "documents" / document.get<std::string>()));
  EXPECT_TRUE(names_starting(data(), "ovalune-").empty());
}

TEST_F(StoppedRun, TheNoteStaysUntilAnsweredAndOpeningTheCopyAnswersIt) {
  fs::remove(log());
  start(data());
  // Closed without an answer: the next start says it again.
  auto app = start(data());
  EXPECT_EQ(answer(*app, "records_problem")["kind"], "lost");
  const std::string copy = answer(*app, "records_problem")["copy"]["name"];
  ASSERT_EQ(answer(*app, "recover_records", {{"copy", copy}}), Json(nullptr));
  EXPECT_EQ(answer(*app, "records_problem"), Json(nullptr));
  EXPECT_EQ(names_starting(data(), "ovalune-changes-lost-").size(), 1u);
}

// A household whose program closed normally, with a whole snapshot and a
// newer one that is damaged.
class DamagedFile : public ::testing::Test {
 protected:
  void SetUp() override {
    auto app = start(data());
    save_household(*app, data());
    take_snapshot(*app, data(), kGoodCopy, kGoodCopyTaken);
    take_snapshot(*app, data(), "ovl-2025-01-03.db", kGoodCopyTaken + 86'400);
    write_at(data() / "daily-snapshots" / "ovl-2025-01-03.db", 0, std::string(100, '\x5a'));
    overflow = column(
        *app, "SELECT pageno FROM dbstat WHERE name = 'ovl_store' AND pagetype = 'overflow'");
  }
  static std::string column(FakeApp& app, const char* sql) {
    auto conn = app.states().get<Db>()->conn.lock();
    auto stmt = (*conn)->prepare(sql);
    EXPECT_TRUE(stmt && stmt->step());
    return stmt->column_text(0);
  }
  fs::path data() const { return tmp.path() / "data"; }
  fs::path file() const { return data() / kDatabaseFileName; }

  TempDir tmp;
  std::string overflow;  // the number of a page the rows run on in
};

TEST_F(DamagedFile, IsNamedAndTheNewestWholeSnapshotOffered) {
  const Json& copy = good_copy();
  // Not a database at all: start-up goes on, for the page to say so.
  const std::string whole = contents(file());
  const std::string header = whole.substr(0, 100);
  write_at(file(), 0, std::string(100, '\x5a'));
  {
    auto app = start(data());
    const Json problem = answer(*app, "records_problem");
    EXPECT_EQ(problem["kind"], "damaged");
    EXPECT_EQ(problem["copy"], copy);
    EXPECT_EQ(problem["detail"], "file is not a database");
    EXPECT_EQ(call(*app, "auth_status").body, "The records file is closed.");
  }
  std::ofstream(file(), std::ios::binary) << whole;
  // Damaged only where reading the rows goes: the lock opens, the rows do not,
  // and then the file is checked.
  write_at(file(), (std::stoul(overflow) - 1) * 4096, std::string(4, '\xff'));
  auto app = start(data());
  EXPECT_EQ(answer(*app, "records_problem"), Json(nullptr));
  EXPECT_EQ(answer(*app, "unlock", {{"password", kPassword}}), Json(true));
  EXPECT_EQ(call(*app, "load_state").body, "database disk image is malformed");
  const Json problem = answer(*app, "records_problem");
  EXPECT_EQ(problem["kind"], "damaged");
  EXPECT_EQ(problem["copy"], copy);
  EXPECT_EQ(problem["detail"], "database disk image is malformed");
}

TEST_F(DamagedFile, OpeningTheSnapshotKeepsTheDamagedFileAndLocksTheApp) {
  write_at(file(), 0, std::string(100, '\x5a'));
  const std::string damaged = contents(file());
  auto app = start(data());
  // Only the snapshot offered, and only while there is a problem.
  const std::string unchanged = " Nothing was changed.";
  for (const char* name : {"ovl-2025-01-03.db", "../ovalune.db", "ovl-2025-01-04.db"}) {
    EXPECT_EQ(call(*app, "recover_records", {{"copy", name}}).body,
              "That daily copy can no longer be opened." + unchanged)
        << name;
  }
  {
    // No room for the copy: it says so, and nothing has changed.
    testing::FileSizeLimit limit(4096);
    const auto refused = call(*app, "recover_records", {{"copy", kGoodCopy}}).body;
    EXPECT_EQ(refused.rfind("The daily copy could not be copied (", 0), 0u) << refused;
    EXPECT_TRUE(refused.ends_with(unchanged)) << refused;
  }
  EXPECT_EQ(contents(file()), damaged);
  EXPECT_TRUE(names_starting(data(), "ovalune-").empty());

  ASSERT_EQ(answer(*app, "recover_records", {{"copy", kGoodCopy}}), Json(nullptr));
  EXPECT_EQ(answer(*app, "auth_status")["unlocked"], false);
  EXPECT_EQ(answer(*app, "unlock", {{"password", kPassword}}), Json(true));
  EXPECT_EQ(answer(*app, "load_state"), household_rows());
  const auto aside = names_starting(data(), "ovalune-damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_EQ(contents(data() / aside[0]), damaged);
  EXPECT_EQ(call(*app, "recover_records", {{"copy", kGoodCopy}}).body,
            "Your records file can be read." + unchanged);
}

// Bytes overwritten inside a row's text: SQLite finds the file whole, the
// row is no JSON any more.
TEST_F(DamagedFile, ARowThatDoesNotReadIsDamageNeverSnapshotted) {
  const std::string whole = contents(file());
  const auto at = whole.find(std::string(64, 's'));
  ASSERT_NE(at, std::string::npos);
  write_at(file(), at + 20, "\"\x01\x02\x03}]\x04,");
  {
    // A snapshot of it from an earlier start: newer, and passed over.
    auto app = start(data());
    take_snapshot(*app, data(), "ovl-2025-01-04.db", kGoodCopyTaken + 2 * 86'400);
  }
  const auto copies = [&] {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(data() / "daily-snapshots")) {
      names.push_back(entry.path().filename());
    }
    std::sort(names.begin(), names.end());
    return names;
  };
  const auto before = copies();
  auto app = start(data());
  EXPECT_EQ(copies(), before) << "no snapshot of a damaged file";
  EXPECT_EQ(answer(*app, "unlock", {{"password", kPassword}}), Json(true));
  // The rows go to the page as they are stored; then the page asks.
  EXPECT_TRUE(call(*app, "load_state").ok);
  const Json problem = answer(*app, "records_problem");
  EXPECT_EQ(problem["kind"], "damaged");
  EXPECT_EQ(problem["copy"], good_copy());
  EXPECT_EQ(problem["detail"], kUnreadableRow);
  ASSERT_EQ(answer(*app, "recover_records", {{"copy", kGoodCopy}}), Json(nullptr));
  const auto aside = names_starting(data(), "ovalune-damaged-");
  ASSERT_EQ(aside.size(), 1u);
  EXPECT_NE(contents(data() / aside[0]).find("\"\x01\x02\x03}]"), std::string::npos);
}

TEST_F(DamagedFile, RecoveryIsAnsweredInThePagesWordsAndItsLeftoversGo) {
  write_at(file(), 0, std::string(100, '\x5a'));
  // What a run stopped while it put a copy in place leaves: the copy itself
  // is still among the snapshots.
  for (const char* left : {".ovalune-incoming.db", ".ovalune-incoming.db.partial",
                           ".ovalune-incoming.db.partial-journal"}) {
    std::ofstream(data() / left) << "x";
  }
  auto app = start(data());
  EXPECT_TRUE(names_starting(data(), ".ovalune").empty());
  for (const Json& copy : {Json(123), Json(true), Json::array({kGoodCopy}), Json::object()}) {
    EXPECT_EQ(call(*app, "recover_records", {{"copy", copy}}).body,
              "That daily copy can no longer be opened. Nothing was changed.")
        << copy;
  }
}

TEST_F(DamagedFile, WithoutAWholeSnapshotANewFileTakesItsPlace) {
  fs::remove(data() / "daily-snapshots" / kGoodCopy);
  write_at(file(), 0, std::string(100, '\x5a'));
  auto app = start(data());
  const Json problem = answer(*app, "records_problem");
  EXPECT_EQ(problem["kind"], "damaged");
  EXPECT_EQ(problem["copy"], Json(nullptr));

  ASSERT_EQ(answer(*app, "recover_records", {{"copy", nullptr}}), Json(nullptr));
  EXPECT_EQ(answer(*app, "auth_status")["has_password"], false);
  EXPECT_EQ(names_starting(data(), "ovalune-damaged-").size(), 1u);
  // The new file is empty while documents are here: a backup can come back.
  EXPECT_EQ(answer(*app, "records_problem")["kind"], "unread");
}

}  // namespace
}  // namespace ovl
