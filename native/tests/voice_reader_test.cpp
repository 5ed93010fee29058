/*
 * Exercises the voice reader from its text and WAV helpers up to whole runs of a child program,
 * and then the network probe. For a whole run, stand_in writes a shell script in place of the
 * recognizer, run_recognizer starts it on a silent WAV, and the test checks the transcript or
 * error and that no recording stays in the private folder. The script's path is fixed within a
 * test, so a later stand_in call replaces the earlier script, even for paths returned before.
 */
#include "voice/voice_reader.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <future>
#include <tuple>

#include "test_support.h"
#include "voice/network_probe.h"

namespace ovl::voice {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A WAV file of the shape the page makes, with `samples` silent samples.
std::string wav(size_t samples = 16000) {
  std::string bytes;
  // Writes the low byte first, as WAV headers need: 16000 (0x3E80) in four bytes becomes 80 3E 00
  // 00.
  const auto put = [&](uint32_t value, int size) {
    for (int i = 0; i < size; ++i) bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  };
  const uint32_t data = static_cast<uint32_t>(samples * 2);
  bytes += "RIFF";
  // The RIFF size leaves out its own first 8 bytes, so it is the 44-byte header less 8, plus the
  // data: 32036 for 16000 samples.
  put(36 + data, 4);
  bytes += "WAVEfmt ";
  put(16, 4), put(1, 2), put(1, 2), put(16000, 4), put(32000, 4), put(2, 2), put(16, 2);
  bytes += "data";
  put(data, 4);
  bytes.append(data, '\0');
  return bytes;
}

class VoiceReader : public ::testing::Test {
 protected:
  // A stand-in recognizer: a shell script with this body; it may write what it
  // was given to "args" beside it.
  RecognizerPaths stand_in(const std::string& body) {
    const fs::path program = tmp.path() / "whisper-cli";
    // The temporary stream closes at the end of the statement, so the script is complete on disk
    // before it is made executable and run.
    std::ofstream(program) << "#!/bin/sh\n" << body << "\n";
    ::chmod(program.c_str(), 0700);
    std::ofstream(tmp.path() / "ggml-model.bin") << "model";
    return {program, tmp.path() / "ggml-model.bin", tmp.path() / "private"};
  }
  std::vector<std::string> given_arguments() {
    std::vector<std::string> args;
    std::ifstream in(tmp.path() / "args");
    for (std::string line; std::getline(in, line);) args.push_back(line);
    return args;
  }
  size_t recordings_left() {
    size_t count = 0;
    std::error_code ec;
    // With an error code, a folder that was never created gives an empty range instead of
    // throwing, so it counts as no recordings.
    for (const auto& entry : fs::directory_iterator(tmp.path() / "private", ec)) {
      (void)entry;
      ++count;
    }
    return count;
  }
  testing::TempDir tmp;
};

// Puts each argument on its own line, so given_arguments can split them again only if no argument
// holds a newline.
const char* kRecordArguments = "for a in \"$@\"; do echo \"$a\"; done > \"$(dirname \"$0\")/args\"";

TEST(VoiceReaderText, CleansTheHintCountsThreadsAndReadsLines) {
  // Control characters are dropped, not turned into spaces, which is why words join up; the bytes
  // C2 85 are one such character, U+0085.
  EXPECT_EQ(clean_prompt("Charge\nDate\tof\x7f service \xc2\x85x"), "ChargeDateof service x");
  EXPECT_EQ(clean_prompt(std::string(700, 'a')), std::string(600, 'a'));
  EXPECT_EQ(clean_prompt("  spaced  "), "  spaced  ");
  // The limit of 600 counts characters, not bytes: 598 letters and two é fit, though they take 602
  // bytes, and the third é goes.
  EXPECT_EQ(clean_prompt(std::string(598, 'a') + "\xc3\xa9\xc3\xa9\xc3\xa9"),
            std::string(598, 'a') + "\xc3\xa9\xc3\xa9");
  // A reported count of 0 falls back to 4 threads, and larger counts are capped at 8.
  for (const auto& [reported, used] : {std::pair{16u, 8u}, {2u, 2u}, {0u, 4u}, {8u, 8u}}) {
    EXPECT_EQ(thread_count(reported), used) << reported;
  }
  EXPECT_EQ(transcript_text("  First sentence.  \r\n\n\t\nSecond one \n"),
            "First sentence. Second one");
  EXPECT_EQ(transcript_text("bad \xff byte"), "bad \xef\xbf\xbd byte");
  EXPECT_EQ(last_error_lines("1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n"), "5 6 7 8 9 10");
  // Unlike the transcript, error lines are neither trimmed nor skipped when blank: " a ", "" and
  // "b" joined by single spaces leave three spaces between the letters.
  EXPECT_EQ(last_error_lines(" a \n\nb"), " a   b");
  EXPECT_EQ(last_error_lines(""), "");
}

TEST(VoiceReaderWav, OnlyTheShapeThePageMakes) {
  EXPECT_TRUE(is_expected_wav(wav()));
  EXPECT_TRUE(is_expected_wav(wav(0)));
  std::string stereo = wav(), other_rate = wav(), cut = wav();
  // Byte 22 is the low byte of the channel count, and bytes 24 and 25 are the low half of the
  // sample rate.
  stereo[22] = 2;
  other_rate[24] = 0x44, other_rate[25] = (char)0xAC;  // 44,100 Hz
  cut.pop_back();
  for (const auto& bad : {stereo, other_rate, cut, std::string("RIFF"), std::string(100, 'x')}) {
    EXPECT_FALSE(is_expected_wav(bad));
  }
  EXPECT_EQ(time_limit(wav(16000 * 60)), 300s);  // a minute: 120 s + 3 minutes
  // Twenty minutes would give 120 s + 60 minutes, so this case meets the 30-minute ceiling.
  EXPECT_EQ(time_limit(wav(16000 * 60 * 20)), 30min);
}

TEST_F(VoiceReader, RunsTheProgramWithTheCommandLineAndDeletesTheRecording) {
  auto paths = stand_in(std::string(kRecordArguments) +
                        "\necho '  Charge 125 dollars  '\necho\necho ' date of service '");
  auto transcript = run_recognizer(paths, wav(), "Charge\nAmount");
  ASSERT_TRUE(transcript) << transcript.error();
  EXPECT_EQ(transcript->text, "Charge 125 dollars date of service");
  EXPECT_GT(transcript->seconds, 0);
  const auto args = given_arguments();
  // Eight arguments run up to the thread count, then come two switches and the prompt with its
  // flag. The thread count itself, args[7], goes unchecked because it can differ between machines.
  ASSERT_EQ(args.size(), 12u);
  EXPECT_EQ(args[0], "-m");
  EXPECT_EQ(args[1], paths.model.string());
  EXPECT_EQ(args[2], "-f");
  EXPECT_TRUE(args[3].rfind((paths.recordings / "speech-").string(), 0) == 0) << args[3];
  EXPECT_EQ(std::vector<std::string>(args.begin() + 4, args.begin() + 6),
            (std::vector<std::string>{"-l", "en"}));
  EXPECT_EQ(args[6], "-t");
  EXPECT_EQ(std::vector<std::string>(args.begin() + 8, args.end()),
            (std::vector<std::string>{"-nt", "-np", "--prompt", "ChargeAmount"}));
  EXPECT_EQ(recordings_left(), 0u);

  ASSERT_TRUE(run_recognizer(paths, wav(), "   "));
  EXPECT_EQ(given_arguments().size(), 10u) << "a blank hint adds no --prompt";
}

TEST_F(VoiceReader, ReportsFailuresAndHoldsTheProgramToItsLimit) {
  // Only the program that sleeps meets the short time limit; the others end
  // on their own or at their output's limit, however busy the machine is.
  struct Case {
    std::string body;
    std::string message;
    std::chrono::milliseconds limit = 60s;
  };
  const Case cases[] = {
      {"for i in 1 2 3 4 5 6 7 8 9 10; do echo \"line $i\" >&2; done; exit 1",
       "The voice reader stopped with an error: line 5 line 6 line 7 line 8 line 9 line 10"},
      {"exit 3", "The voice reader stopped with an error: "},
      {"kill -SEGV $$", "The voice reader stopped with an error: SIGSEGV"},
      {"sleep 30", std::string(kTookTooLong), 500ms},
      // Output past its limit stops the program at once, on either stream.
      {"yes flood", std::string(kWroteTooMuch), 60s},
      {"yes flood >&2", std::string(kWroteTooMuch), 60s},
      // Of a long error output, the last lines are what counts.
      {"head -c 3000000 /dev/zero | tr '\\0' x >&2; echo >&2; "
       "for i in 1 2 3 4 5 6 7 8; do echo \"line $i\" >&2; done; exit 1",
       "The voice reader stopped with an error: line 3 line 4 line 5 line 6 line 7 line 8", 60s},
  };
  for (const auto& [body, message, limit] : cases) {
    auto paths = stand_in(body);
    EXPECT_EQ(run_recognizer(paths, wav(), "", limit).error(), message) << body;
    EXPECT_EQ(recordings_left(), 0u) << body;
  }
  // The model file is still there, so what fails is starting the program, and the recording must
  // be gone after that too.
  RecognizerPaths missing = stand_in("");
  missing.program = tmp.path() / "nowhere";
  EXPECT_EQ(run_recognizer(missing, wav(), "").error(),
            "The voice reader couldn't start: No such file or directory (os error 2)");
  EXPECT_EQ(recordings_left(), 0u);
}

TEST_F(VoiceReader, ReadsLargeOutputOnBothStreamsAndRunsTwoAtOnce) {
  // More than a pipe holds on both outputs at once.
  auto paths = stand_in(
      "head -c 300000 /dev/zero | tr '\\0' 'a' >&2; head -c 300000 /dev/zero | tr '\\0' 'b'; echo");
  // The script fills stderr before it writes any stdout. A reader that drained stdout first would
  // leave the script stuck on a full pipe until the time limit.
  auto big = run_recognizer(paths, wav(), "");
  ASSERT_TRUE(big) << big.error();
  EXPECT_EQ(big->text, std::string(300000, 'b'));

  // The pause makes the two runs overlap, so they share one recordings folder while each needs its
  // own file there.
  auto quick = stand_in("sleep 0.2; echo words");
  auto first = std::async(std::launch::async, [&] { return run_recognizer(quick, wav(), ""); });
  auto second = std::async(std::launch::async, [&] { return run_recognizer(quick, wav(), ""); });
  EXPECT_EQ(first.get()->text, "words");
  EXPECT_EQ(second.get()->text, "words");
  EXPECT_EQ(recordings_left(), 0u);
}

TEST_F(VoiceReader, RefusesOtherRecordingsAndAMissingModelBeforeWritingAnything) {
#ifndef OVL_TEST_HOOKS
  GTEST_SKIP() << "needs a test build (OVL_TEST_RESOURCES)";
#endif
  ::setenv("OVL_TEST_RESOURCES", tmp.path().c_str(), 1);
  ::setenv("XDG_RUNTIME_DIR", (tmp.path() / "run").c_str(), 1);
  fs::create_directories(tmp.path() / "whisper");
  // The program is present but the model isn't, so a valid WAV gets the "not installed" answer.
  // The malformed one gets kNotAWav in the same setup, which shows that the shape is checked
  // first.
  std::ofstream(tmp.path() / "whisper" / "whisper-cli") << "#!/bin/sh\n";
  EXPECT_EQ(transcribe_wav("RIFF....WAVE", "").error(), kNotAWav);
  EXPECT_EQ(transcribe_wav(wav(), "").error(), kNotInstalled);
  EXPECT_FALSE(fs::exists(tmp.path() / "run"));
  ::unsetenv("OVL_TEST_RESOURCES");
  ::unsetenv("XDG_RUNTIME_DIR");
}

TEST(NetworkProbe, ReadsTheTwoCountsAndGivesUpAfterItsLimit) {
  testing::TempDir tmp;
  // A missing, negative or fractional count reads as none. So does 4294967296, one more than 32
  // unsigned bits hold, while 4294967295 still counts.
  const std::pair<const char*, std::pair<bool, bool>> cases[] = {
      {"1 0", {true, false}},
      {"0 2", {false, true}},
      {"0 0", {false, false}},
      {"", {false, false}},
      {"1", {true, false}},
      {"+3 +1", {true, true}},
      {"-1 1.5", {false, false}},
      {"4294967296 4294967295", {false, true}},
      {"\n  1\n\t 1  \n", {true, true}},
  };
  const fs::path script = tmp.path() / "probe.sh";
  for (const auto& [printed, expected] : cases) {
    std::ofstream(script) << "printf '%s' '" << printed << "'\n";
    const auto status = probe_network(script, std::nullopt);
    EXPECT_EQ(std::pair(status.public_network, status.blocked), expected) << printed;
  }
  std::ofstream(script) << "sleep 30\n";
  // Giving up looks the same as a probe that printed "0 0": both flags stay false.
  const auto hung = probe_network(script, 4242, 300ms);
  EXPECT_FALSE(hung.public_network || hung.blocked);
  EXPECT_EQ(network_status_json({true, false}).dump(), R"({"publicNetwork":true,"blocked":false})");
}

}  // namespace
}  // namespace ovl::voice
