// Base64 from the page: only canonical text decodes, and bytes round-trip.
#include "base/base64.h"
#include "fuzz_target.h"

OVL_FUZZ_TARGET(base64) {
  using namespace ovl;
  const std::string input = fuzz::bytes_of(data, size);

  // Comparing with the input itself catches a decoder that accepts a second spelling of the same
  // bytes.
  if (auto decoded = base64::decode(input)) {
    OVL_FUZZ_EXPECT(base64::encode(*decoded) == input, "decoded text re-encodes differently");
  } else {
    OVL_FUZZ_EXPECT(!decoded.error().empty(), "a refusal without a message");
  }

  // Here the input counts as raw bytes, whether or not it decoded above.
  const std::string encoded = base64::encode(input);
  auto back = base64::decode(encoded);
  OVL_FUZZ_EXPECT(back && *back == input, "encoded bytes do not decode to themselves");
  return 0;
}
