/*
 * Turns a WAV recording into text by running an installed speech program on a temporary file.
 * transcribe_wav checks the bytes, finds the program and hands both to run_recognizer, which
 * writes the recording, waits for the process, deletes the file and only then judges the outcome.
 * Standard output becomes the transcript, and error output becomes the failure message. The
 * recordings' name prefix ties writing to the start-up clean-up, which finds leftovers by it.
 */
#include "voice/voice_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <system_error>
#include <thread>

#include "base/files.h"
#include "base/os_error.h"
#include "base/paths.h"
#include "base/process.h"
#include "base/random.h"
#include "base/unicode_text.h"

namespace ovl::voice {
namespace {

using Clock = std::chrono::steady_clock;
constexpr const char* kRecordingPrefix = "speech-";

// The caller must make sure that `at + size` lies within the bytes and that size is at most 4. The
// bytes 80 3E (hex) read as 0x3E80, which is 16000.
uint32_t little_endian(std::string_view bytes, size_t at, size_t size) {
  uint32_t value = 0;
  for (size_t i = 0; i < size; ++i) {
    value |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  }
  return value;
}

// Text that ends in a line break yields one more, empty line, and empty text yields a single empty
// line. Callers have to allow for both.
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  return lines;
}

// The recording, created new (never following a link), readable by this user alone.
Result<std::filesystem::path> write_recording(const std::filesystem::path& folder,
                                              std::string_view wav) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) return fail(os_error_text(ec));
  ::chmod(folder.c_str(), 0700);
  const auto path = folder / (kRecordingPrefix + OVL_TRY(random_hex(8)) + ".wav");
  auto fd = OVL_TRY(files::open_file(path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW, 0600));
  if (auto written = files::write_all(fd.get(), wav); !written) {
    ::unlink(path.c_str());
    return std::move(written).take_error();
  }
  // A write error may show only on closing, so a failed close also removes the file.
  if (auto closed = fd.close(); !closed) {
    ::unlink(path.c_str());
    return std::move(closed).take_error();
  }
  return path;
}

}  // namespace

Json transcript_json(const Transcript& transcript) {
  Json reply = Json::object();
  reply["text"] = transcript.text;
  // JSON has no form for infinity or NaN.
  reply["seconds"] = std::isfinite(transcript.seconds) ? Json(transcript.seconds) : nullptr;
  return reply;
}

std::string clean_prompt(std::string_view prompt) {
  std::string out;
  size_t characters = 0;
  // Only kept characters count towards the limit; removed control characters use up none of it.
  for (size_t i = 0; i < prompt.size() && characters < kPromptCharacters;) {
    const unsigned char lead = static_cast<unsigned char>(prompt[i]);
    size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    if (i + length > prompt.size()) length = prompt.size() - i;
    uint32_t code = lead;
    // Controls 128 to 159 take two bytes in UTF-8, so these must be decoded: C2 85 (hex) gives 133
    // and is dropped. For three or four bytes the lead alone, at least 0xE0, is already above that
    // range.
    if (length == 2) code = ((lead & 0x1F) << 6) | (prompt[i + 1] & 0x3F);
    const bool control = code < 32 || (code >= 127 && code <= 159);
    if (!control) {
      out.append(prompt.substr(i, length));
      ++characters;
    }
    i += length;
  }
  return out;
}

unsigned thread_count(unsigned reported) {
  if (reported == 0) return 4;
  return reported > 8 ? 8 : reported;
}

// Blank lines add no extra space: " Hello \n\n world\r\n" becomes "Hello world".
std::string transcript_text(std::string_view output) {
  std::string text;
  for (const auto& line : split_lines(text::with_replacement_characters(output))) {
    const std::string_view trimmed = text::trim_white_space(line);
    if (trimmed.empty()) continue;
    if (!text.empty()) text += ' ';
    text += trimmed;
  }
  return text;
}

std::string last_error_lines(std::string_view error_output) {
  auto lines = split_lines(text::with_replacement_characters(error_output));
  // A final line break ends the last line; it starts no new one.
  if (!lines.empty() && lines.back().empty() && !error_output.empty()) lines.pop_back();
  // With eight lines this starts at index 2, which leaves the last six.
  const size_t first = lines.size() > 6 ? lines.size() - 6 : 0;
  std::string joined;
  for (size_t i = first; i < lines.size(); ++i) {
    if (i > first) joined += ' ';
    joined += lines[i];
  }
  return joined;
}

