/*
 * Turns a password into a self-describing text and later checks a candidate against it. hash()
 * draws a salt, runs Argon2 and joins settings, salt and output with "$". verify() goes the other
 * way: parse_phc() cuts the text up and checks its syntax, argon2_settings() decides whether the
 * hasher can take what it asks for, and the candidate is hashed again with the stored settings
 * rather than the current constants, so texts written with other costs can still match.
 */
#include "lock/password_hash.h"

#include <argon2.h>
#include <openssl/crypto.h>

#include <charconv>

#include "base/base64.h"
#include "base/random.h"

namespace ovl::password {
namespace {

bool is_name_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

// Wider than the base64 alphabet ("." and "-" pass), so a salt accepted by parse_phc() can still
// fail to decode in verify().
bool is_value_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '/' ||
         c == '+' || c == '.' || c == '-';
}

bool is_name(std::string_view s) {
  if (s.empty() || s.size() > 32) return false;
  for (char c : s) {
    if (!is_name_char(c)) return false;
  }
  return true;
}

bool is_value(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (!is_value_char(c)) return false;
  }
  return true;
}

// A leading zero is refused, so each number has one spelling: "0" and "19" pass, "019" does not.
// The size is left to to_u32().
bool is_decimal(std::string_view s) {
  if (s.empty() || (s.size() > 1 && s[0] == '0')) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

// PHC base64 is the standard alphabet without "=": the shared codec checks it
// once the padding an encoder would write is put back.
std::optional<std::string> decode_unpadded(std::string_view text) {
  // No number of bytes encodes to a length of 4n + 1, so such text cannot be whole.
  if (text.find('=') != std::string_view::npos || text.size() % 4 == 1) return std::nullopt;
  std::string padded(text);
  // The outer % 4 keeps a full group from gaining four signs: 22 characters (a 16-byte salt) get
  // two, 43 (a 32-byte output) get one, 44 get none.
  padded.append((4 - text.size() % 4) % 4, '=');
  auto bytes = base64::decode(padded);
  if (!bytes) return std::nullopt;
  return std::move(*bytes);
}

std::string encode_unpadded(std::string_view bytes) {
  std::string text = base64::encode(bytes);
  while (!text.empty() && text.back() == '=') text.pop_back();
  return text;
}

// Empty pieces are kept: "a$$b" gives "a", "" and "b". Even empty text gives one piece, so
// parse_phc() may read fields[0] without a check. The pieces are views into the caller's text,
// which must outlive them.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? at : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

std::optional<uint32_t> to_u32(std::string_view s) {
  if (!is_decimal(s)) return std::nullopt;
  uint32_t value = 0;
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // All digits can still be too large: 4294967296 sets ec and gives none instead of wrapping to 0.
  if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
  return value;
}

struct Argon2Settings {
  argon2_type type;
  uint32_t version;
  uint32_t memory = 0, passes = 0, lanes = 0;
};

// The settings a PHC string asks for, or none when the hasher does not take them.
std::optional<Argon2Settings> argon2_settings(const PhcString& phc) {
  Argon2Settings s;
  if (phc.algorithm == "argon2d") {
    s.type = Argon2_d;
  } else if (phc.algorithm == "argon2i") {
    s.type = Argon2_i;
  } else if (phc.algorithm == "argon2id") {
    s.type = Argon2_id;
  } else {
    return std::nullopt;
  }
  auto version = phc.version ? to_u32(*phc.version) : std::optional<uint32_t>(ARGON2_VERSION_13);
  if (!version || (*version != ARGON2_VERSION_10 && *version != ARGON2_VERSION_13)) {
    return std::nullopt;
  }
  s.version = *version;
  bool seen_m = false, seen_t = false, seen_p = false;
  for (const auto& [name, value] : phc.params) {
    auto number = to_u32(value);
    if (!number) return std::nullopt;
    // Points at the flag of the named parameter, so m, t and p may come in any order but each must
    // come exactly once.
    bool* seen = name == "m" ? &seen_m : name == "t" ? &seen_t : name == "p" ? &seen_p : nullptr;
    if (!seen || *seen) return std::nullopt;  // unknown or repeated
    *seen = true;
    (name == "m" ? s.memory : name == "t" ? s.passes : s.lanes) = *number;
  }
  if (!seen_m || !seen_t || !seen_p) return std::nullopt;
  return s;
}

}  // namespace

