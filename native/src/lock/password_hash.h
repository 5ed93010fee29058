// Argon2id password hashes in the PHC string form:
//   $argon2id$v=19$m=19456,t=2,p=1$<salt>$<output>
// with salt and output in unpadded standard base64.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"

namespace ovl::password {

inline constexpr uint32_t kMemoryKiB = 19456;
inline constexpr uint32_t kPasses = 2;
inline constexpr uint32_t kLanes = 1;
inline constexpr std::size_t kSaltBytes = 16;
inline constexpr std::size_t kOutputBytes = 32;

// The fields of a PHC string, checked for its syntax only.
struct PhcString {
  std::string algorithm;
  std::optional<std::string> version;
  std::vector<std::pair<std::string, std::string>> params;
  std::optional<std::string> salt;
  std::optional<std::string> output;  // decoded bytes
};

// Fails with a description of the fault when the text is not a PHC string.
Result<PhcString> parse_phc(std::string_view text);

// A new salt from the system's random source every time.
Result<std::string> hash(std::string_view password);

// True when the password matches. A string the hasher refuses (another
// algorithm, version or parameters it does not take) is simply no match; only
// text that is not a PHC string at all fails.
Result<bool> verify(std::string_view stored, std::string_view password);

}  // namespace ovl::password
