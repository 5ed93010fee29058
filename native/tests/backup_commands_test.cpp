// Making, saving, opening, unlocking and applying a backup through the
// router, as the page does it, on a store in a temporary folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <random>
#include <set>
#include <thread>

#include "backup/backup_cipher.h"
#include "backup/backup_file.h"
#include "backup/backup_header.h"
#include "backup/backup_session.h"
#include "backup/backup_work.h"
#include "backup/byte_sink.h"
#include "backup/gzip_stream.h"
#include "base/base64.h"
#include "test_support.h"

namespace ovl {
namespace {

namespace fs = std::filesystem;
using testing::Answer;
using testing::call;
using testing::contents;

// Tests that damage this backup read it into memory and write the changed copy to the drive
// folder, so the file itself stays whole for the tests that follow.
constexpr const char* kFixture = OVL_FIXTURES "/page-made.ovlbackup";
constexpr const char* kFixturePassword = "Thumb drive 7";
// The outer spaces and the non-ASCII letter are there on purpose: the password has to reach the
// key derivation untrimmed, and one space less must not unlock.
constexpr const char* kPassword = " Pass wörd ";

// The stream is a temporary, so the file is closed by the end of the statement and a command
// called next sees all the bytes. The parent folder must already exist.
void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A folder that doesn't exist gives an empty set, since the constructor then sets ec instead of
// throwing. Tests rely on this for backups(), which may not have been created yet. Hidden names
// are listed too, so a forgotten work file shows up.
std::set<std::string> names_in(const fs::path& folder) {
  std::set<std::string> names;
  std::error_code ec;
  // increment(ec) is used in place of ++, which could throw when the folder changes or vanishes
  // during the listing, as it may while a backup runs on another thread.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    names.insert(it->path().filename());
  }
  return names;
}

// The same seed gives the same bytes in each run. Random bytes barely compress, so a backup
// holding them stays about as large as they are, which the size limit and stop tests depend on.
std::string random_bytes(std::size_t size, unsigned seed) {
  std::mt19937 random(seed);
  std::string bytes(size, '\0');
  for (auto& c : bytes) c = static_cast<char>(random());
  return bytes;
}

// The content of a backup file, opened with its header's values.
std::string open_file(const std::string& file, const std::string& password) {
  // Only the first line feed ends the header. The body is binary and may hold more of them.
  const auto cut = file.find('\n');
  const auto header = Json::parse(file.substr(0, cut));
  // Salt and iteration count come from the file, not from constants, so this also shows that the
  // header and the password are enough to open it.
  const auto key = backup::BackupKey::derive(
      password, *base64::decode(header["salt"].get<std::string>()), header["iter"].get<uint32_t>());
  // The end of the chain: it gathers the unpacked text and never fails.
  struct Collect final : backup::ByteSink {
    Result<void> write(std::string_view bytes) override {
      text.append(bytes);
      return {};
    }
    std::string text;
  } plain;
  // The chain is built back to front because each sink takes the next one by reference: bytes go
  // through decrypt, then gunzip, then plain.
  auto gunzip = backup::GunzipSink::start(plain);
  auto decrypt = backup::GcmDecryptSink::start(
      *key, *base64::decode(header["iv"].get<std::string>()), **gunzip);
  const auto body = std::string_view(file).substr(cut + 1);
  // The last 16 bytes are the GCM tag, not ciphertext, so they go to finish. With a body of 100
  // bytes, write gets the first 84 and finish the last 16.
  EXPECT_TRUE((*decrypt)->write(body.substr(0, body.size() - 16)));
  EXPECT_TRUE((*decrypt)->finish(body.substr(body.size() - 16)));
  // Gunzip finishes after decrypt, when it has been given all it will get and can tell whether its
  // stream is complete.
  EXPECT_TRUE((*gunzip)->finish());
  return plain.text;
}

// The helpers send each command by name with JSON arguments, so a test sees the same reply text as
// the page. State carries over from one command to the next inside app: make before save, then
// open, unlock and apply in that order.
class BackupCommands : public testing::DriveTest {
 protected:
  // Holds the made body until it is saved and the decrypted documents until they are applied.
  // Tests check that it is empty after each finished, refused or failed step.
  fs::path backups() const { return tmp.path() / "data" / "local" / "backup"; }
  fs::path documents() const { return data_dir() / "documents"; }

