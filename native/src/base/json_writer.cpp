#include "base/json_writer.h"

namespace ovl {
namespace {

// Spare room at the end of a text's JSON for the reply's envelope, with its
// id (shell/bridge/envelope.h).
constexpr size_t kEnvelopeRoom = 48;

// Text that JSON can carry between quotes as it is.
bool is_plain(const std::string& text) {
  for (unsigned char c : text) {
    if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') return false;
  }
  return true;
}

}  // namespace

std::string write_json(const Json& value) {
  if (value.is_string()) {
    const auto& text = value.get_ref<const std::string&>();
    if (is_plain(text)) {
      // The spare room lets a transport wrap its envelope around a large
      // reply in place.
      std::string out;
      out.reserve(text.size() + 2 + kEnvelopeRoom);
      out += '"';
      out += text;
      out += '"';
      return out;
    }
  }
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace ovl
