// Rows of text carried between the program and the page's bridge as they are,
// never escaped inside JSON: the marker, one line of JSON, then the texts one
// after another, each as long as that line says. A command's reply of rows,
// and a command whose `rows` argument is rows of text, travel this way; the
// bridge script writes and reads the same form. Lengths are in UTF-16 code
// units where the page holds the frame as a text (the window: the length the
// page has for free), and in bytes where it gets the reply's bytes (the
// browser shell: each row is decoded from its own bytes).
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

// A reply: {"rows":[[KEY,LENGTH],...]} (padded with spaces to fill the room
// the rows keep, so that the texts stay where they were read) and the texts.
// With an id, the head is the reply's envelope: {"id":ID,"ok":true,"rows":...}.
std::string rows_reply_frame(PackedTexts rows, FrameLengths lengths,
                             std::optional<std::uint64_t> id = std::nullopt);

// The same rows as the JSON a reply otherwise carries: [{"key","data"},...].
std::string rows_reply_json(const PackedTexts& rows);

// A command: {"id":ID,"command":NAME,"args":{...},"rows":[[KEY,LENGTH],...]}
// and the texts; the id and name are absent where the transport carries them
// itself (HTTP). The arguments come back with the rows put in as `rows`, as
// JSON would have brought them. A failure says what is wrong with the frame.
struct FramedCommand {
  Json id;
  std::string name;
  Payload payload;
};
// `readable_past_end`: bytes after the text's end that may be read (spare room
// in its string), so that the list is read where it lies.
Result<FramedCommand> read_command_frame(std::string_view text, std::size_t readable_past_end = 0);

}  // namespace ovl::shell
