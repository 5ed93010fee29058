// The one envelope of every message between the page's bridge (src/bridge/)
// and the program; this is its whole description, which the other places
// that carry it point to.
//
// In the window, a message is a text that names its command and its number:
//   request  {"id":ID,"command":NAME,"args":{...}}   (the page numbers its
//            messages from 1; "args" may be absent or null for none)
//   reply    {"id":ID,"ok":true,"value":VALUE}  or  {"id":ID,"ok":false,"error":MESSAGE}
// A reply taken for another id is refused by the page as unreadable. Either
// text may instead be a rows frame, whose head line holds the same members
// with the rows in place of "args" or "value" (shell/bridge/rows_frame.h), and
// either may travel in parts (shell/bridge/sent_parts.h out of the page,
// shell/bridge/reply_parts.h back to it).
//
// Over HTTP (the browser shell) the request belongs to its connection and its
// path names the command (POST /ipc/NAME), so no id or name travels: the body
// is the arguments alone, as JSON or as a rows frame, and the answer is
//   {"ok":VALUE}  or  {"err":MESSAGE}
// or a rows frame; the browser shell's transport makes the envelope of it.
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

// The window's reply around the JSON text of a success (made in place: a
// reply can be a whole backup), or around a failure's message.
std::string envelope_reply(std::uint64_t id, bool ok, std::string body);

// The same over HTTP, without the id.
std::string http_reply(bool ok, std::string body);

}  // namespace ovl::shell
