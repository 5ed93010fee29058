// The voice reader: a recording turned into words on this computer by the
// speech-to-text program installed with Ovalune (whisper.cpp's whisper-cli,
// or any program that takes the same command line).
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace ovl::voice {

inline constexpr const char* kNotInstalled =
    "The voice reader isn't installed on this computer. Reinstall Ovalune, or type the words "
    "instead.";
inline constexpr const char* kTookTooLong = "The voice reader took too long and was stopped.";
inline constexpr const char* kWroteTooMuch =
    "The voice reader wrote more than Ovalune can read and was stopped.";
inline constexpr const char* kNotAWav =
    "That recording can't be read: it must be a WAV file of 16,000 Hz, mono, 16-bit sound, as "
    "Ovalune records it.";
inline constexpr std::size_t kPromptCharacters = 600;

struct Transcript {
  std::string text;
  double seconds = 0;
};

struct RecognizerPaths {
  std::filesystem::path program;
  std::filesystem::path model;
  std::filesystem::path recordings;  // a private folder for the temporary recording
};

// The reply's JSON: {"text", "seconds"} in this order; seconds null when not finite.
Json transcript_json(const Transcript& transcript);

// Control characters removed (nothing put in their place), then the first 600
// code points.
std::string clean_prompt(std::string_view prompt);
// Logical processors, 4 when unknown, at most 8.
unsigned thread_count(unsigned reported);
// Output lines, each trimmed, blank ones dropped, joined by one space.
std::string transcript_text(std::string_view output);
// The last six lines of error output (not trimmed, blank ones counted), joined by spaces.
std::string last_error_lines(std::string_view error_output);
// Whether the bytes are a WAV file of the shape the page and the phone make.
bool is_expected_wav(std::string_view bytes);
// 120 s plus three times the recording's length, at most 30 minutes.
std::chrono::milliseconds time_limit(std::string_view wav);

// The program's files under the resource folder, and the private folder.
Result<RecognizerPaths> installed_recognizer();

// Writes the recording privately, runs the program on it (for at most `limit`,
// by default time_limit(wav), and only while its output stays within the
// process's output limits) and deletes it again.
Result<Transcript> run_recognizer(const RecognizerPaths& paths, std::string_view wav,
                                  std::string_view prompt,
                                  std::optional<std::chrono::milliseconds> limit = std::nullopt);
// The reader as both callers use it: checks the recording, finds the program, runs it.
Result<Transcript> transcribe_wav(std::string_view wav, std::string_view prompt);

// Start-up: recordings an earlier run could not delete.
void remove_leftover_recordings();

}  // namespace ovl::voice
