/*
 * Picks the path and the key out of a raw request target using views into the caller's text, so a
 * returned path is valid only while the target's text lives.
 */
#include "phone/key_check.h"

namespace ovl::phone {

namespace {

// Compared in time independent of where the first difference is.
bool same(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

}  // namespace

std::string_view path_of(std::string_view target) {
  return target.substr(0, target.find('?'));
}

bool has_key(std::string_view target, std::string_view key) {
  const size_t question = target.find('?');
  if (question == std::string_view::npos) return false;
  std::string_view query = target.substr(question + 1);
  // A second "?" ends the query: "/?k=ab?x" gives the key "ab".
  query = query.substr(0, query.find('?'));
  for (size_t start = 0;;) {
    const size_t end = query.find('&', start);
    const std::string_view piece =
        query.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    const size_t equals = piece.find('=');
    // Without "=", equals is npos and the whole piece is the name, so a bare "k" ends the search
    // with false. In "k=1&k=2" only "1" is compared.
    if (piece.substr(0, equals) == "k") {
      return equals != std::string_view::npos && same(piece.substr(equals + 1), key);
    }
    if (end == std::string_view::npos) return false;
    start = end + 1;
  }
}

}  // namespace ovl::phone
