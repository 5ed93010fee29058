/*
 * Checks how documents are named, stored, read and deleted as files, and which of them a sweep may
 * take away. The fixture sends the page's commands to the app, then looks at the folder itself, so
 * a reply and what is on disk are compared separately. The sweep tests write files and database
 * rows by hand, since the outcome hangs on the time at the front of a file's name, the newest save
 * and snapshot, and the "stored:" references in rows and snapshots. They compare the counts
 * reported with the names left in the folder.
 */
#include "store/documents.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <regex>
#include <set>

#include "store/unnamed_documents.h"

#include "test_support.h"

namespace ovl {
namespace {

namespace fs = std::filesystem;
using testing::b64;
using testing::call;
using testing::contents;

std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  // A directory is listed in no particular order, so the names are sorted before they are
  // compared.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DocumentNames, CleansShortensAndNeverLeavesThemEmpty) {
  const std::string ninety(90, 'a');
  const std::string long_base(95, 'b');
  const std::string eighty_b(80, 'b');
  // A name of 90 characters stays, while 87 and ".pdf" make 91 and are cut to 80 plus the
  // extension. Only the last extension is kept, and only a short one: ".jpeg" stays, ".backup"
  // goes. In "x.y." and 95 b's the 80 include the "x.y.", which leaves 76 b's. Leading dots go
  // after the replacing: "../../etc/passwd" turns into ".._.._etc_passwd" and then
  // "_.._etc_passwd".
  const std::pair<std::string, std::string> cases[] = {
      {"Scan (1) final.PDF", "Scan__1__final.PDF"},
      {"r\u00e9sum\u00e9 \U0001F600.pdf", "r_sum___.pdf"},  // one "_" per code point
      {"...hidden.txt", "hidden.txt"},
      {"....", "file"},
      {"", "file"},
      {"\U0001F600/..\\../.emoji", "__.._.._.emoji"},
      {"../../etc/passwd", "_.._etc_passwd"},
      {"a:b|c*d?e\"f<g>h", "a_b_c_d_e_f_g_h"},
      {ninety, ninety},
      {std::string(87, 'c') + ".pdf", std::string(80, 'c') + ".pdf"},
      {long_base + ".jpeg", eighty_b + ".jpeg"},
      {long_base + ".backup", eighty_b},
      {long_base + ".", eighty_b},
      {"x.y." + long_base + ".tar.gz", "x.y." + std::string(76, 'b') + ".gz"},
      {long_base, eighty_b},
  };
  for (const auto& [name, stored] : cases) {
    EXPECT_EQ(stored_document_name(name), stored) << name;
    // The longest stored name, 90, behind ten digits of time, eight of hex and two hyphens makes
    // 110, within the 140 an id may have.
    EXPECT_TRUE(is_valid_document_id(make_document_id(1700000000, 0, stored))) << name;
  }
}

TEST(DocumentNames, BuildsIdsWithEightHexDigitsAndTheirTemporaryNames) {
  EXPECT_EQ(make_document_id(1700000000, 0xab, "a.pdf"), "1700000000-000000ab-a.pdf");
  EXPECT_EQ(make_document_id(0, 0xffffffff, "file"), "0-ffffffff-file");
  // The last extension gives way to ".part", or ".part" is added where there is none. An id that
  // already ends so gets a second one.
  const std::pair<const char*, const char*> temporary[] = {
      {"1-00000000-report.pdf", "1-00000000-report.part"},
      {"1-00000000-file", "1-00000000-file.part"},
      {"1-00000000-a.tar.gz", "1-00000000-a.tar.part"},
      {"1-00000000-x.", "1-00000000-x.part"},
      {"1-00000000-notes.part", "1-00000000-notes.part.part"},  // never the final name
  };
  for (const auto& [id, part] : temporary) EXPECT_EQ(temporary_document_name(id), part) << id;
}

TEST(DocumentNames, AcceptsOnlyPlainIds) {
  const std::string valid[] = {"a", "1700000000-0000abcd-Scan_1.pdf", std::string(140, 'x')};
  for (const auto& id : valid) EXPECT_TRUE(is_valid_document_id(id)) << id;
  const std::string invalid[] = {
      "",     std::string(141, 'x'), ".hidden", "..", "../x", "a/b", "a\\b", "a b", "C:x", "\u00e9",
      "a\nb", std::string("a\0b", 3)};
  for (const auto& id : invalid) EXPECT_FALSE(is_valid_document_id(id)) << id;
}

class Documents : public testing::StoreTest {
 protected:
  void SetUp() override {
    // app comes from the base fixture, so its SetUp runs before app is unlocked.
    StoreTest::SetUp();
    testing::set_unlocked(app, true);
  }
  // Gives the path without making the folder; some tests check that it does not exist yet.
  fs::path folder() const { return data_dir() / "documents"; }
  testing::Answer save(const std::string& name, const std::string& data) {
    return call(app, "save_document", {{"name", name}, {"data", data}});
  }
};

TEST_F(Documents, StoresReadsAndDeletesBytes) {
  // The length is given because the bytes hold a zero, where a plain literal would end.
  const std::string bytes("%PDF-1.7\n\0\xff binary", 18);
  auto saved = save("Bill (March).pdf", b64(bytes));
  ASSERT_TRUE(saved.ok) << saved.body;
  const std::string id = Json::parse(saved.body);
  EXPECT_TRUE(std::regex_match(id, std::regex(R"([1-9][0-9]*-[0-9a-f]{8}-Bill__March_\.pdf)")))
      << id;
  // The one name in the folder is the final one, so the temporary file is gone too.
  EXPECT_EQ(names_in(folder()), std::vector<std::string>{id});
  EXPECT_EQ(contents(folder() / id), bytes);
  EXPECT_EQ(call(app, "read_document", {{"id", id}}).body, Json(b64(bytes)).dump());

  EXPECT_EQ(call(app, "delete_document", {{"id", id}}).body, "null");
  EXPECT_EQ(call(app, "delete_document", {{"id", id}}).body, "null");  // already gone
  EXPECT_EQ(call(app, "read_document", {{"id", id}}).body,
            "This document is missing from this computer.");
  EXPECT_TRUE(names_in(folder()).empty());

  auto empty = save("", "");
  ASSERT_TRUE(empty.ok) << empty.body;
  EXPECT_EQ(call(app, "read_document", {{"id", Json::parse(empty.body)}}).body, "\"\"");
}

TEST_F(Documents, RefusesDataThatIsNotCanonicalBase64) {
  for (const char* data : {"AQI", "AQI=\n", "AQ I=", "-_8=", "AQJ=", "AQI==", "====", "A"}) {
    EXPECT_EQ(save("a.pdf", data).body, "The file could not be read.") << data;
  }
  // The data is refused before the folder is made, so a bad save leaves nothing behind.
  EXPECT_FALSE(fs::exists(folder()));
  EXPECT_TRUE(save("a.pdf", "AQI=").ok);
}

TEST_F(Documents, TakesAtMostOneHundredMebibytes) {
  const std::string at_limit(kMaxDocumentBytes, 'x');
  auto saved = save("big.bin", b64(at_limit));
  ASSERT_TRUE(saved.ok) << saved.body;
  EXPECT_EQ(fs::file_size(folder() / std::string(Json::parse(saved.body))), kMaxDocumentBytes);
  // One byte past the limit is refused, and the count below shows that it left no file.
  EXPECT_EQ(save("bigger.bin", b64(at_limit + "x")).body, "That file is too large (over 100 MB).");
  EXPECT_EQ(names_in(folder()).size(), 1u);
}

TEST_F(Documents, RefusesInvalidIdsAndMakesTheFolderForValidOnes) {
  for (const char* id : {"", "../ovalune.db", ".x", "a b", "a/b", "\u00e9.pdf"}) {
    EXPECT_EQ(call(app, "read_document", {{"id", id}}).body, "That document name is not valid.");
    EXPECT_EQ(call(app, "delete_document", {{"id", id}}).body, "That document name is not valid.");
  }
  // An id is judged before the folder is touched. The valid one below gets as far as making it,
  // though its document is missing.
  EXPECT_FALSE(fs::exists(folder()));
  EXPECT_EQ(call(app, "read_document", {{"id", "1-00000000-gone.pdf"}}).body,
            "This document is missing from this computer.");
  EXPECT_TRUE(fs::is_directory(folder()));
  // A folder that bears a document's id is no document: reading calls it missing, and deleting
  // fails and leaves its contents.
  fs::create_directories(folder() / "1-00000000-dir" / "inside");
  EXPECT_EQ(call(app, "read_document", {{"id", "1-00000000-dir"}}).body,
            "This document is missing from this computer.");
  EXPECT_EQ(call(app, "delete_document", {{"id", "1-00000000-dir"}}).body,
            "Is a directory (os error 21)");
}

TEST_F(Documents, AFailedWriteOrRenameLeavesNoTemporaryFile) {
  fs::create_directories(folder());
  {
    // Limits the size of a file for this block, so 4096 bytes fail part-way through the write.
    testing::FileSizeLimit full_drive(1024);
    EXPECT_EQ(store_document_file(folder() / "1-00000000-a.pdf", std::string(4096, 'x')).error(),
              "File too large (os error 27)");
  }
  EXPECT_TRUE(names_in(folder()).empty());

  // A folder with something in it holds the final name, so the write succeeds and the rename
  // fails. The temporary file must go then as well.
  fs::create_directories(folder() / "1-00000000-b.pdf" / "inside");
  EXPECT_EQ(store_document_file(folder() / "1-00000000-b.pdf", "x").error(),
            "Is a directory (os error 21)");
  EXPECT_EQ(names_in(folder()), std::vector<std::string>{"1-00000000-b.pdf"});
}

// A snapshot long after the documents below were stored ("1-...": 1970).
constexpr int64_t kSnapshotTaken = 1'000'000'000;

void write_files(const fs::path& folder, std::initializer_list<const char*> names) {
  fs::create_directories(folder);
  // Five bytes to a file, so the byte counts in the sweeps are five times the files.
  for (const char* name : names) std::ofstream(folder / name) << "12345";
}

TEST_F(Documents, WhatAKilledRunLeftThatNoRecordNamesGoesAtTheNextStart) {
  // Removed are import.pdf, restored.jpg and scan.part, three files of 5 bytes. a.pdf stays
  // because a row holds its name as the beginning of "a.pdf.pdf". The folder stays because it is
  // no file, and notes.txt because its name does not have the form of an id.
  write_files(folder(), {"1-00000000-named.pdf", "1-00000000-in-a-note.pdf", "1-00000000-a.pdf",
                         "1-00000000-kept-by-a-snapshot.pdf", "1-00000000-import.pdf",
                         "1-00000000-restored.jpg", "1-00000000-scan.part",
                         "1-00000000-named-by-a-record.part", "notes.txt"});
  fs::create_directories(folder() / "1-00000000-folder.pdf");
  fs::create_directories(data_dir() / "daily-snapshots");
  exec(R"(INSERT INTO ovl_store (key, data) VALUES
            ('global', '{"old":"stored:1-00000000-kept-by-a-snapshot.pdf"}'))");
  // The snapshot is taken while the row still names the document. The row is then replaced, so the
  // snapshot alone keeps that file.
  exec("VACUUM INTO '" + (data_dir() / "daily-snapshots" / "ovl-2026-01-02.db").string() + "'");
  // Any "stored:NAME" in a row's text keeps the file, whole value or not.
  exec(R"(INSERT OR REPLACE INTO ovl_store (key, data) VALUES
            ('global', '{}'),
            ('household:1', '{"records":[{"file":"stored:1-00000000-named.pdf"},
              {"file":"stored:1-00000000-named-by-a-record.part"},
              {"file":"stored:1-00000000-a.pdf.pdf"}],
              "note":"see stored:1-00000000-in-a-note.pdf, page 2"}'))");
  const auto swept = sweep_unnamed_documents(db(), kSnapshotTaken, false);
  EXPECT_EQ(names_in(folder()),
            (std::vector<std::string>{
                "1-00000000-a.pdf", "1-00000000-folder.pdf", "1-00000000-in-a-note.pdf",
                "1-00000000-kept-by-a-snapshot.pdf", "1-00000000-named-by-a-record.part",
                "1-00000000-named.pdf", "notes.txt"}));
  EXPECT_EQ(swept.removed, 3u);
  EXPECT_EQ(swept.removed_bytes, 15u);
  EXPECT_EQ(swept.set_aside, 0u);
  EXPECT_EQ(file_summary(swept.removed, swept.removed_bytes), "3 files, 0.0 MB");
}

TEST_F(Documents, NothingButTemporaryFilesGoesWhenTheRowsCannotTellWhatIsNamed) {
  // No rows: the database may be new beside an older documents folder.
  write_files(folder(), {"1-00000000-a.pdf", "1-00000000-b.part"});
  EXPECT_EQ(sweep_unnamed_documents(db(), kSnapshotTaken, false).removed, 1u);
  EXPECT_EQ(names_in(folder()), std::vector<std::string>{"1-00000000-a.pdf"});

  // A snapshot that cannot be read may name anything, and so may a row whose
  // text was damaged.
  exec(R"(INSERT INTO ovl_store (key, data) VALUES ('global', '{}'))");
  fs::create_directories(data_dir() / "daily-snapshots");
  std::ofstream(data_dir() / "daily-snapshots" / "ovl-2026-01-01.db") << "not a database";
  EXPECT_EQ(sweep_unnamed_documents(db(), kSnapshotTaken, false).removed, 0u);
  // The unreadable snapshot goes, so that the damaged row by itself has to stop the next sweep.
  fs::remove(data_dir() / "daily-snapshots" / "ovl-2026-01-01.db");
  exec(R"(UPDATE ovl_store SET data = '{"n":1, xx)')");
  EXPECT_EQ(sweep_unnamed_documents(db(), kSnapshotTaken, false).removed, 0u);
  EXPECT_EQ(names_in(folder()), std::vector<std::string>{"1-00000000-a.pdf"});
}

// The newest save and snapshot as the rows below have them.
constexpr int64_t kSaved = 1'700'000'000;
// The seconds at the front of the id are what the sweep compares with the newest save and
// snapshot.
std::string document_at(int64_t seconds, const char* name) {
  return std::to_string(seconds) + "-0000abcd-" + name;
}

TEST_F(Documents, ADocumentStoredSinceTheNewestSnapshotOrWhileChangesMayBeLostStays) {
  exec(
      "INSERT INTO ovl_store (key, data, updated_at) VALUES ('global', '{}', "
      "datetime(" +
      std::to_string(kSaved) + ", 'unixepoch'))");
  // With the snapshot taken at kSaved - 50, this one, at - 100, is older and goes. The other, at -
  // 10, came after it and stays. The first two sweeps must leave both, or the third would have
  // nothing to remove.
  const std::string before = document_at(kSaved - 100, "before.pdf");
  const std::string since = document_at(kSaved - 10, "since.pdf");
  write_files(folder(), {before.c_str(), since.c_str()});
  // Changes that may be lost may have named either.
  EXPECT_EQ(sweep_unnamed_documents(db(), kSaved - 50, true).removed, 0u);
  // No snapshot yet: nothing tells what was saved before.
  EXPECT_EQ(sweep_unnamed_documents(db(), std::nullopt, false).removed, 0u);
  const auto swept = sweep_unnamed_documents(db(), kSaved - 50, false);
  EXPECT_EQ(swept.removed, 1u);
  EXPECT_EQ(swept.set_aside, 0u);
  EXPECT_EQ(names_in(folder()), std::vector<std::string>{since});
}

TEST_F(Documents, DocumentsNewerThanTheNewestSaveAreSetAsideNeverDeleted) {
  exec(
      "INSERT INTO ovl_store (key, data, updated_at) VALUES ('global', "
      "'{\"f\":\"stored:" +
      document_at(kSaved + 5, "named.pdf") +
      "\"}', "
      "datetime(" +
      std::to_string(kSaved) + ", 'unixepoch'))");
  // The save that named this one may be what the records lost; the records
  // look older than the documents, so the old one stays too.
  const std::string newer = document_at(kSaved + 60, "scan.pdf");
  const std::string old = document_at(kSaved - 1000, "old.pdf");
  const std::string named = document_at(kSaved + 5, "named.pdf");
  const std::string part = document_at(kSaved + 60, "scan.part");
  write_files(folder(), {newer.c_str(), old.c_str(), named.c_str(), part.c_str()});
  // scan.pdf is 60 seconds newer than the save, so it is moved aside, and old.pdf with it, though
  // it is older than the snapshot: 2 files, 10 bytes. named.pdf is newer too, but a row names it.
  // The one removed is scan.part.
  const auto swept = sweep_unnamed_documents(db(), kSaved - 10, false);
  EXPECT_EQ(swept.removed, 1u);
  EXPECT_EQ(swept.set_aside, 2u);
  EXPECT_EQ(swept.set_aside_bytes, 10u);
  EXPECT_TRUE(swept.folder.starts_with("documents-no-record-names-")) << swept.folder;
  EXPECT_EQ(names_in(folder()), std::vector<std::string>{named});
  EXPECT_EQ(names_in(data_dir() / swept.folder), (std::vector<std::string>{old, newer}));
  EXPECT_EQ(contents(data_dir() / swept.folder / newer), "12345");
}

TEST_F(Documents, LinksInTheDocumentsFolderAreNeitherFollowedNorSwept) {
  const fs::path outside = tmp.path() / "outside";
  write_files(outside, {"1-00000000-elsewhere.pdf", "secret.txt"});
  exec("INSERT INTO ovl_store (key, data) VALUES ('global', '{}')");
  // A link for one document: never read, never carried by a backup.
  fs::create_directories(folder());
  fs::create_symlink(outside / "secret.txt", folder() / "1-00000000-link.pdf");
  EXPECT_EQ(call(app, "read_document", {{"id", "1-00000000-link.pdf"}}).body,
            "This document is a link to a file elsewhere, not a document Ovalune stored, so it was "
            "not opened.");
  // remove_all takes away the link and not the file it points to. The name has to be free before
  // the folder itself can become a link.
  fs::remove_all(folder());
  // The folder itself a link: nothing is read, written or swept there.
  fs::create_directory_symlink(outside, folder());
  const std::string refused = call(app, "read_document", {{"id", "1-00000000-elsewhere.pdf"}}).body;
  EXPECT_TRUE(refused.starts_with("The folder \"documents\" in Ovalune's data folder ("))
      << refused;
  EXPECT_NE(refused.find("is a link to another place"), std::string::npos) << refused;
  EXPECT_EQ(save("scan.pdf", b64("new")).body, refused);
  // The document outside is old and no row names it, so a sweep that followed the link would
  // remove it.
  EXPECT_EQ(sweep_unnamed_documents(db(), kSaved * 2, false).removed, 0u);
  EXPECT_EQ(names_in(outside),
            (std::vector<std::string>{"1-00000000-elsewhere.pdf", "secret.txt"}));
}

// Names that share their beginnings, named at random inside longer texts: a
// file goes exactly when no row holds "stored:" and its name.
TEST_F(Documents, ANamedFileIsNeverRemoved) {
  std::mt19937 random(7);
  const auto pick = [&](std::string_view from, int most) {
    std::string out;
    for (int n = std::uniform_int_distribution(1, most)(random); n > 0; --n) {
      out += from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
    }
    return out;
  };
  // One to five characters out of three allow 3 + 9 + 27 + 81 + 243 = 363 names. The set drops
  // repeats, so a goal above 363 would never be reached.
  std::set<std::string> files;
  while (files.size() < 300) files.insert("1-00000000-" + pick("ab.", 5));
  fs::create_directories(folder());
  for (const auto& name : files) std::ofstream(folder() / name) << "x";
  std::vector<std::string> rows;
  for (int row = 0; row < 20; ++row) {
    std::string text;
    for (int n = 0; n < 12; ++n) {
      // References may be a character longer than the file names and may run on into an "a" after
      // them, so many hold a shorter file's name as their beginning. None of the characters is a
      // single quote, which would end the SQL text below.
      text += pick("x \"", 3) + "stored:" + "1-00000000-" + pick("ab.", 6) + pick(" ,\"a", 2);
    }
    rows.push_back(text);
    // Inside the row's JSON, as the page writes a note.
    exec("INSERT INTO ovl_store (key, data) VALUES ('household:" + std::to_string(row) + "', '" +
         Json{{"note", text}}.dump() + "')");
  }
  // The rule worked out the plain way: "stored:1-00000000-ab.a" names ab.a, but also ab., ab and
  // a.
  const auto named = [&](const std::string& name) {
    return std::any_of(rows.begin(), rows.end(), [&](const std::string& text) {
      return text.find("stored:" + name) != std::string::npos;
    });
  };
  const auto swept = sweep_unnamed_documents(db(), kSnapshotTaken, false);
  std::vector<std::string> expected;
  for (const auto& name : files) {
    if (named(name)) expected.push_back(name);
  }
  // What the distributions draw may differ between standard libraries. These bounds make sure that
  // enough files stay and enough go for the comparison to mean something.
  ASSERT_GT(expected.size(), 20u);
  ASSERT_LT(expected.size(), files.size() - 20);
  EXPECT_EQ(names_in(folder()), expected);
  EXPECT_EQ(swept.removed, files.size() - expected.size());
}

TEST(DocumentFolder, NeedsTheDataFolder) {
  Db db("", sql::Connection());
  EXPECT_EQ(document_path(db, "1-00000000-a.pdf").error(),
            "The records folder could not be found.");
  // The same Db gives another message here, so the name is judged before the folder is looked for.
  EXPECT_EQ(document_path(db, "../a").error(), "That document name is not valid.");
}

}  // namespace
}  // namespace ovl