  // A document stored as save_document would; answers its id.
  std::string store(const std::string& id, const std::string& bytes) {
    // Created on demand, so a test that stores nothing starts without a documents folder.
    fs::create_directories(documents());
    write(documents() / id, bytes);
    return id;
  }

  Answer make(const std::string& state, const std::string& hint = "the river") {
    return call(app, "make_backup", {{"state", state}, {"password", kPassword}, {"hint", hint}});
  }
  // Takes Json rather than a path so that a test can pass null, which discards the made backup.
  Answer save(const Json& path) { return call(app, "save_backup", {{"path", path}}); }
  Answer open(const fs::path& path) { return call(app, "open_backup", {{"path", path.string()}}); }
  Answer unlock(const std::string& password) {
    return call(app, "unlock_backup", {{"password", password}});
  }
  Answer apply() { return call(app, "apply_backup"); }

  // Opens and unlocks a file; the unlock's answer.
  Answer open_and_unlock(const fs::path& file, const std::string& password) {
    // EXPECT is used because the ASSERT macros return without a value and so can't stand in a
    // function that returns an Answer. Opening succeeds even when the body is damaged; that shows
    // only at the unlock.
    auto opened = open(file);
    EXPECT_TRUE(opened.ok) << opened.body;
    return unlock(password);
  }
};

// The length is given because the tenth byte is zero, where a plain construction from the literal
// would stop. The 24 bytes are the 23 written out plus the literal's closing zero.
const std::string kScan = std::string("%PDF-1.7 \x00\xff binary scan", 24);

// Holds five records, three for patient 1 and two for patient 2. The scan is referred to by both
// patients, the photo by one, and one reference has no file. The scan's id also stands inside a
// longer text, where it is no reference and must survive a restore unchanged.
std::string two_patients(const std::string& scan, const std::string& photo) {
  return R"({"profiles":[{"id":1,"name":"Ann Lee"},{"id":2,"name":"Bo \"B\" Lee"}],)"
         R"("activeProfileId":2,"householdData":{"1":{"records":[{"file":"stored:)" +
         scan +
         R"("},{"file":"stored:1699999999-abcdef01-gone.pdf"},)"
         R"({"text":"see \"stored:)" +
         scan + R"(\" here"}]},"2":{"records":[{"file":"stored:)" + photo +
         R"("},{"file":"stored:)" + scan + R"("}]}}})";
}

TEST_F(BackupCommands, MakesTheFileInItsFormatAndSavesItWhereChosen) {
  const auto scan = store("1700000000-0a1b2c3d-scan.pdf", kScan);
  const auto photo = store("1700000001-00ff00ff-photo.jpg", random_bytes(2'500'000, 1));
  const std::string state = two_patients(scan, photo);
  // Stands at the name the save will end up with, so the save has to replace it.
  write(drive() / "family.ovlbackup", "an earlier backup");

  const auto made = make(state);
  ASSERT_TRUE(made.ok) << made.body;
  const auto figures = Json::parse(made.body);
  EXPECT_EQ(figures["patients"], 2);
  // Distinct files are counted: the scan is one document though two records point to it, and the
  // file that is gone is listed under missing instead.
  EXPECT_EQ(figures["documents"], 2);
  EXPECT_EQ(figures["missing"], Json{"1699999999-abcdef01-gone.pdf"});
  EXPECT_EQ(names_in(backups()).size(), 1u) << "the made body waits in the private folder";

  const auto saved = save((drive() / "family.txt").string());
  ASSERT_TRUE(saved.ok) << saved.body;
  // The reply is a JSON string, hence the dump. The chosen .txt ending was replaced by .ovlbackup.
  EXPECT_EQ(saved.body, Json((drive() / "family.ovlbackup").string()).dump());
  // Comparing the whole set shows that neither family.txt nor a temporary file was left on the
  // drive.
  EXPECT_EQ(names_in(drive()), std::set<std::string>{"family.ovlbackup"});
  EXPECT_TRUE(names_in(backups()).empty());

  const std::string file = contents(drive() / "family.ovlbackup");
  // The reported size is that of the whole file: header, line feed and encrypted body.
  EXPECT_EQ(figures["size"], file.size());
  const std::string header_text = file.substr(0, file.find('\n'));
  const auto header = Json::parse(header_text);
  // Parsing and dumping gives the same text only if the header was written compactly, without
  // spaces.
  EXPECT_EQ(header_text, header.dump());
  std::vector<std::string> members;
  for (const auto& [name, value] : header.items()) members.push_back(name);
  // The order matters here as well as the names, so Json has to keep members in file order;
  // sorted, "created" would come before "magic".
  EXPECT_EQ(members, (std::vector<std::string>{"magic", "created", "iter", "salt", "iv", "hint",
                                               "patients", "documents"}));
  EXPECT_EQ(header["magic"], "OVL-BACKUP-1");
  EXPECT_EQ(header["created"], figures["created"]);
  EXPECT_EQ(header["iter"], 310000);
  // Base64 turns each 3 bytes into 4 characters: a salt of 16 bytes needs 24 with padding, and the
  // iv's 12 bytes give exactly 16.
  EXPECT_EQ(header["salt"].get<std::string>().size(), 24u);
  EXPECT_EQ(header["iv"].get<std::string>().size(), 16u);
  EXPECT_EQ(header["hint"], "the river");
  EXPECT_EQ(header["patients"], 2);
  EXPECT_EQ(header["documents"], 2);

  // The page's JSON.stringify({app, created, state, docs}), byte for byte.
  EXPECT_EQ(open_file(file, kPassword),
            R"({"app":"Ovalune","created":")" + header["created"].get<std::string>() +
                R"(","state":)" + state + R"(,"docs":{")" + scan + R"(":")" +
                base64::encode(kScan) + R"(",")" + photo + R"(":")" +
                base64::encode(contents(documents() / photo)) + R"("}})");
}

