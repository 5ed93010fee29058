// The JSON of command bodies and replies: what is read writes back to the same
// value, and every reply the bridge sends is JSON.
#include "base/json_reader.h"
#include "base/json_writer.h"
#include "base/unicode_text.h"
#include "fuzz_target.h"
#include "shell/bridge/envelope.h"

namespace {

using ovl::Json;

// The reply as the page's bridge would parse it.
Json parse_reply(const std::string& envelope) {
  auto reply = ovl::read_json(envelope);
  OVL_FUZZ_EXPECT(reply, "a reply envelope that is not JSON");
  OVL_FUZZ_EXPECT(reply->is_object() && reply->size() == 1, "a reply envelope with other members");
  return std::move(*reply);
}

}  // namespace

OVL_FUZZ_TARGET(json) {
  using namespace ovl;
  const std::string input = ovl::fuzz::bytes_of(data, size);

  // Read in place, as from the loopback bridge, it is the same as read from a copy.
  const auto in_place = read_json(ovl::fuzz::padded_bytes_of(data, size));
  auto value = read_json(input);
  OVL_FUZZ_EXPECT(in_place.ok() == value.ok() && (!value || *in_place == *value),
                  "text read in place differs from text read from a copy");
  if (value) {
    const std::string written = write_json(*value);
    OVL_FUZZ_EXPECT(written == value->dump(), "written text differs from dump()");
    auto again = read_json(written);
    OVL_FUZZ_EXPECT(again && *again == *value, "written text reads back to another value");
    OVL_FUZZ_EXPECT(parse_reply(shell::http_reply(true, written))["ok"] == *value,
                    "a reply carries another value");
  } else {
    OVL_FUZZ_EXPECT(!value.error().empty(), "a refusal without a message");
  }

  // Any text, valid UTF-8 or not, as a message or as a string reply.
  const Json message = parse_reply(shell::http_reply(false, input))["err"];
  OVL_FUZZ_EXPECT(message.is_string(), "an error reply without its message");
  if (ovl::text::is_valid_utf8(input)) {
    OVL_FUZZ_EXPECT(message == input, "a message changed on its way to the page");
  }
  const Json text = parse_reply(shell::http_reply(true, write_json(Json(input))))["ok"];
  OVL_FUZZ_EXPECT(text == message, "a text reply and a message differ for the same text");
  return 0;
}