bool is_expected_wav(std::string_view b) {
  // The size check must come first: the reads below reach up to byte 43 without checks of their
  // own.
  if (b.size() < 44 || b.substr(0, 4) != "RIFF" || b.substr(8, 4) != "WAVE") return false;
  // The RIFF size leaves out the first eight bytes. One second of sound makes a file of 32,044
  // bytes, with 32,036 here and 32,000 as the data size at byte 40.
  if (little_endian(b, 4, 4) != b.size() - 8) return false;
  if (b.substr(12, 4) != "fmt " || little_endian(b, 16, 4) != 16) return false;
  const bool pcm = little_endian(b, 20, 2) == 1, mono = little_endian(b, 22, 2) == 1;
  const bool rate = little_endian(b, 24, 4) == 16000, bits = little_endian(b, 34, 2) == 16;
  // 16,000 samples a second of two bytes each make 32,000 bytes a second and two bytes a frame.
  const bool framing = little_endian(b, 28, 4) == 32000 && little_endian(b, 32, 2) == 2;
  if (!pcm || !mono || !rate || !bits || !framing) return false;
  return b.substr(36, 4) == "data" && little_endian(b, 40, 4) == b.size() - 44;
}

std::chrono::milliseconds time_limit(std::string_view wav) {
  // Without the comparison, a size below 44 would wrap round to a huge unsigned number. A minute
  // of sound gives 120 + 180 = 300 seconds; the cap is reached at 560 seconds of sound.
  const double seconds_of_sound = wav.size() > 44 ? (wav.size() - 44) / 32000.0 : 0;
  const double limit = std::min(120.0 + 3 * seconds_of_sound, 30.0 * 60);
  return std::chrono::milliseconds(static_cast<long long>(limit * 1000));
}

Result<RecognizerPaths> installed_recognizer() {
  const auto resources = OVL_TRY(resource_dir());
  RecognizerPaths paths;
  paths.program = resources / "whisper" / "whisper-cli";
  paths.model = resources / "whisper" / "ggml-model.bin";
  std::error_code ec;
  // With an error code given, a path that cannot be examined counts as not installed instead of
  // throwing.
  if (!std::filesystem::exists(paths.program, ec) || !std::filesystem::exists(paths.model, ec)) {
    return fail(kNotInstalled);
  }
  paths.recordings = OVL_TRY(private_runtime_dir());
  return paths;
}

Result<Transcript> run_recognizer(const RecognizerPaths& paths, std::string_view wav,
                                  std::string_view prompt,
                                  std::optional<std::chrono::milliseconds> limit) {
  const auto recording = OVL_TRY(write_recording(paths.recordings, wav));
  std::vector<std::string> argv = {
      paths.program.string(),
      "-m",
      paths.model.string(),
      "-f",
      recording.string(),
      "-l",
      "en",
      "-t",
      std::to_string(thread_count(std::thread::hardware_concurrency())),
      "-nt",
      "-np"};
  const std::string hint = clean_prompt(prompt);
  // A prompt that is blank after cleaning is left out, option and all.
  if (!text::trim_white_space(hint).empty()) {
    argv.push_back("--prompt");
    argv.push_back(hint);
  }
  const auto started = Clock::now();
  auto ran = run_process(argv, limit.value_or(time_limit(wav)));
  std::error_code ec;
  // Deleted before the outcome is looked at, so that none of the returns below leaves the
  // recording behind. A failed delete is ignored here and left to remove_leftover_recordings.
  std::filesystem::remove(recording, ec);
  if (!ran) return fail("The voice reader couldn't start: " + ran.error());
  // Both limits are asked about before the signal, so that a run stopped for one of them gets its
  // own message and not the general error.
  if (ran->wrote_too_much) return fail(kWroteTooMuch);
  if (ran->timed_out) return fail(kTookTooLong);
  const std::chrono::duration<double> took = Clock::now() - started;
  if (ran->signal != 0) {
    return fail("The voice reader stopped with an error: " + signal_name(ran->signal));
  }
  if (ran->exit_code != 0) {
    return fail("The voice reader stopped with an error: " + last_error_lines(ran->err));
  }
  return Transcript{transcript_text(ran->out), took.count()};
}

Result<Transcript> transcribe_wav(std::string_view wav, std::string_view prompt) {
  // Refused before anything is written or run.
  if (!is_expected_wav(wav)) return fail(kNotAWav);
  const auto paths = OVL_TRY(installed_recognizer());
  return run_recognizer(paths, wav, prompt);
}

// Must run before any transcription starts: it goes by name alone and would also delete a
// recording in use.
void remove_leftover_recordings() {
  auto folder = private_runtime_dir();
  if (!folder) return;
  std::error_code ec;
  // Paths are gathered first, so that the folder does not change while it is being listed.
  std::vector<std::filesystem::path> leftovers;
  for (std::filesystem::directory_iterator it(*folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(kRecordingPrefix, 0) == 0 && name.size() > 4 &&
        name.compare(name.size() - 4, 4, ".wav") == 0) {
      leftovers.push_back(it->path());
    }
  }
  for (const auto& path : leftovers) std::filesystem::remove(path, ec);
}

}  // namespace ovl::voice
