// Rows of text carried between the program and the page's bridge as they are,
// never escaped inside JSON; this is the rows frame's whole description, which
// the other places that carry it point to. A command's reply of rows, and a
// command whose `rows` argument is rows of text, travel this way.
//
//   ovl-rows:HEAD\nTEXT1TEXT2...
//
// HEAD is one line of JSON whose "rows" is [[KEY,LENGTH],...], one pair per
// row in order, and the texts follow the line one after another, each as long
// as its pair says. In a command the head also holds the envelope's "id",
// "command" and "args" (the arguments but the rows; the program puts the rows
// in as `rows`, as JSON would have brought them); in a reply its "id" and
// "ok":true (shell/bridge/envelope.h). Over HTTP the id and name are the
// request's own and left out, and a frame goes with the content type
// kRowsFrameType both ways; the page asks for a reply of rows as a frame with
// the header X-Ovl-Rows. Lengths are in UTF-16 code units where the page holds
// the frame as a text (the window: the length the page has for free), and in
// bytes where it gets the reply's bytes (the browser shell: each row is
// decoded from its own bytes). A reply's head may end in spaces, which keep
// the texts where they were read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/json.h"
#include "base/result.h"
#include "shell/shell.h"

namespace ovl::shell {

inline constexpr std::string_view kRowsFrame = "ovl-rows:";
// The content type of a rows frame over HTTP, both ways.
inline constexpr std::string_view kRowsFrameType = "application/x-ovl-rows";

bool is_rows_frame(std::string_view text);

enum class FrameLengths { kBytes, kUtf16Units };

// The room a reply frame's head needs before these rows' texts: the head
// with byte lengths, which UTF-16 lengths never outgrow.
std::size_t rows_frame_room(const std::vector<PackedTexts::Entry>& rows);
// The same with room for the envelope's "id" and "ok", which the window's
// reply carries in its head: a reply read with this room is never copied.
std::size_t reply_frame_room(const std::vector<PackedTexts::Entry>& rows);

// A reply's frame, made where the rows were read when they kept the room for
// its head; with an id, the head carries the reply's envelope.
std::string rows_reply_frame(PackedTexts rows, FrameLengths lengths,
                             std::optional<std::uint64_t> id = std::nullopt);

// The same rows as the JSON a reply otherwise carries: [{"key","data"},...].
std::string rows_reply_json(const PackedTexts& rows);

// A command's frame, its arguments with the rows put in as `rows`; the id and
// name are empty where the transport carries them itself (HTTP). A failure
// says what is wrong with the frame.
struct FramedCommand {
  Json id;
  std::string name;
  Payload payload;
};
// `readable_past_end`: bytes after the text's end that may be read (spare room
// in its string), so that the list is read where it lies.
Result<FramedCommand> read_command_frame(std::string_view text, std::size_t readable_past_end = 0);

}  // namespace ovl::shell
