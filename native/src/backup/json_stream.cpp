#include "backup/json_stream.h"

#include "backup/byte_sink.h"

namespace ovl::backup {
namespace {

constexpr std::size_t kLongestKey = 64 * 1024;
constexpr std::size_t kLongestScalar = 64 * 1024;
// Deeper than any record; it bounds what a crafted file can make us keep.
constexpr std::size_t kDeepest = 10000;
constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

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

void JsonStream::capture_next_value(std::string* into, std::size_t limit) {
  if (capture_pending_) captures_.pop_back();
  captures_.push_back({into, limit});
  capture_pending_ = true;
}

Result<void> JsonStream::begin_value(std::size_t at, JsonKind kind) {
  if (capture_pending_) {
    captures_.back().depth = depth();
    captures_.back().from = at;
    capture_pending_ = false;
  }
  return handler_.value_begins(*this, depth(), kind);
}

Result<void> JsonStream::end_value(std::string_view chunk, std::size_t end, JsonKind kind,
                                   std::string_view raw) {
  if (!captures_.empty() && captures_.back().depth == depth()) {
    const Capture capture = captures_.back();
    captures_.pop_back();
    capture.into->append(chunk.substr(capture.from, end - capture.from));
    if (capture.into->size() > capture.limit) return bad();
  }
  OVL_CHECK(handler_.value_ends(depth(), kind, raw));
  state_ = containers_.empty() ? State::kDone : State::kAfterValue;
  return {};
}

Result<void> JsonStream::end_container(std::string_view chunk, std::size_t at, bool object) {
  containers_.pop_back();
  return end_value(chunk, at + 1, object ? JsonKind::kObject : JsonKind::kArray, {});
}

Result<void> JsonStream::flush_high_surrogate() {
  if (!high_surrogate_) return {};
  high_surrogate_ = 0;
  return text(kReplacement);
}

// Decoded string text: into the key being read, or to the handler.
Result<void> JsonStream::text(std::string_view piece) {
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
  if (!in_key_) return end_value(chunk, at + 1, JsonKind::kString, {});
  in_key_ = false;
  state_ = State::kColon;
  return handler_.key(*this, depth(), key_);
}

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
  const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t n = bytes.size();
  std::size_t i = 0;
  while (i < n) {
    const unsigned char c = p[i];
    switch (state_) {
      case State::kValue:
      case State::kArrayFirst: {
        if (is_space(c)) {
          ++i;
          break;
        }
        if (state_ == State::kArrayFirst && c == ']') {
          OVL_CHECK(end_container(bytes, i, false));
          ++i;
          break;
        }
        if (c == '{' || c == '[') {
          if (containers_.size() >= kDeepest) return bad();
          const bool object = c == '{';
          OVL_CHECK(begin_value(i, object ? JsonKind::kObject : JsonKind::kArray));
          containers_.push_back(object);
          state_ = object ? State::kObjectFirst : State::kArrayFirst;
        } else if (c == '"') {
          OVL_CHECK(begin_value(i, JsonKind::kString));
          in_key_ = false;
          state_ = State::kString;
        } else if (c == 't' || c == 'f' || c == 'n') {
          OVL_CHECK(begin_value(i, JsonKind::kLiteral));
          literal_ = c == 't' ? "true" : c == 'f' ? "false" : "null";
          literal_at_ = 1;
          scalar_.assign(1, static_cast<char>(c));
          state_ = State::kLiteral;
        } else if (c == '-' || is_digit(c)) {
          OVL_CHECK(begin_value(i, JsonKind::kNumber));
          number_ = c == '-' ? Number::kMinus : c == '0' ? Number::kZero : Number::kInt;
          scalar_.assign(1, static_cast<char>(c));
          state_ = State::kNumber;
        } else {
          return bad();
        }
        ++i;
        break;
      }
      case State::kObjectFirst:
      case State::kKey: {
        if (is_space(c)) {
          ++i;
          break;
        }
        if (state_ == State::kObjectFirst && c == '}') {
          OVL_CHECK(end_container(bytes, i, true));
        } else if (c == '"') {
          in_key_ = true;
          key_.clear();
          state_ = State::kString;
        } else {
          return bad();
        }
        ++i;
        break;
      }
      case State::kColon:
        if (c == ':') {
          state_ = State::kValue;
        } else if (!is_space(c)) {
          return bad();
        }
        ++i;
        break;
      case State::kAfterValue:
        if (is_space(c)) {
          // nothing
        } else if (c == ',') {
          state_ = containers_.back() ? State::kKey : State::kValue;
        } else if (c == (containers_.back() ? '}' : ']')) {
          OVL_CHECK(end_container(bytes, i, containers_.back()));
        } else {
          return bad();
        }
        ++i;
        break;
      case State::kString: {
        // The long run of plain text (a document's base64) goes in one piece.
        const std::size_t start = i;
        while (i < n && p[i] != '"' && p[i] != '\\' && p[i] >= 0x20) ++i;
        if (i > start) OVL_CHECK(text(bytes.substr(start, i - start)));
        if (i == n) break;
        if (p[i] == '"') {
          OVL_CHECK(end_string(bytes, i));
        } else if (p[i] == '\\') {
          state_ = State::kEscape;
        } else {
          return bad();  // a control character must be escaped
        }
        ++i;
        break;
      }
      case State::kEscape: {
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
            ++i;
            continue;
          default:
            return bad();
        }
        OVL_CHECK(text(std::string_view(&plain, 1)));
        state_ = State::kString;
        ++i;
        break;
      }
      case State::kUnicode: {
        const int digit = hex_value(c);
        if (digit < 0) return bad();
        unicode_ = unicode_ * 16 + static_cast<uint32_t>(digit);
        if (++unicode_digits_ == 4) {
          state_ = State::kString;
          OVL_CHECK(code_point(unicode_));
        }
        ++i;
        break;
      }
      case State::kNumber: {
        Number next = number_;
        bool takes = true;
        switch (number_) {
          case Number::kMinus:
            if (c == '0') {
              next = Number::kZero;
            } else if (is_digit(c)) {
              next = Number::kInt;
            } else {
              return bad();
            }
            break;
          case Number::kZero:
          case Number::kInt:
          case Number::kFraction:
            if (is_digit(c) && number_ != Number::kZero) {
              next = number_;
            } else if (c == '.' && number_ != Number::kFraction) {
              next = Number::kDot;
            } else if (c == 'e' || c == 'E') {
              next = Number::kE;
            } else {
              takes = false;
            }
            break;
          case Number::kDot:
            if (!is_digit(c)) return bad();
            next = Number::kFraction;
            break;
          case Number::kE:
            if (c == '+' || c == '-') {
              next = Number::kExponentSign;
            } else if (is_digit(c)) {
              next = Number::kExponent;
            } else {
              return bad();
            }
            break;
          case Number::kExponentSign:
          case Number::kExponent:
            if (is_digit(c)) {
              next = Number::kExponent;
            } else if (number_ == Number::kExponent) {
              takes = false;
            } else {
              return bad();
            }
            break;
        }
        if (!takes) {
          // The number ended just before this character, which is read again.
          OVL_CHECK(end_value(bytes, i, JsonKind::kNumber, scalar_));
          break;
        }
        if (scalar_.size() >= kLongestScalar) return bad();
        scalar_ += static_cast<char>(c);
        number_ = next;
        ++i;
        break;
      }
      case State::kLiteral:
        if (c != static_cast<unsigned char>(literal_[literal_at_])) return bad();
        scalar_ += static_cast<char>(c);
        ++i;
        if (literal_[++literal_at_] == '\0') {
          OVL_CHECK(end_value(bytes, i, JsonKind::kLiteral, scalar_));
        }
        break;
      case State::kDone:
        if (!is_space(c)) return bad();
        ++i;
        break;
    }
  }
  return append_captures(bytes);
}

Result<void> JsonStream::finish() {
  if (state_ == State::kNumber) {
    if (number_ != Number::kZero && number_ != Number::kInt && number_ != Number::kFraction &&
        number_ != Number::kExponent) {
      return bad();
    }
    OVL_CHECK(end_value({}, 0, JsonKind::kNumber, scalar_));
  }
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

Result<Json> read_small_json(std::string_view text) {
  TreeBuilder builder;
  JsonStream stream(builder);
  OVL_CHECK(stream.write(text));
  OVL_CHECK(stream.finish());
  return std::move(builder.root);
}

}  // namespace ovl::backup