Result<PhcString> parse_phc(std::string_view text) {
  if (text.empty() || text[0] != '$') {
    return fail("the password hash does not start with \"$\"");
  }
  const auto fields = split(text.substr(1), '$');
  PhcString phc;
  if (!is_name(fields[0])) return fail("the password hash names no valid algorithm");
  phc.algorithm = fields[0];
  std::size_t i = 1;
  if (i < fields.size() && fields[i].substr(0, 2) == "v=") {
    if (!is_decimal(fields[i].substr(2))) return fail("the password hash has an invalid version");
    phc.version = fields[i].substr(2);
    ++i;
  }
  // An "=" tells parameters from a salt, since is_value() allows none in a salt. Without one, this
  // field is left for the salt step below.
  if (i < fields.size() && fields[i].find('=') != std::string_view::npos) {
    for (std::string_view pair : split(fields[i], ',')) {
      const std::size_t eq = pair.find('=');
      if (eq == std::string_view::npos || !is_name(pair.substr(0, eq)) ||
          !is_value(pair.substr(eq + 1))) {
        return fail("the password hash has an invalid parameter");
      }
      phc.params.emplace_back(pair.substr(0, eq), pair.substr(eq + 1));
    }
    ++i;
  }
  // The salt stays as text here and is decoded in verify(); the output is decoded at once. Both
  // may be absent, but a trailing "$" leaves an empty salt or output, which fails.
  if (i < fields.size()) {
    if (!is_value(fields[i])) return fail("the password hash has an invalid salt");
    phc.salt = fields[i];
    ++i;
  }
  if (i < fields.size()) {
    auto output = decode_unpadded(fields[i]);
    if (!output || output->empty()) return fail("the password hash has an invalid output");
    phc.output = std::move(*output);
    ++i;
  }
  if (i < fields.size()) return fail("the password hash has too many fields");
  return phc;
}

Result<std::string> hash(std::string_view password) {
  unsigned char salt[kSaltBytes];
  OVL_CHECK(fill_random(salt, sizeof salt));
  unsigned char output[kOutputBytes];
  const int rc =
      argon2_hash(kPasses, kMemoryKiB, kLanes, password.data(), password.size(), salt, sizeof salt,
                  output, sizeof output, nullptr, 0, Argon2_id, ARGON2_VERSION_13);
  if (rc != ARGON2_OK) return fail(argon2_error_message(rc));
  // ARGON2_VERSION_13 is 0x13, written here in decimal as 19, the form to_u32() reads back.
  return "$argon2id$v=19$m=" + std::to_string(kMemoryKiB) + ",t=" + std::to_string(kPasses) +
         ",p=" + std::to_string(kLanes) + "$" +
         encode_unpadded({reinterpret_cast<const char*>(salt), sizeof salt}) + "$" +
         encode_unpadded({reinterpret_cast<const char*>(output), sizeof output});
}

Result<bool> verify(std::string_view stored, std::string_view password) {
  const auto phc = OVL_TRY(parse_phc(stored));
  auto settings = argon2_settings(phc);
  if (!settings || !phc.salt || !phc.output) return false;
  auto salt = decode_unpadded(*phc.salt);
  if (!salt) return false;
  // As long as the stored output, because Argon2's result depends on the length asked for and the
  // comparison below reads that many bytes from both.
  std::string computed(phc.output->size(), '\0');
  // The library refuses what it cannot take (too little memory, a short salt or output).
  const int rc = argon2_hash(settings->passes, settings->memory, settings->lanes, password.data(),
                             password.size(), salt->data(), salt->size(), computed.data(),
                             computed.size(), nullptr, 0, settings->type, settings->version);
  if (rc != ARGON2_OK) return false;
  // Takes the same time wherever the first differing byte is, unlike memcmp.
  return CRYPTO_memcmp(computed.data(), phc.output->data(), computed.size()) == 0;
}

}  // namespace ovl::password
