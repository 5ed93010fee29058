/*
 * Checks how a backup handed over as base64 is written to a chosen path and how one is read back.
 * The naming rule, the read-back check and the exact size limit are tested by direct calls with
 * small inputs; the rest goes through the write_backup and read_backup commands, which also covers
 * trimming of the path, error wording and JSON quoting. After a refused or failed write the tests
 * list the drive folder, to show that an earlier file is whole and no temporary one remains.
 * Expected messages include the system's own error text and number.
 */
#include "backup/backup_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>

#include "test_support.h"

namespace ovl {
namespace {

namespace fs = std::filesystem;
using testing::b64;
using testing::call;
using testing::contents;

void write(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Sorted because a directory listing has no fixed order. A missing folder throws here and so fails
// the test instead of passing as empty.
std::vector<std::string> names_in(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

TEST(BackupExtension, EndsTheLastComponentInOvlbackup) {
  // Only the last ending is replaced, so .tar.gz becomes .tar.ovlbackup, and an ending already
  // right in any case is kept. A name that is just ".ovlbackup" counts as having no ending and
  // gets one. Dots in folder names are left alone, and a closing slash is dropped.
  const std::pair<const char*, const char*> cases[] = {
      {"/media/usb/family.ovlbackup", "/media/usb/family.ovlbackup"},
      {"/media/usb/family.OVLBACKUP", "/media/usb/family.OVLBACKUP"},
      {"/media/usb/family.OvlBackup", "/media/usb/family.OvlBackup"},
      {"/media/usb/family", "/media/usb/family.ovlbackup"},
      {"/media/usb/family.txt", "/media/usb/family.ovlbackup"},
      {"/media/usb/family.tar.gz", "/media/usb/family.tar.ovlbackup"},
      {"/media/usb/family.", "/media/usb/family.ovlbackup"},
      {"/media/usb/.ovlbackup", "/media/usb/.ovlbackup.ovlbackup"},
      {"/media/usb/family.ovlbackups", "/media/usb/family.ovlbackup"},
      {"/media/my.usb/family", "/media/my.usb/family.ovlbackup"},
      {"family.txt", "family.ovlbackup"},
      {"/media/usb/family/", "/media/usb/family.ovlbackup"},
  };
  for (const auto& [given, written] : cases) EXPECT_EQ(with_backup_extension(given), written);
}

class Backups : public testing::DriveTest {
 protected:
  testing::Answer write_backup(const std::string& path, const std::string& data) {
    return call(app, "write_backup", {{"path", path}, {"data", data}});
  }
  testing::Answer read_backup(const std::string& path) {
    return call(app, "read_backup", {{"path", path}});
  }
};

TEST_F(Backups, WritesTheBytesAndRepliesWithTheFinalPath) {
  const std::string bytes = "{\"format\":1}\n\x01\x02\xff encrypted";
  write(drive() / "family.ovlbackup", "an earlier backup");
  // A no-break space, a space and a line feed surround the path. They have to be trimmed before
  // the ending is replaced, or they would become part of the name.
  auto answer = write_backup("\u00a0 " + (drive() / "family.txt").string() + "\n", b64(bytes));
  ASSERT_TRUE(answer.ok) << answer.body;
  EXPECT_EQ(answer.body, Json((drive() / "family.ovlbackup").string()).dump());
  EXPECT_EQ(contents(drive() / "family.ovlbackup"), bytes);
  EXPECT_EQ(names_in(drive()), std::vector<std::string>{"family.ovlbackup"});

  // Empty data is valid base64 for no bytes, so it gives an empty file and not an error.
  EXPECT_TRUE(write_backup((drive() / "empty").string(), "").ok);
  EXPECT_EQ(contents(drive() / "empty.ovlbackup"), "");
  EXPECT_EQ(read_backup((drive() / "family.ovlbackup").string()).body, Json(b64(bytes)).dump());
}

TEST_F(Backups, ExplainsWhatWentWrongInTheUsersWords) {
  // Both arguments are bad and the message is about the data, so the data is decoded before the
  // path is looked at.
  EXPECT_EQ(write_backup("   ", "not base64").body, "The backup could not be prepared.");
  // Three characters without padding are refused; "AQI=" stands for the two bytes 01 02.
  EXPECT_EQ(write_backup((drive() / "x").string(), "AQI").body,
            "The backup could not be prepared.");
  // The wide space U+3000 is trimmed too, which leaves an empty path.
  EXPECT_EQ(write_backup(" \u3000\t", "AQI=").body, "No place was chosen for the backup.");
  // The missing folder is not created, since that would put the backup somewhere other than on the
  // drive.
  EXPECT_EQ(write_backup((drive() / "unplugged" / "family").string(), "AQI=").body,
            "The backup could not be saved there (No such file or directory (os error 2)). If "
            "it's a thumb drive, check that it's plugged in and not full.");
  EXPECT_TRUE(names_in(drive()).empty());
}

TEST_F(Backups, AFailedWriteKeepsTheEarlierBackupWhole) {
  const fs::path earlier = drive() / "family.ovlbackup";
  write(earlier, "the earlier backup");
  {
    // The 4096 bytes run into the limit part-way, so the write fails after it has begun. The
    // earlier file survives because the new bytes don't go into it directly.
    testing::FileSizeLimit full_drive(1024);
    EXPECT_EQ(write_backup(earlier.string(), b64(std::string(4096, 'n'))).body,
              "The backup could not be saved there (File too large (os error 27)). If it's a "
              "thumb drive, check that it's plugged in and not full.");
  }
  EXPECT_EQ(contents(earlier), "the earlier backup");
  EXPECT_EQ(names_in(drive()), std::vector<std::string>{"family.ovlbackup"});

  // A folder in the way cannot be replaced; the temporary file goes too.
  fs::create_directories(drive() / "taken.ovlbackup" / "inside");
  // The bytes are written in full before the folder gets in the way, so this covers the clean-up
  // after a failed replacement rather than a failed write.
  EXPECT_EQ(write_backup((drive() / "taken").string(), "AQI=").body,
            "The backup could not be saved there (Is a directory (os error 21)). If it's a "
            "thumb drive, check that it's plugged in and not full.");
  EXPECT_EQ(names_in(drive()), (std::vector<std::string>{"family.ovlbackup", "taken.ovlbackup"}));
}

TEST_F(Backups, OnlyAFullPathToAFileIsAPlace) {
  write(drive() / "victim.txt", "someone's letter");
  // A system call reads a path only up to its first zero byte, so this one would reach victim.txt
  // itself if it were passed on.
  const std::string with_nul = (drive() / "victim.txt").string() + std::string(1, '\0') + ".x";
  // The reads below use entries 0 and 1 by position, so their order matters. The last path is
  // refused for ending in "..", though "gone" doesn't exist.
  const std::pair<std::string, const char*> refused[] = {
      {with_nul,
       "That place can't be used: its name holds a character that file names can't have."},
      {"family.ovlbackup",
       "That place is not a full path. Choose it again, starting with / (for example "
       "/media/you/USB/family.ovlbackup)."},
      {drive().string() + "/", "That is a folder. Choose a name for the backup file inside it."},
      {drive().string(), "That is a folder. Choose a name for the backup file inside it."},
      {(drive() / "gone" / "..").string(),
       "That is a folder. Choose a name for the backup file inside it."},
  };
  for (const auto& [path, message] : refused) EXPECT_EQ(write_backup(path, "AQI=").body, message);
  EXPECT_EQ(read_backup(with_nul).body, refused[0].second);
  EXPECT_EQ(read_backup("usb/family.ovlbackup").body, refused[1].second);
  EXPECT_EQ(contents(drive() / "victim.txt"), "someone's letter");
  EXPECT_EQ(names_in(drive()), std::vector<std::string>{"victim.txt"});
}

TEST_F(Backups, OnlyAPlainFileIsRead) {
  // A device that never ends and a pipe nobody writes to are refused at once.
  const fs::path pipe = drive() / "pipe.ovlbackup";
  // Opening a pipe for reading normally waits for a writer, so without an early refusal this test
  // would hang.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), pipe.string()}) {
    EXPECT_EQ(read_backup(path).body,
              "That backup file could not be opened (it is a device or a pipe, not a file).")
        << path;
  }
}

TEST_F(Backups, TheReadBackMustMatch) {
  const fs::path file = drive() / "family.ovlbackup";
  write(file, "what the drive holds");
  EXPECT_TRUE(check_read_back(file, "what the drive holds"));
  const char* mismatch =
      "The backup on the drive doesn't match what was saved. Try again or use a different drive.";
  // Same length with a different last byte, then the same start with one byte more: both the size
  // and the content are compared.
  EXPECT_EQ(check_read_back(file, "what the drive holdz").error(), mismatch);
  EXPECT_EQ(check_read_back(file, "what the drive holds!").error(), mismatch);
  // A file that can't be read has its own message, so it isn't taken for a mismatch.
  EXPECT_EQ(check_read_back(drive() / "gone", "x").error(),
            "The backup was saved but could not be read back (No such file or directory (os "
            "error 2)).");
}

TEST_F(Backups, ReadsAnyFileUpToTheLimit) {
  // Reading takes the name as given once it is trimmed: the ending is neither required nor added.
  write(drive() / "notes.txt", "any extension");
  EXPECT_EQ(read_backup(" " + (drive() / "notes.txt").string() + " ").body,
            Json(b64("any extension")).dump());
  write(drive() / "empty", "");
  EXPECT_EQ(read_backup((drive() / "empty").string()).body, "\"\"");
  EXPECT_EQ(read_backup((drive() / "missing.ovlbackup").string()).body,
            "That backup file could not be opened (No such file or directory (os error 2)).");
  // A blank path is treated as a file that isn't there, unlike in write_backup, which has its own
  // message for it.
  EXPECT_EQ(read_backup("  ").body,
            "That backup file could not be opened (No such file or directory (os error 2)).");
  EXPECT_EQ(read_backup(drive().string()).body,
            "That backup file could not be opened (Is a directory (os error 21)).");

  const char* too_large = "That file is too large to be a Ovalune backup.";
  write(drive() / "ten", std::string(10, 'x'));
  write(drive() / "eleven", std::string(11, 'x'));
  // The limit is inclusive: 10 bytes pass with a limit of 10, and 11 don't.
  EXPECT_TRUE(read_backup_file(drive() / "ten", 10));
  EXPECT_EQ(read_backup_file(drive() / "eleven", 10).error(), too_large);
  // A sparse file one byte over the real limit is refused without being read.
  const fs::path huge = drive() / "huge.ovlbackup";
  write(huge, "");
  // truncate lengthens the file without writing data, so the test needs hardly any disk space.
  ASSERT_EQ(::truncate(huge.c_str(), kMaxBackupBytes + 1), 0);
  EXPECT_EQ(read_backup(huge.string()).body, too_large);
}

}  // namespace
}  // namespace ovl
