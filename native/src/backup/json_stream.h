// A JSON reader fed a piece at a time, for a text too large to hold (a
// backup's content): it checks the grammar as JSON.parse does and tells a
// handler what it meets. String values arrive in pieces, unescaped; an
// escaped lone surrogate becomes U+FFFD, as it shows on the page.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"

namespace ovl::backup {

enum class JsonKind : uint8_t { kObject, kArray, kString, kNumber, kLiteral };

class JsonStream;

// `depth` counts the containers around a value: the top value is at 0, the
// members of the top object at 1.
class JsonHandler {
 public:
  virtual ~JsonHandler() = default;
  virtual Result<void> value_begins(JsonStream& stream, int depth, JsonKind kind) = 0;
  // An object member's key; its value follows at `depth`.
  virtual Result<void> key(JsonStream& stream, int depth, std::string_view key) = 0;
  // A piece of the string value that began last.
  virtual Result<void> string_piece(std::string_view piece) = 0;
  // `raw`: a number's or a literal's text; empty for the other kinds.
  virtual Result<void> value_ends(int depth, JsonKind kind, std::string_view raw) = 0;
};

// Bad JSON fails with kDoesNotOpen; the handler's own failures pass through.
class JsonStream {
 public:
  explicit JsonStream(JsonHandler& handler) : handler_(handler) {}

  Result<void> write(std::string_view bytes);
  // Whether one whole value came, and nothing but white space after it.
  Result<void> finish();
  // The next value to begin is appended to `into` exactly as written (keys,
  // escapes and white space included); more than `limit` bytes fail.
  void capture_next_value(std::string* into, std::size_t limit);

 private:
  enum class State : uint8_t {
    kValue,
    kArrayFirst,
    kObjectFirst,
    kKey,
    kColon,
    kAfterValue,
    kString,
    kEscape,
    kUnicode,
    kNumber,
    kLiteral,
    kDone,
  };
  enum class Number : uint8_t {
    kMinus,
    kZero,
    kInt,
    kDot,
    kFraction,
    kE,
    kExponentSign,
    kExponent
  };
  // What a number's next character does: it is taken, it ends the number (and
  // is read again after it), or no number may go on with it.
  enum class NumberStep : uint8_t { kTakes, kEnds, kBad };
  struct Capture {
    std::string* into;
    std::size_t limit;
    int depth = -1;  // -1 until its value begins
    std::size_t from = 0;
  };

  int depth() const { return static_cast<int>(containers_.size()); }
  // Where white space may come before what is read next.
  bool between_tokens() const {
    return state_ != State::kString && state_ != State::kEscape && state_ != State::kUnicode &&
           state_ != State::kNumber && state_ != State::kLiteral;
  }
  Result<void> begin_value(std::size_t at, JsonKind kind);
  Result<void> end_value(std::string_view chunk, std::size_t end, JsonKind kind,
                         std::string_view raw);
  Result<void> end_container(std::string_view chunk, std::size_t at, bool object);
  Result<void> text(std::string_view piece);
  Result<void> code_point(uint32_t code);
  Result<void> flush_high_surrogate();
  Result<void> end_string(std::string_view chunk, std::size_t at);
  Result<void> append_captures(std::string_view piece);
  // Each reads from `at` in its state and moves it past what it took.
  Result<void> read_value_start(std::string_view chunk, std::size_t& at);
  Result<void> read_key_start(std::string_view chunk, std::size_t& at);
  Result<void> read_after_value(std::string_view chunk, std::size_t& at);
  Result<void> read_string(std::string_view chunk, std::size_t& at);
  Result<void> read_number(std::string_view chunk, std::size_t& at);
  Result<void> read_literal(std::string_view chunk, std::size_t& at);
  Result<void> read_escape(unsigned char c);
  Result<void> read_unicode_digit(unsigned char c);
  NumberStep number_step(unsigned char c, Number& next) const;

  JsonHandler& handler_;
  State state_ = State::kValue;
  std::vector<bool> containers_;  // true for an object
  bool in_key_ = false;
  std::string key_;
  uint32_t unicode_ = 0;
  int unicode_digits_ = 0;
  uint32_t high_surrogate_ = 0;
  Number number_ = Number::kMinus;
  std::string scalar_;
  const char* literal_ = nullptr;
  std::size_t literal_at_ = 0;
  std::vector<Capture> captures_;
  bool capture_pending_ = false;
};

// A short text read whole (a header line, a name) as the program's JSON
// value; what JSON.parse would refuse fails with kDoesNotOpen.
Result<Json> read_small_json(std::string_view text);

}  // namespace ovl::backup
