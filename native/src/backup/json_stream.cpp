/*
 * Reads JSON text in pieces cut at any byte and reports it to a handler as events, without holding
 * the whole text. write runs a state machine whose state, open containers and half-read token live
 * in members, so the next piece goes on where the last one stopped. Nearly every value passes from
 * begin_value to end_value, which also start and finish the captures of raw text a handler may ask
 * for. finish must be called after the last piece, since only it can tell a complete text from one
 * cut short. At the end, a small handler turns the events into a Json tree.
 */
#include "backup/json_stream.h"

#include "backup/byte_sink.h"

namespace ovl::backup {
namespace {

// Counts decoded bytes, so an escape such as \n adds one. String values have no such limit here,
// because they go to the handler in pieces and are not kept.
constexpr std::size_t kLongestKey = 64 * 1024;
// Bounds a number's digits, which are gathered in scalar_ until the number ends.
constexpr std::size_t kLongestScalar = 64 * 1024;
// Deeper than any record; it bounds what a crafted file can make us keep.
constexpr std::size_t kDeepest = 10000;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// JSON allows just these four; the C library's isspace would also let through vertical tab and
// form feed.
bool is_space(unsigned char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
bool is_digit(unsigned char c) {
  return c >= '0' && c <= '9';
}
int hex_value(unsigned char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Encodes one code point in one to four bytes: 0xE9 is below 0x800 and gives 0xC0 | 3 and 0x80 |
// 0x29, the bytes C3 A9. Surrogates do not get here, as code_point joins or replaces them first.
std::string utf8(uint32_t code) {
  std::string out;
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  return out;
}

Error bad() {
  return fail(kDoesNotOpen);
}

}  // namespace

// Asks for the raw text of the next value to begin, appended to `into`. A request still waiting is
// replaced, so at most one is pending and it is the last in captures_. `into` must outlive the
// capture.
void JsonStream::capture_next_value(std::string* into, std::size_t limit) {
  if (capture_pending_) captures_.pop_back();
  captures_.push_back({into, limit});
  capture_pending_ = true;
}

Result<void> JsonStream::begin_value(std::size_t at, JsonKind kind) {
  // The pending capture is bound before the handler is called, so one requested inside
  // value_begins belongs to the next value, not to this one.
  if (capture_pending_) {
    captures_.back().depth = depth();
    captures_.back().from = at;
    capture_pending_ = false;
  }
  return handler_.value_begins(*this, depth(), kind);
}

Result<void> JsonStream::end_value(std::string_view chunk, std::size_t end, JsonKind kind,
                                   std::string_view raw) {
  // Captures nest as the values do, so only the innermost can end here. Its depth was noted before
  // its container was pushed and is compared after the pop, so the two match.
  if (!captures_.empty() && captures_.back().depth == depth()) {
    const Capture capture = captures_.back();
    captures_.pop_back();
    // `from` is where the value's text starts in this piece, or 0 when it began in an earlier one.
    // With {"a" and :1} as two pieces, the first is appended when its write ends and the second
    // here.
    capture.into->append(chunk.substr(capture.from, end - capture.from));
    if (capture.into->size() > capture.limit) return bad();
  }
  // The captured text is complete by now, so the handler can read it in value_ends.
  OVL_CHECK(handler_.value_ends(depth(), kind, raw));
  state_ = containers_.empty() ? State::kDone : State::kAfterValue;
  return {};
}

Result<void> JsonStream::end_container(std::string_view chunk, std::size_t at, bool object) {
  // Popped first, so that the end is reported at the depth at which the container began.
  containers_.pop_back();
  return end_value(chunk, at + 1, object ? JsonKind::kObject : JsonKind::kArray, {});
}

Result<void> JsonStream::flush_high_surrogate() {
  if (!high_surrogate_) return {};
  // Cleared before the call, or text would find it still set and write a second replacement.
  high_surrogate_ = 0;
  return text(kReplacement);
}

// Decoded string text: into the key being read, or to the handler.
Result<void> JsonStream::text(std::string_view piece) {
  // Any text after a high surrogate proves that its partner is not coming, so the replacement goes
  // out first. Clearing the field beforehand keeps this call to itself from repeating.
  if (high_surrogate_) {
    high_surrogate_ = 0;
    OVL_CHECK(text(kReplacement));
  }
  if (in_key_) {
    if (key_.size() + piece.size() > kLongestKey) return bad();
    key_.append(piece);
    return {};
  }
  return handler_.string_piece(piece);
}

Result<void> JsonStream::code_point(uint32_t code) {
  if (code >= 0xD800 && code <= 0xDBFF) {
    // Two high surrogates in a row: the earlier one is replaced, and the new one waits for its
    // partner.
    OVL_CHECK(flush_high_surrogate());
    high_surrogate_ = code;
    return {};
  }
  if (code >= 0xDC00 && code <= 0xDFFF) {
    if (!high_surrogate_) return text(kReplacement);
    const uint32_t full = 0x10000 + ((high_surrogate_ - 0xD800) << 10) + (code - 0xDC00);
    high_surrogate_ = 0;
    return text(utf8(full));
  }
  return text(utf8(code));
}

Result<void> JsonStream::end_string(std::string_view chunk, std::size_t at) {
  OVL_CHECK(flush_high_surrogate());
  // `at` is the closing quote, and the one added takes it into a captured text.
  if (!in_key_) return end_value(chunk, at + 1, JsonKind::kString, {});
  in_key_ = false;
  state_ = State::kColon;
  return handler_.key(*this, depth(), key_);
}

// Saves what this piece holds of each value still being captured, since the piece belongs to the
// caller and may be gone by the next write. A negative depth marks a capture whose value has not
// begun.
Result<void> JsonStream::append_captures(std::string_view piece) {
  for (auto& capture : captures_) {
    if (capture.depth < 0) continue;
    capture.into->append(piece.substr(capture.from));
    capture.from = 0;
    if (capture.into->size() > capture.limit) return bad();
  }
  return {};
}

Result<void> JsonStream::write(std::string_view bytes) {
  std::size_t at = 0;
  while (at < bytes.size()) {
    // White space between tokens is passed over a run at a time.
    if (between_tokens()) {
      while (at < bytes.size() && is_space(static_cast<unsigned char>(bytes[at]))) ++at;
      // Leaves the loop rather than the method, so that white space inside a captured container is
      // still saved below.
      if (at == bytes.size()) break;
    }
    switch (state_) {
      case State::kValue:
      case State::kArrayFirst:
        OVL_CHECK(read_value_start(bytes, at));
        break;
      case State::kObjectFirst:
      case State::kKey:
        OVL_CHECK(read_key_start(bytes, at));
        break;
      case State::kColon:
        if (bytes[at++] != ':') return bad();
        state_ = State::kValue;
        break;
      case State::kAfterValue:
        OVL_CHECK(read_after_value(bytes, at));
        break;
      case State::kString:
      case State::kEscape:
      case State::kUnicode:
        OVL_CHECK(read_string(bytes, at));
        break;
      case State::kNumber:
        OVL_CHECK(read_number(bytes, at));
        break;
      case State::kLiteral:
        OVL_CHECK(read_literal(bytes, at));
        break;
      case State::kDone:
        return bad();
    }
  }
  return append_captures(bytes);
}

// Where a value may begin: in an array, the array's end may come instead.
Result<void> JsonStream::read_value_start(std::string_view chunk, std::size_t& at) {
  const auto c = static_cast<unsigned char>(chunk[at]);
  // Only the state right after '[' allows this. A comma leads to kValue instead, so [] is accepted
  // and [1,] is not.
  if (state_ == State::kArrayFirst && c == ']') {
    OVL_CHECK(end_container(chunk, at, false));
    ++at;
    return {};
  }
  if (c == '{' || c == '[') {
    if (containers_.size() >= kDeepest) return bad();
    const bool object = c == '{';
    // Reported before the push, so a container has the depth of its siblings and its members are
    // one deeper.
    OVL_CHECK(begin_value(at, object ? JsonKind::kObject : JsonKind::kArray));
    containers_.push_back(object);
    state_ = object ? State::kObjectFirst : State::kArrayFirst;
  } else if (c == '"') {
    OVL_CHECK(begin_value(at, JsonKind::kString));
    in_key_ = false;
    state_ = State::kString;
  } else if (c == 't' || c == 'f' || c == 'n') {
    OVL_CHECK(begin_value(at, JsonKind::kLiteral));
    literal_ = c == 't' ? "true" : c == 'f' ? "false" : "null";
    // The first letter has chosen the word and is matched already, so comparing goes on from the
    // second.
    literal_at_ = 1;
    scalar_.assign(1, static_cast<char>(c));
    state_ = State::kLiteral;
  } else if (c == '-' || is_digit(c)) {
    OVL_CHECK(begin_value(at, JsonKind::kNumber));
    number_ = c == '-' ? Number::kMinus : c == '0' ? Number::kZero : Number::kInt;
    scalar_.assign(1, static_cast<char>(c));
    state_ = State::kNumber;
  } else {
    return bad();
  }
  ++at;
  return {};
}

// Where a key may begin: in a new object, the object's end may come instead.
Result<void> JsonStream::read_key_start(std::string_view chunk, std::size_t& at) {
  const auto c = static_cast<unsigned char>(chunk[at]);
  if (c == '"') {
    in_key_ = true;
    key_.clear();
    state_ = State::kString;
    ++at;
    return {};
  }
  // After a comma the state is kKey, so {"a":1,} is refused while {} passes.
  if (state_ != State::kObjectFirst || c != '}') return bad();
  return end_container(chunk, at++, true);
}

// After a value inside a container: the next one, or the container's end.
Result<void> JsonStream::read_after_value(std::string_view chunk, std::size_t& at) {
  const auto c = static_cast<unsigned char>(chunk[at]);
  // There is a container to look at: end_value sets kAfterValue only while one is open, and kDone
  // otherwise.
  const bool object = containers_.back();
  if (c == ',') {
    state_ = object ? State::kKey : State::kValue;
    ++at;
    return {};
  }
  if (c != (object ? '}' : ']')) return bad();
  return end_container(chunk, at++, object);
}

// As much of a string as this piece holds: each run of plain text (a
// document's base64) in one piece, the escapes between them. The piece is
// read with a local index: bytes read through a char pointer could be `at`
// itself, which would then be stored at every step.
Result<void> JsonStream::read_string(std::string_view chunk, std::size_t& at) {
  const auto* p = reinterpret_cast<const unsigned char*>(chunk.data());
  const std::size_t n = chunk.size();
  std::size_t i = at;
  while (i < n && state_ != State::kString) {
    OVL_CHECK(state_ == State::kEscape ? read_escape(p[i]) : read_unicode_digit(p[i]));
    ++i;
  }
  while (i < n) {
    const std::size_t start = i;
    while (i < n && p[i] != '"' && p[i] != '\\' && p[i] >= 0x20) ++i;
    // The run is a view into the caller's piece, passed on without a copy, so it holds only as
    // long as that piece does.
    if (i > start) OVL_CHECK(text(chunk.substr(start, i - start)));
    if (i == n) break;
    if (p[i] == '"') {
      OVL_CHECK(end_string(chunk, i));
      ++i;
      break;
    }
    if (p[i] != '\\') return bad();  // a control character must be escaped
    // The escape, as far as this piece holds it.
    state_ = State::kEscape;
    for (++i; i < n; ++i) {
      OVL_CHECK(state_ == State::kUnicode ? read_unicode_digit(p[i]) : read_escape(p[i]));
      if (state_ == State::kString) break;
    }
    // The piece ended inside the escape; state_ stays kEscape or kUnicode and the next call takes
    // it up.
    if (i == n) break;
    ++i;
  }
  at = i;
  return {};
}

// The character after a backslash.
Result<void> JsonStream::read_escape(unsigned char c) {
  char plain;
  switch (c) {
    case '"':
    case '\\':
    case '/':
      plain = static_cast<char>(c);
      break;
    case 'b':
      plain = '\b';
      break;
    case 'f':
      plain = '\f';
      break;
    case 'n':
      plain = '\n';
      break;
    case 'r':
      plain = '\r';
      break;
    case 't':
      plain = '\t';
      break;
    case 'u':
      unicode_ = 0;
      unicode_digits_ = 0;
      state_ = State::kUnicode;
      return {};
    default:
      return bad();
  }
  OVL_CHECK(text(std::string_view(&plain, 1)));
  state_ = State::kString;
  return {};
}

// One of the four hex digits of a \u escape.
Result<void> JsonStream::read_unicode_digit(unsigned char c) {
  const int digit = hex_value(c);
  if (digit < 0) return bad();
  // Each digit shifts the earlier ones up by four bits: for 00e9 the value goes 0, 0, 14, 14 * 16
  // + 9 = 233.
  unicode_ = unicode_ * 16 + static_cast<uint32_t>(digit);
  if (++unicode_digits_ == 4) {
    state_ = State::kString;
    OVL_CHECK(code_point(unicode_));
  }
  return {};
}

// Says what `c` does to the number read so far, without changing anything but `next`. For -0.5e+3
// the states run kMinus, kZero, kDot, kFraction, kE, kExponentSign, kExponent. Only kZero, kInt,
// kFraction and kExponent can end a number; the others need more characters.
JsonStream::NumberStep JsonStream::number_step(unsigned char c, Number& next) const {
  switch (number_) {
    case Number::kMinus:
      if (!is_digit(c)) return NumberStep::kBad;
      next = c == '0' ? Number::kZero : Number::kInt;
      return NumberStep::kTakes;
    case Number::kZero:
    case Number::kInt:
    case Number::kFraction:
      // A leading zero takes no further digit: in 01 the number ends after 0, and the 1 is then
      // refused as what follows a value.
      if (is_digit(c) && number_ != Number::kZero) {
        next = number_;
      } else if (c == '.' && number_ != Number::kFraction) {
        next = Number::kDot;
      } else if (c == 'e' || c == 'E') {
        next = Number::kE;
      } else {
        return NumberStep::kEnds;
      }
      return NumberStep::kTakes;
    case Number::kDot:
      if (!is_digit(c)) return NumberStep::kBad;
      next = Number::kFraction;
      return NumberStep::kTakes;
    case Number::kE:
      if (c == '+' || c == '-') {
        next = Number::kExponentSign;
      } else if (is_digit(c)) {
        next = Number::kExponent;
      } else {
        return NumberStep::kBad;
      }
      return NumberStep::kTakes;
    case Number::kExponentSign:
    case Number::kExponent:
      if (is_digit(c)) {
        next = Number::kExponent;
        return NumberStep::kTakes;
      }
      return number_ == Number::kExponent ? NumberStep::kEnds : NumberStep::kBad;
  }
  return NumberStep::kBad;
}

// The number's characters as far as they come in this piece.
Result<void> JsonStream::read_number(std::string_view chunk, std::size_t& at) {
  for (; at < chunk.size(); ++at) {
    const auto c = static_cast<unsigned char>(chunk[at]);
    Number next = number_;
    switch (number_step(c, next)) {
      case NumberStep::kBad:
        return bad();
      case NumberStep::kEnds:
        // The number ended just before this character, which is read again.
        return end_value(chunk, at, JsonKind::kNumber, scalar_);
      case NumberStep::kTakes:
        break;
    }
    if (scalar_.size() >= kLongestScalar) return bad();
    // Kept as text because the number may be spread over several pieces, and the handler gets it
    // whole.
    scalar_ += static_cast<char>(c);
    number_ = next;
  }
  return {};
}

Result<void> JsonStream::read_literal(std::string_view chunk, std::size_t& at) {
  while (at < chunk.size()) {
    const auto c = static_cast<unsigned char>(chunk[at]);
    if (c != static_cast<unsigned char>(literal_[literal_at_])) return bad();
    scalar_ += static_cast<char>(c);
    ++at;
    // Ends at the word's last letter without looking further; in truex the x is refused by the
    // state that follows.
    if (literal_[++literal_at_] == '\0') return end_value(chunk, at, JsonKind::kLiteral, scalar_);
  }
  return {};
}

Result<void> JsonStream::finish() {
  // A number at the top level has no closing character, so the end of the text is what ends it.
  // One that stops midway, such as 1. or 2e, is refused.
  if (state_ == State::kNumber) {
    if (number_ != Number::kZero && number_ != Number::kInt && number_ != Number::kFraction &&
        number_ != Number::kExponent) {
      return bad();
    }
    // The earlier writes have already added the digits to any capture, so an empty piece adds
    // nothing twice.
    OVL_CHECK(end_value({}, 0, JsonKind::kNumber, scalar_));
  }
  // An open container, string or literal leaves another state behind, so a text cut short fails
  // here.
  if (state_ != State::kDone) return bad();
  return {};
}

}  // namespace ovl::backup

namespace ovl::backup {
namespace {

// Builds the value the events describe.
class TreeBuilder final : public JsonHandler {
 public:
  Result<void> value_begins(JsonStream&, int, JsonKind kind) override {
    // The key is put aside because keys inside the value will overwrite key_. For {"a":{"b":1}}
    // keys_ holds a, then a and b; b is popped when 1 ends, and a when the inner object does.
    if (!open_.empty() && open_.back().is_object()) keys_.push_back(std::move(key_));
    if (kind == JsonKind::kObject) open_.push_back(Json::object());
    if (kind == JsonKind::kArray) open_.push_back(Json::array());
    if (kind == JsonKind::kString) string_.clear();
    return {};
  }
  Result<void> key(JsonStream&, int, std::string_view key) override {
    key_ = key;
    return {};
  }
  Result<void> string_piece(std::string_view piece) override {
    string_.append(piece);
    return {};
  }
  Result<void> value_ends(int, JsonKind kind, std::string_view raw) override {
    Json value;
    if (kind == JsonKind::kObject || kind == JsonKind::kArray) {
      // Everything inside has ended and been popped by now, so the last open container is the one
      // that ends.
      value = std::move(open_.back());
      open_.pop_back();
    } else if (kind == JsonKind::kString) {
      value = std::move(string_);
    } else {
      // The grammar is checked already; a number too large for a double is
      // all that can fail here.
      try {
        value = Json::parse(raw);
      } catch (const std::exception&) {
        return fail(kDoesNotOpen);
      }
    }
    if (open_.empty()) {
      root = std::move(value);
    } else if (open_.back().is_object()) {
      // A key that occurs twice keeps its later value, which is assigned over the earlier one.
      open_.back()[keys_.back()] = std::move(value);
      keys_.pop_back();
    } else {
      open_.back().push_back(std::move(value));
    }
    return {};
  }

  Json root;

 private:
  std::vector<Json> open_;
  std::vector<std::string> keys_;
  std::string key_;
  std::string string_;
};

}  // namespace

// Builds the whole value in memory under the same grammar and limits as a streamed text. The root
// is handed out only after finish has succeeded, so a partly built tree does not reach the caller.
Result<Json> read_small_json(std::string_view text) {
  TreeBuilder builder;
  JsonStream stream(builder);
  OVL_CHECK(stream.write(text));
  OVL_CHECK(stream.finish());
  return std::move(builder.root);
}

}  // namespace ovl::backup
