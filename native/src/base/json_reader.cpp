#include "base/json_reader.h"

#include <simdjson.h>

#include <optional>

namespace ovl {
static_assert(kJsonReadPadding >= simdjson::SIMDJSON_PADDING);
namespace {

// Room is made for every member first: an object's members are held in a
// vector of pairs with a const key, which growing copies, so a member added
// to a full one would copy every member before it, a list of a million names
// included.
Json convert(simdjson::dom::element element) {
  switch (element.type()) {
    case simdjson::dom::element_type::OBJECT: {
      const auto members = element.get_object().value_unsafe();
      Json object = Json::object();
      object.get_ref<Json::object_t&>().reserve(members.size());
      for (auto [key, value] : members) object[std::string(key)] = convert(value);
      return object;
    }
    case simdjson::dom::element_type::ARRAY: {
      const auto elements = element.get_array().value_unsafe();
      Json array = Json::array();
      array.get_ref<Json::array_t&>().reserve(elements.size());
      for (auto value : elements) array.push_back(convert(value));
      return array;
    }
    case simdjson::dom::element_type::STRING:
      return Json(std::string(element.get_string().value_unsafe()));
    case simdjson::dom::element_type::INT64:
      return Json(element.get_int64().value_unsafe());
    case simdjson::dom::element_type::UINT64:
      return Json(element.get_uint64().value_unsafe());
    case simdjson::dom::element_type::DOUBLE:
      return Json(element.get_double().value_unsafe());
    case simdjson::dom::element_type::BOOL:
      return Json(element.get_bool().value_unsafe());
    case simdjson::dom::element_type::NULL_VALUE:
    default:
      return Json(nullptr);
  }
}

}  // namespace

Result<Json> read_json(const std::string& text) {
  // The string's own spare room may be enough for the parser to read past the end.
  return read_json(std::string_view(text),
                   text.capacity() - text.size() >= simdjson::SIMDJSON_PADDING);
}

Result<Json> read_json(std::string_view text, bool padded) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  // The parser reads a little past the end; it copies the text into padded
  // memory only when it may not.
  if (parser.parse(text.data(), text.size(), !padded).get(root) == simdjson::SUCCESS) {
    return convert(root);
  }
  // What the fast parser refuses (an integer beyond 64 bits, say) the general
  // one may still read; its description is the one the user sees. It keeps the
  // fast parser's nesting limit: the writer recurses, and a value nested tens
  // of thousands deep would overflow its stack.
  const auto within_depth = [](int depth, Json::parse_event_t, Json&) {
    if (depth >= static_cast<int>(simdjson::DEFAULT_MAX_DEPTH)) {
      throw std::length_error(simdjson::error_message(simdjson::DEPTH_ERROR));
    }
    return true;
  };
  try {
    return Json::parse(text.begin(), text.end(), within_depth);
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

namespace {

// The code unit of the escape \uXXXX at `at`; none when there is none.
std::optional<unsigned> escaped_unit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return std::nullopt;
  unsigned unit = 0;
  for (std::size_t i = at + 2; i < at + 6; ++i) {
    const char c = text[i];
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    if (digit < 0) return std::nullopt;
    unit = unit * 16 + static_cast<unsigned>(digit);
  }
  return unit;
}

bool is_high_surrogate(unsigned unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}
bool is_low_surrogate(unsigned unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

}  // namespace

std::string with_lone_surrogates_replaced(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    if (text[at] != '\\') {
      out += text[at++];
      continue;
    }
    const auto unit = escaped_unit(text, at);
    if (!unit) {
      // Another escape: it and the character it escapes stay as they are.
      out.append(text.substr(at, 2));
      at += 2;
      continue;
    }
    if (is_high_surrogate(*unit)) {
      const auto next = escaped_unit(text, at + 6);
      if (next && is_low_surrogate(*next)) {
        out.append(text.substr(at, 12));
        at += 12;
        continue;
      }
    }
    if (is_high_surrogate(*unit) || is_low_surrogate(*unit)) {
      out += "\\ufffd";
    } else {
      out.append(text.substr(at, 6));
    }
    at += 6;
  }
  return out;
}

bool is_json_text(std::string_view text) {
  simdjson::dom::parser parser;
  simdjson::dom::element root;
  if (parser.parse(text.data(), text.size(), true).get(root) == simdjson::SUCCESS) return true;
  // What the fast parser refuses but JSON.parse takes: an integer beyond 64
  // bits, an escaped lone surrogate (the general reader refuses those too).
  const std::string replaced = with_lone_surrogates_replaced(text);
  return Json::accept(replaced.begin(), replaced.end());
}

}  // namespace ovl