// A backup killed while it was written to the drive left its hidden work
// file there: the next backup to that folder removes it, and only what no
// writer holds, of our own naming, as a plain file.
TEST_F(BackupCommands, WhatABackupStoppedOnItsWayLeftGoesWithTheNextOne) {
  // Six letters and digits follow the prefix, as in a real work file, and nobody holds it, so this
  // is the one entry that must go.
  write(drive() / ".ovlbackup-Ab12Cd", random_bytes(4'200'000, 3));
  write(drive() / ".ovlbackup-notes.txt", "not ours");
  write(tmp.path() / "outside", "outside");
  fs::create_symlink(tmp.path() / "outside", drive() / ".ovlbackup-Link01");
  // Stands for another backup in progress. Its work file is in use for as long as held lives,
  // which is to the end of the test, so the clean-up must pass it by.
  auto held = files::ReplacingWrite::beside(drive() / "other.ovlbackup", kBackupWorkPrefix);
  ASSERT_TRUE(held);
  const std::string at_work = held->temporary().filename();

  ASSERT_TRUE(make("{\"profiles\":[]}").ok);
  ASSERT_TRUE(save((drive() / "family").string()).ok);
  EXPECT_EQ(names_in(drive()), (std::set<std::string>{"family.ovlbackup", ".ovlbackup-notes.txt",
                                                      ".ovlbackup-Link01", at_work}));
  // The link was neither removed nor followed, so what it points to is whole.
  EXPECT_EQ(contents(tmp.path() / "outside"), "outside");
}

// A stored document that is a link, or a documents folder that is one: the
// backup carries nothing from outside the data folder.
TEST_F(BackupCommands, CarriesNothingALinkPointsTo) {
  write(tmp.path() / "passwd", "root:x:0:0");
  fs::create_directories(documents());
  // The id has the usual form and only the link makes it unfit. It is reported as missing, and the
  // rest of the backup is still made.
  fs::create_symlink(tmp.path() / "passwd", documents() / "1700000000-0a1b2c3d-scan.pdf");
  const auto made = make(R"({"profiles":[],"f":"stored:1700000000-0a1b2c3d-scan.pdf"})");
  ASSERT_TRUE(made.ok) << made.body;
  EXPECT_EQ(Json::parse(made.body)["missing"], Json{"1700000000-0a1b2c3d-scan.pdf"});

  // remove_all deletes the link itself and not its target, so passwd is still there for the second
  // half.
  fs::remove_all(documents());
  fs::create_directory_symlink(tmp.path(), documents());
  // Through the linked folder, passwd is an ordinary file, so checking the document alone would
  // let it in. The folder is checked as well, and here the whole backup is refused.
  const auto refused = make(R"({"profiles":[],"f":"stored:passwd"})");
  EXPECT_FALSE(refused.ok);
  EXPECT_NE(refused.body.find("is a link to another place"), std::string::npos) << refused.body;
}

