// The one envelope of a message between the page's bridge and the program:
// the page sends {"id","command","args"} and is answered {"id","ok":true,
// "value"} or {"id","ok":false,"error"}. Its payload is JSON, or a rows frame
// whose head line is the envelope itself; either may travel in parts. Over
// HTTP the request carries the id and the path names the command, so the
// browser shell's transport makes the envelope from the reply it gets.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/result.h"
#include "shell/shell.h"

namespace ovl::shell {

struct Request {
  std::uint64_t id = 0;
  std::string command;
  Payload payload;
};

// A request as JSON text or as a rows frame; refused as "not a command" when
// it names no command or has no id.
Result<Request> read_request(std::string_view text);

// The reply's envelope around the JSON text of a success (made in place: a
// reply can be a whole backup), or around a failure's message.
std::string envelope_reply(std::uint64_t id, bool ok, std::string body);

// The same reply over HTTP, where it belongs to its request and needs no id:
// {"ok":BODY} around the JSON text of a success, {"err":"MESSAGE"} for a
// failure.
std::string http_reply(bool ok, std::string body);

}  // namespace ovl::shell
