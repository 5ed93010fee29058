/*
 * Runs save_state and load_state through the command router against a real SQLite store in a
 * temporary folder. A save replaces the stored set of rows, except for those its `keep` list
 * names, and a refused or failed save must leave the earlier rows as they were. The tests
 * therefore store known rows, attempt a save, and compare the exact answer and then what
 * load_state returns. Some go to the table directly with SQL, to cause failures or to see which
 * rows were written.
 */
#include "store/state_rows.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <future>

#include "app/router.h"
#include "store/database.h"
#include "test_support.h"

namespace ovl {
namespace {

using testing::call;

constexpr const char* kNoGlobal = "refusing to save: incomplete data: no row has the key `global`";

class StateRows : public testing::StoreTest {
 protected:
  // The base must run first: it opens the store and registers the Db whose lock flag is set here.
  void SetUp() override {
    StoreTest::SetUp();
    testing::set_unlocked(app, true);
  }
  testing::Answer save(Json rows) { return call(app, "save_state", {{"rows", std::move(rows)}}); }
  Json load() {
    auto answer = call(app, "load_state");
    EXPECT_TRUE(answer.ok) << answer.body;
    // On failure a null Json comes back, so an error message is never parsed as JSON.
    return answer.ok ? Json::parse(answer.body) : Json();
  }
};

// Byte order puts "Household:1" before "global", as capitals sort before small letters, and
// "household:10" before "household:2", as '1' sorts before '2'.
TEST_F(StateRows, SavesRowsInEitherShapeAndLoadsThemInKeyByteOrder) {
  auto answer = save(Json::parse(R"([
      {"key":"household:2","data":"{\"n\":2}"},
      ["global","{\"profiles\":[]}"],
      {"updated_at":"ignored","key":"household:10","extra":[1],"data":"not json at all"},
      {"key":"Household:1","data":"\u00e9 \ud83d\ude00"}])"));
  ASSERT_TRUE(answer.ok) << answer.body;
  EXPECT_EQ(answer.body, "null");
  EXPECT_EQ(load(), Json::parse(R"([
      {"key":"Household:1","data":"\u00e9 \ud83d\ude00"},
      {"key":"global","data":"{\"profiles\":[]}"},
      {"key":"household:10","data":"not json at all"},
      {"key":"household:2","data":"{\"n\":2}"}])"));
  EXPECT_EQ(
      column("SELECT count(*) FROM ovl_store WHERE updated_at >= datetime('now', '-1 minute')"),
      std::vector<std::string>{"4"});

  // The second save sends one row, and the other three disappear with it.
  ASSERT_TRUE(save(Json::parse(R"([["global","{}"]])")).ok);
  EXPECT_EQ(load(), Json::parse(R"([{"key":"global","data":"{}"}])"));
}

TEST_F(StateRows, ReportsEveryBadShapeInThePagesWordsAndWritesNothing) {
  // This row is the witness: if a refused save below deleted or wrote anything, the last load
  // would differ.
  ASSERT_TRUE(save(Json::parse(R"([["global","kept"]])")).ok);
  const std::string prefix = "invalid args `rows` for command `save_state`: ";
  const std::pair<const char*, std::string> cases[] = {
      {R"({"key":"global","data":"{}"})", "rows must be an array, not an object"},
      {R"("global")", "rows must be an array, not a string"},
      {"null", "rows must be an array, not null"},
      {"7", "rows must be an array, not a number"},
      {R"([["global","{}"],{"key":"x"}])", "rows[1] has no `data`"},
      {R"([{"data":"{}"}])", "rows[0] has no `key`"},
      {R"([[]])", "rows[0] must be {key, data} or [key, data], not an empty array"},
      {R"([["global"]])", "rows[0] must be {key, data} or [key, data], not an array of 1 item"},
      {R"([["global","{}"],["global","{}","x"]])",
       "rows[1] must be {key, data} or [key, data], not an array of 3 items"},
      {R"([true])", "rows[0] must be {key, data} or [key, data], not a boolean"},
      {R"(["global"])", "rows[0] must be {key, data} or [key, data], not a string"},
      {R"([null])", "rows[0] must be {key, data} or [key, data], not null"},
      {R"([{"key":"global","data":{}}])", "rows[0].data must be a string, not an object"},
      {R"([["global",5]])", "rows[0][1] must be a string, not a number"},
      {R"([{"key":null,"data":"{}"}])", "rows[0].key must be a string, not null"},
  };
  for (const auto& [rows, message] : cases) {
    EXPECT_EQ(save(Json::parse(rows)).body, prefix + message) << rows;
  }
  // With no `rows` argument at all, the answer has the same prefix but names the missing key.
  EXPECT_EQ(call(app, "save_state").body, prefix + "command save_state missing required key rows");
  EXPECT_EQ(load(), Json::parse(R"([{"key":"global","data":"kept"}])"));
}

TEST_F(StateRows, RefusesASaveWithoutTheGlobalRowBeforeTheLockCheck) {
  ASSERT_TRUE(save(Json::parse(R"([["global","kept"],["household:1","p"]])")).ok);
  // The key must match `global` exactly: a capital letter or a trailing space makes it another
  // key, and an empty save has no such row.
  for (const char* rows :
       {"[]", R"([["Global","{}"]])", R"([["global ","{}"]])", R"([["household:1","{}"]])"}) {
    EXPECT_EQ(save(Json::parse(rows)).body, kNoGlobal) << rows;
  }
  testing::set_unlocked(app, false);
  // While locked, an incomplete save still gets the missing-row answer; only a complete one gets
  // as far as the lock message.
  EXPECT_EQ(save(Json::parse(R"([["household:1","{}"]])")).body, kNoGlobal);
  EXPECT_EQ(save(Json::parse(R"([["global","{}"]])")).body, "Ovalune is locked.");
  testing::set_unlocked(app, true);
  // Both rows of the first save are still there after six refusals.
  EXPECT_EQ(load().size(), 2u);
}

TEST_F(StateRows, AFailureRollsTheWholeSaveBack) {
  const Json before = Json::parse(R"([["global","v1"],["household:1","p1"]])");
  ASSERT_TRUE(save(before).ok);
  const Json expected = load();

  // A failure late in the save, after the delete and several inserts.
  exec(
      "CREATE TRIGGER failing BEFORE INSERT ON ovl_store WHEN NEW.key = 'household:9' "
      "BEGIN SELECT RAISE(ABORT, 'no room for this row'); END;");
  // The trigger rejects only household:9, the last row sent, so the new values of the first two
  // rows must be undone as well.
  EXPECT_EQ(save(Json::parse(R"([["global","v3"],["household:1","x"],["household:9","y"]])")).body,
            "no room for this row");
  EXPECT_EQ(load(), expected);
  // The trigger still exists but does not fire, since this save has no household:9.
  ASSERT_TRUE(save(Json::parse(R"([["global","v4"]])")).ok);  // the connection is usable again
}

TEST_F(StateRows, AFullDiskSaysSoAndTheSameSaveGoesThroughOnceThereIsRoom) {
  ASSERT_TRUE(save(Json::parse(R"([["global","v1"]])")).ok);
  const Json expected = load();
  // The file may not grow: SQLite fails the write as on a full disk.
  const auto pages = column("PRAGMA page_count").at(0);
  exec("PRAGMA max_page_count = " + pages);
  const Json large = Json::array({Json::array({"global", std::string(200'000, 'x')})});
  EXPECT_EQ(save(large).body, "The disk is full.");
  EXPECT_EQ(load(), expected);

  exec("PRAGMA max_page_count = 1000000");
  ASSERT_TRUE(save(large).ok);
  EXPECT_EQ(load().at(0)["data"].get<std::string>().size(), 200'000u);
}

TEST_F(StateRows, ASaveThatKeepsRowsWritesOnlyTheRowsItSends) {
  ASSERT_TRUE(
      save(Json::parse(R"([["global","g1"],["household:1","p1"],["household:2","p2"]])")).ok);
  // Every row gets an old time, so a row written by the next save can be told from one left alone.
  exec("UPDATE ovl_store SET updated_at = '2000-01-01 00:00:00'");
  const auto keeping = [this](Json rows, Json keep) {
    return call(app, "save_state", {{"rows", std::move(rows)}, {"keep", std::move(keep)}});
  };
  // household:2 is neither sent nor kept: it goes.
  auto answer = keeping(Json::parse(R"([["household:1","p1b"]])"), Json::parse(R"(["global"])"));
  ASSERT_TRUE(answer.ok) << answer.body;
  EXPECT_EQ(load(),
            Json::parse(R"([{"key":"global","data":"g1"},{"key":"household:1","data":"p1b"}])"));
  // Only household:1 has a new time: the kept global row was not rewritten with its old data.
  EXPECT_EQ(column("SELECT key FROM ovl_store WHERE updated_at <> '2000-01-01 00:00:00'"),
            std::vector<std::string>{"household:1"});

  const Json expected = load();
  // At this point global and household:1 are stored. The second case breaks two rules, as
  // household:1 is both sent and kept while global is in neither list; the expected answer shows
  // that the missing global row is reported first.
  const std::pair<std::pair<const char*, const char*>, std::string> refused[] = {
      // A kept row that is not stored: the page's picture of the rows is wrong.
      {{R"([["global","g2"]])", R"(["household:7"])"},
       "refusing to save: incomplete data: `household:7` in keep is not stored"},
      {{R"([["household:1","x"]])", R"(["household:1"])"}, kNoGlobal},
      {{R"([["household:1","x"]])", R"([])"}, kNoGlobal},
      // The same key sent twice, or sent and kept: a row would stand for another.
      {{R"([["global","g2"],["household:1","x"]])", R"(["household:1"])"},
       "refusing to save: `household:1` is both sent in rows and named in keep"},
      {{R"([["global","g2"],["household:2","a"],["household:2","b"]])", R"([])"},
       "refusing to save: rows[1] and rows[2] have the same key `household:2`"},
      {{R"([["global","g2"]])", R"("global")"},
       "invalid args `keep` for command `save_state`: keep must be an array, not a string"},
      {{R"([["global","g2"]])", R"(["global",1])"},
       "invalid args `keep` for command `save_state`: keep[1] must be a string, not a number"},
  };
  for (const auto& [args, message] : refused) {
    EXPECT_EQ(keeping(Json::parse(args.first), Json::parse(args.second)).body, message)
        << args.first << " " << args.second;
  }
  EXPECT_EQ(load(), expected);
}

// The page hears a save is written as soon as its rows are in the log; the
// log of a long save is copied into the file only after that answer.
TEST_F(StateRows, ALongSaveIsAnsweredBeforeItsLogIsCopiedIntoTheFile) {
  namespace fs = std::filesystem;
  const fs::path file = data_dir() / kDatabaseFileName;
  // What ovalune.db alone (a copy without its log) holds: the global row's length.
  const auto alone = [&](const std::string& name) -> std::string {
    // Only the main file is copied, so a connection to the copy cannot see rows that are still in
    // the write-ahead log. Each call needs a new name, because copy_file fails when the target
    // exists.
    const fs::path copy = tmp.path() / name;
    fs::copy_file(file, copy);
    auto conn = sql::Connection::open(copy.string(), SQLITE_OPEN_READWRITE);
    EXPECT_TRUE(conn) << conn.error();
    // An empty table gives 0 here instead of a null.
    auto stmt = conn->prepare("SELECT coalesce(max(length(data)), 0) FROM ovl_store");
    EXPECT_TRUE(stmt && *stmt->step());
    return stmt->column_text(0);
  };
  const std::string row(6'000'000, 'x');  // more pages than kLogPagesBeforeCopy
  shell::Invoke invoke;
  invoke.name = "save_state";
  invoke.payload.json = {{"rows", Json::array({Json::array({"global", row})})}};
  invoke.app = &app;
  std::promise<std::string> answered;
  // The copy is made inside the responder, so it shows the file as it was when the answer was
  // given, not at some later time.
  invoke.responder = shell::Responder([&](bool ok, std::string body) {
    answered.set_value(ok ? alone("at-the-answer.db") : body);
  });
  ASSERT_TRUE(handle_command(std::move(invoke)));
  // "0" means the save succeeded while the file itself held no rows yet. A failed save would put
  // its message here instead.
  EXPECT_EQ(answered.get_future().get(), "0");
  // Commands run in order: this one comes after the save's work is done.
  EXPECT_EQ(load().at(0)["data"].get<std::string>().size(), row.size());
  EXPECT_EQ(alone("after.db"), "6000000");
}

TEST_F(StateRows, LoadRefusesAStoredValueThatIsNotText) {
  // A TEXT column does not convert a blob, so the value keeps its blob type and is refused for
  // that, whatever its bytes are.
  exec("INSERT INTO ovl_store (key, data) VALUES ('global', X'7B7D')");
  EXPECT_EQ(call(app, "load_state").body, "Invalid column type at index: 1, name: data");
  // The cast changes the type without checking the bytes, and FF cannot occur in UTF-8, so the
  // value now passes as text but fails the encoding check.
  exec("UPDATE ovl_store SET data = CAST(X'7BFF7D' AS TEXT)");
  EXPECT_EQ(call(app, "load_state").body, "Invalid UTF-8 text at index: 1, name: data");
  exec("DELETE FROM ovl_store");
  EXPECT_EQ(load(), Json::array());
}

}  // namespace
}  // namespace ovl