TEST_F(BackupCommands, ANullPlaceLetsTheMadeBackupGo) {
  ASSERT_TRUE(make(R"({"profiles":[]})", "").ok);
  const auto discarded = save(nullptr);
  EXPECT_TRUE(discarded.ok);
  EXPECT_EQ(discarded.body, "null");
  EXPECT_TRUE(names_in(backups()).empty());
  // The discard also ended the waiting state, so a later save has nothing to write and must not
  // create a file.
  EXPECT_EQ(save((drive() / "x").string()).body,
            "There is no backup waiting to be saved. Make it again.");
  EXPECT_TRUE(names_in(drive()).empty());
}

TEST_F(BackupCommands, AFullDriveKeepsTheEarlierBackupAndLeavesNothing) {
  store("1700000001-00ff00ff-photo.jpg", random_bytes(200'000, 2));
  // Made before the limit is set, so the body is written whole and only the copy to the drive can
  // fail.
  ASSERT_TRUE(make(R"({"a":"stored:1700000001-00ff00ff-photo.jpg"})").ok);
  write(drive() / "family.ovlbackup", "the earlier backup");
  {
    // Stands in for a full drive: about 200,000 bytes can't fit in 4096. The block lifts the limit
    // again before the checks below.
    testing::FileSizeLimit full_drive(4096);
    EXPECT_EQ(save((drive() / "family").string()).body,
              "The backup could not be saved there (File too large (os error 27)). If it's a "
              "thumb drive, check that it's plugged in and not full.");
  }
  EXPECT_EQ(contents(drive() / "family.ovlbackup"), "the earlier backup");
  EXPECT_EQ(names_in(drive()), std::set<std::string>{"family.ovlbackup"});
  // A failed save lets the made body go too, so another attempt has to start with make_backup.
  EXPECT_TRUE(names_in(backups()).empty());
}

TEST_F(BackupCommands, RestoresUnderNewIdsThatKeepTheFileNames) {
  const auto scan = store("1700000000-0a1b2c3d-scan.pdf", kScan);
  const auto photo_bytes = random_bytes(1'500'000, 3);
  const auto photo = store("1700000001-00ff00ff-photo.jpg", photo_bytes);
  const std::string state = two_patients(scan, photo);
  ASSERT_TRUE(make(state).ok);
  ASSERT_TRUE(save((drive() / "family").string()).ok);
  const auto before = names_in(documents());

  const auto header = open(drive() / "family.ovlbackup");
  ASSERT_TRUE(header.ok) << header.body;
  EXPECT_EQ(Json::parse(header.body)["hint"], "the river");
  // Lacks only the closing space. A wrong password answers null rather than an error and leaves
  // the backup open, so the next unlock works without opening the file again.
  EXPECT_EQ(unlock(" Pass wörd").body, "null");
  EXPECT_TRUE(names_in(backups()).empty());

  const auto unlocked = unlock(kPassword);
  ASSERT_TRUE(unlocked.ok) << unlocked.body;
  const auto figures = Json::parse(unlocked.body);
  EXPECT_EQ(figures["names"], (Json{"Ann Lee", "Bo \"B\" Lee"}));
  EXPECT_EQ(figures["records"], 5);
  EXPECT_EQ(figures["documents"], 2);
  // What waits for the confirmation is this user's alone.
  ASSERT_EQ(names_in(backups()).size(), 1u);
  const auto staging = backups() / *names_in(backups()).begin();
  struct stat info;
  ASSERT_EQ(::stat(staging.c_str(), &info), 0);
  // The mask drops the file type bits and keeps the permissions. The staged documents are
  // decrypted, so no other user may enter the folder or read them.
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  for (const auto& name : names_in(staging)) {
    ASSERT_EQ(::stat((staging / name).c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
  }
  EXPECT_EQ(names_in(documents()), before) << "nothing is stored before the confirmation";

  const auto applied = apply();
  ASSERT_TRUE(applied.ok) << applied.body;
  const auto reply = Json::parse(applied.body);
  // The state arrives as a string of JSON inside the JSON reply, so it is parsed a second time.
  const auto restored = Json::parse(reply["state"].get<std::string>());
  const auto new_scan = restored["householdData"]["1"]["records"][0]["file"].get<std::string>();
  const auto new_photo = restored["householdData"]["2"]["records"][0]["file"].get<std::string>();
  // substr(7) cuts off "stored:", which is seven characters long, and leaves the bare id that
  // names the file.
  EXPECT_EQ(reply["documents"], (Json{new_scan.substr(7), new_photo.substr(7)}));
  EXPECT_NE(new_scan, "stored:" + scan);
  EXPECT_TRUE(new_scan.ends_with("-scan.pdf")) << new_scan;
  EXPECT_TRUE(new_photo.ends_with("-photo.jpg")) << new_photo;
  // One old id maps to one new id, so both patients still share a single copy of the scan.
  EXPECT_EQ(restored["householdData"]["2"]["records"][1]["file"], new_scan);
  // No document with this id came with the backup, so there is no new id to give and the reference
  // stays as it was.
  EXPECT_EQ(restored["householdData"]["1"]["records"][1]["file"],
            "stored:1699999999-abcdef01-gone.pdf");
  // Ids are replaced only where the reference is the entire string, so the old id in the middle of
  // a text remains.
  EXPECT_EQ(restored["householdData"]["1"]["records"][2]["text"],
            "see \"stored:" + scan + "\" here");
  EXPECT_EQ(contents(documents() / new_scan.substr(7)), kScan);
  EXPECT_EQ(contents(documents() / new_photo.substr(7)), photo_bytes);
  EXPECT_TRUE(names_in(backups()).empty());
  // Applying uses up the opened backup; a second call can't store the documents twice.
  EXPECT_EQ(apply().body, "The backup to restore is no longer open. Choose the backup file again.");
}

TEST_F(BackupCommands, RestoresABackupMadeByThePreviousPage) {
  const auto header = open(kFixture);
  ASSERT_TRUE(header.ok) << header.body;
  const auto fields = Json::parse(header.body);
  EXPECT_EQ(fields["hint"], "the blue drive");
  EXPECT_EQ(fields["patients"], 2);
  EXPECT_EQ(fields["documents"], 2);
  const auto unlocked = unlock(kFixturePassword);
  ASSERT_TRUE(unlocked.ok) << unlocked.body;
  const auto figures = Json::parse(unlocked.body);
  // The date in the encrypted content agrees with the one readable in the header.
  EXPECT_EQ(figures["created"], fields["created"]);
  EXPECT_EQ(figures["names"], (Json{"Ann Lee", "Ben Lee"}));
  EXPECT_EQ(figures["records"], 3);
  EXPECT_EQ(figures["documents"], 2);

  const auto applied = apply();
  ASSERT_TRUE(applied.ok) << applied.body;
  const auto state = Json::parse(Json::parse(applied.body)["state"].get<std::string>());
  const auto& ann = state["householdData"]["1"];
  const auto& ben = state["householdData"]["2"];
  const auto note = ann["records"][0]["file"].get<std::string>();
  EXPECT_TRUE(note.ends_with("-visit_note.pdf")) << note;
  EXPECT_EQ(ben["records"][1]["file"], note);
  EXPECT_EQ(ben["records"][1]["text"], "see \"stored:1714000000-1a2b3c4d-visit_note.pdf\" too");
  // Accented letters, a dash and an emoji must come through both the unpacking and the rewriting
  // of ids as the same UTF-8.
  EXPECT_EQ(ann["payments"][0]["note"], "Zoë paid — 🩺");
  EXPECT_EQ(state["activeProfileId"], 2);
  // Again the length is given because of a zero byte: 50 bytes come before it, and the whole is
  // 70.
  EXPECT_EQ(contents(documents() / note.substr(7)),
            std::string("%PDF-1.4\n% a small visit note\n1 0 obj <<>> endobj\n\x00\x01\x02\xfe\xff "
                        "trailer\n%%EOF\n",
                        70));
  std::string knee = "\xff\xd8\xff\xe0";
  // 37 is odd, so the first 256 steps pass through each byte value once. With its 4 opening and 2
  // closing bytes the picture is 306 bytes long.
  for (int i = 0; i < 300; ++i) knee += static_cast<char>((i * 37) & 0xff);
  knee += "\xff\xd9";
  const auto photo = ben["records"][0]["file"].get<std::string>();
  EXPECT_TRUE(photo.ends_with("-knee.jpg")) << photo;
  EXPECT_EQ(contents(documents() / photo.substr(7)), knee);
}

TEST_F(BackupCommands, AFlippedByteAfterTheHeaderDoesNotOpenAndChangesNothing) {
  const std::string file = contents(kFixture);
  const std::size_t body = file.find('\n') + 1;
  const auto before = names_in(documents());
  // The places cover the start and middle of the body, its last ciphertext byte (size - 17), and
  // the first and last byte of the tag (size - 16 and size - 1).
  for (std::size_t at : {body, body + 1, body + 10, (body + file.size()) / 2, file.size() - 17,
                         file.size() - 16, file.size() - 1}) {
    std::string changed = file;
    changed[at] = static_cast<char>(changed[at] ^ 0x01);
    write(drive() / "changed.ovlbackup", changed);
    EXPECT_EQ(open_and_unlock(drive() / "changed.ovlbackup", kFixturePassword).body, "null") << at;
    EXPECT_TRUE(names_in(backups()).empty()) << at;
  }
  // One byte short, a body of 15 bytes that can't even hold the 16-byte tag, and one byte too
  // many, which shifts where the tag is read.
  for (const auto& cut : {file.substr(0, file.size() - 1), file.substr(0, body + 15), file + "x"}) {
    write(drive() / "changed.ovlbackup", cut);
    EXPECT_EQ(open_and_unlock(drive() / "changed.ovlbackup", kFixturePassword).body, "null");
  }
  EXPECT_EQ(apply().body, "The backup to restore is no longer open. Choose the backup file again.");
  EXPECT_EQ(names_in(documents()), before);
  // The unchanged file still opens, so the refusals above come from the changes and not from the
  // password.
  EXPECT_TRUE(open_and_unlock(kFixture, kFixturePassword).ok);
}

TEST_F(BackupCommands, AHeaderOutsideItsBoundsDoesNotOpen) {
  const std::string file = contents(kFixture);
  const std::size_t cut = file.find('\n');
  auto header = Json::parse(file.substr(0, cut));
  // Changes one header field and keeps the rest of the file. substr(cut) starts at the line feed,
  // so the body follows the new header exactly as before.
  const auto with = [&](const char* name, const Json& value) {
    auto changed = header;
    // A discarded value marks a field to be left out, which differs from nullptr: that writes the
    // field as null.
    if (value.is_discarded()) {
      changed.erase(name);
    } else {
      changed[name] = value;
    }
    write(drive() / "edited.ovlbackup", changed.dump() + file.substr(cut));
    return open_and_unlock(drive() / "edited.ovlbackup", kFixturePassword);
  };
  // The same count written as JSON.parse reads it still opens.
  EXPECT_TRUE(with("iter", 310000.0).ok);
  EXPECT_NE(with("iter", 310000.0).body, "null");
  // 999 is just under the 1000 that file_around uses with success, 10000001 just over ten million,
  // and 1000.5 is in range but not whole. The 15-byte salt and the 16-byte iv are good base64 of
  // the wrong length.
  const std::pair<const char*, Json> refused[] = {
      {"iter", 999},
      {"iter", 10000001},
      {"iter", 1e12},
      {"iter", 1000.5},
      {"iter", "310000"},
      {"iter", nullptr},
      {"iter", -5},
      {"iter", Json::value_t::discarded},
      {"salt", base64::encode(std::string(15, 's'))},
      {"salt", "not base64!"},
      {"salt", Json::value_t::discarded},
      {"iv", base64::encode(std::string(16, 'i'))},
      {"iv", 7},
  };
  for (const auto& [name, value] : refused) {
    EXPECT_EQ(with(name, value).body, "null") << name << " " << value.dump();
  }
}

TEST_F(BackupCommands, AFileThatIsNoBackupOpensAsNull) {
  // The last entry is valid JSON with the right magic, so only the length of its header line, over
  // 70,000 characters, can rule it out. "null" parses but is no object, and the magic must match
  // in case and number.
  const std::string not_backups[] = {
      "",
      "hello",
      R"(no line feed {"magic":"OVL-BACKUP-1"})",
      "null\nbody",
      "{\"magic\":\"OVL-BACKUP-2\"}\nbody",
      "{\"magic\":\"ovl-backup-1\"}\n",
      "%PDF-1.7\n%\xe2\xe3\xcf\xd3\n",
      R"({"magic":"OVL-BACKUP-1")" + std::string(70000, ' ') + "}\n",
  };
  for (const auto& text : not_backups) {
    write(drive() / "other.ovlbackup", text);
    EXPECT_EQ(open(drive() / "other.ovlbackup").body, "null") << text.substr(0, 40);
  }
  // A file that can't be read is an error with its reason, unlike a readable file that is no
  // backup, which answers null.
  EXPECT_EQ(open(drive() / "gone.ovlbackup").body,
            "That backup file could not be opened (No such file or directory (os error 2)).");
  // This device never ends, so it has to be refused by its kind, before a search for the header's
  // line feed.
  EXPECT_EQ(open("/dev/zero").body,
            "That backup file could not be opened (it is a device or a pipe, not a file).");
  // None of the attempts above left a backup open.
  EXPECT_EQ(unlock(kFixturePassword).body,
            "The backup to restore is no longer open. Choose the backup file again.");
}

TEST_F(BackupCommands, ARestoreThatFailsPartWayTakesBackWhatItPlaced) {
  // A document already stored here, which the clean-up after the failure must leave alone.
  store("1700000000-0a1b2c3d-mine.pdf", "this computer's own");
  const auto before = names_in(documents());
  ASSERT_TRUE(open_and_unlock(kFixture, kFixturePassword).ok);
  // The second staged document is gone before it can be placed.
  const auto staging = backups() / *names_in(backups()).begin();
  ASSERT_EQ(names_in(staging).size(), 2u);
  // With only the second one gone, the first is placed before the error comes, so there is
  // something to take back.
  fs::remove(staging / "document-2");
  const auto applied = apply();
  EXPECT_FALSE(applied.ok);
  EXPECT_EQ(applied.body, "No such file or directory (os error 2)");
  EXPECT_EQ(names_in(documents()), before);
  // The staged copies go on failure too, so a retry has to open the file again.
  EXPECT_TRUE(names_in(backups()).empty());
}

// A backup file around any content, as another program might write one.
std::string file_around(const std::string& content, const std::string& password) {
  // 1000 iterations keep the many files built here quick to open. The header's counts are zero
  // whatever the content holds, so counts in the unlock reply must come from the content.
  backup::HeaderFields fields{
      "2024-05-06T07:08:09.000Z", 1000, std::string(16, 's'), std::string(12, 'i'), "", 0, 0};
  struct Collect final : backup::ByteSink {
    Result<void> write(std::string_view bytes) override {
      text.append(bytes);
      return {};
    }
    std::string text;
  } body;
  const auto key = backup::BackupKey::derive(password, fields.salt, fields.iterations);
  // The reverse of open_file's chain: content goes through gzip, then the cipher, then body.
  auto cipher = backup::GcmEncryptSink::start(*key, fields.iv, body);
  auto gzip = backup::GzipSink::start(**cipher);
  EXPECT_TRUE((*gzip)->write(content));
  // Gzip finishes first because its last bytes still have to be encrypted; the cipher's finish
  // then closes the body with the tag.
  EXPECT_TRUE((*gzip)->finish());
  EXPECT_TRUE((*cipher)->finish());
  return backup::header_line(fields) + body.text;
}

TEST_F(BackupCommands, ReadsTheContentsShapeAndNothingElse) {
  const auto unlocked = [&](const std::string& content) {
    write(drive() / "other.ovlbackup", file_around(content, kPassword));
    return open_and_unlock(drive() / "other.ovlbackup", kPassword);
  };
  // Members in any order, escapes in the base64, a later "docs" in place of an earlier one.
  const auto opened = unlocked(
      R"({"docs":{"x":"AAAA"},"state":{"profiles":[{"name":"A"}]} , "app":"Ovalune",)"
      R"("docs":{"a":"AQ\/+","b":""},"extra":[1,{"y":null}],"created":"2024-05-06T07:08:09.000Z"})");
  ASSERT_TRUE(opened.ok) << opened.body;
  EXPECT_EQ(Json::parse(opened.body), (Json{{"created", "2024-05-06T07:08:09.000Z"},
                                            {"names", {"A"}},
                                            {"records", 0},
                                            {"documents", 2}}));
  const auto applied = apply();
  ASSERT_TRUE(applied.ok) << applied.body;
  const auto ids = Json::parse(applied.body)["documents"];
  ASSERT_EQ(ids.size(), 2u);
  // "AQ\/+" is "AQ/+" once the escape is read: the values 0, 16, 63 and 62 in six bits each make
  // the bytes 01 0f fe. The empty string becomes an empty document.
  EXPECT_EQ(contents(documents() / ids[0].get<std::string>()), "\x01\x0f\xfe");
  EXPECT_EQ(contents(documents() / ids[1].get<std::string>()), "");

  // No state: the confirmation counts nothing and nothing is put back.
  const auto empty = unlocked(R"({"app":"Ovalune","docs":{}})");
  // Without a date in the content, the reply leaves "created" out rather than giving null.
  EXPECT_EQ(Json::parse(empty.body),
            (Json{{"names", Json::array()}, {"records", 0}, {"documents", 0}}));
  EXPECT_EQ(apply().body, "This backup holds no records to put back.");
  // A state that is a list passes the unlock like a missing one, and is turned away only when
  // applied.
  EXPECT_TRUE(unlocked(R"({"state":[],"docs":{}})").ok);
  EXPECT_EQ(apply().body, "This backup holds no records to put back.");

  // All of these are properly encrypted, so only the reading of the content can refuse them. "AAA"
  // lacks padding, "AA==AAAA" goes on after it, and "AB==" leaves bits set that belong to no byte.
  // The last has text after the closing brace.
  const char* damaged[] = {
      R"([])",
      R"({"state":{},"docs":[]})",
      R"({"state":{},"docs":{"a":1}})",
      R"({"state":{},"docs":{"a":"AAA"}})",
      R"({"state":{},"docs":{"a":"AA==AAAA"}})",
      R"({"state":{},"docs":{"a":"A B="}})",
      R"({"state":{},"docs":{"a":"AB=="}})",
      R"({"state":{"x":},"docs":{}})",
      R"({"state":{}})  {})",
  };
  for (const char* content : damaged) {
    EXPECT_EQ(unlocked(content).body, "null") << content;
    // A document staged before the damage was reached must be gone as well.
    EXPECT_TRUE(names_in(backups()).empty()) << content;
  }
}

TEST_F(BackupCommands, EveryBackupCommandIsRefusedWhileLocked) {
  testing::set_unlocked(app, false);
  const std::pair<const char*, Json> commands[] = {
      {"make_backup", {{"state", "{}"}, {"password", "p"}, {"hint", ""}}},
      {"save_backup", {{"path", nullptr}}},
      {"open_backup", {{"path", kFixture}}},
      {"unlock_backup", {{"password", "p"}}},
      {"apply_backup", Json::object()},
  };
  // The arguments are valid, so the lock is the one reason left for the refusal.
  for (const auto& [name, args] : commands) {
    EXPECT_EQ(call(app, name, args).body, "Ovalune is locked.") << name;
  }
  // A wrongly typed argument is reported even while locked, so arguments are read before the lock
  // is checked.
  EXPECT_EQ(call(app, "save_backup", {{"path", 5}}).body,
            "invalid args `path` for command `save_backup`: invalid type: integer `5`, expected a "
            "string or null");
}

TEST_F(BackupCommands, ClosingTheProgramStopsABackupAndLeavesNoFile) {
  const auto big = store("1700000001-00ff00ff-big.pdf", random_bytes(40'000'000, 4));
  auto made =
      std::async(std::launch::async, [&] { return make(R"({"a":"stored:)" + big + "\"}"); });
  // The body's file is there just before the first piece goes to the
  // compressing threads, which take far longer than a wait here.
  for (int i = 0; i < 12000 && names_in(backups()).empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_FALSE(names_in(backups()).empty());
  // True means that the running backup had ended within the 30 seconds, so its reply and the empty
  // folder can be checked right after.
  EXPECT_TRUE(app.stop_signal().raise_and_wait(std::chrono::seconds(30)));
  EXPECT_EQ(made.get().body, backup::kStopped);
  EXPECT_TRUE(names_in(backups()).empty());
  // The signal stays raised once given.
  EXPECT_EQ(open(kFixture).body, backup::kStopped) << "nothing new starts";
}

TEST(BackupLeftovers, StartUpRemovesWhatAKilledRunLeft) {
  testing::TempDir tmp;
  const auto folder = tmp.path() / "backup";
  // Both kinds of leftover are set up: a restore's folder with a decrypted document in it, and a
  // made body as a single file.
  fs::create_directories(folder / "restore-abc");
  write(folder / "restore-abc" / "document-1", "decrypted");
  write(folder / "made-xyz", "encrypted");
  backup::remove_backup_leftovers(folder);
  EXPECT_TRUE(names_in(folder).empty());
  // On a first start the folder doesn't exist yet, and this must pass without an exception.
  backup::remove_backup_leftovers(tmp.path() / "never-made");
}

}  // namespace
}  // namespace ovl
