#include "shell/bridge/rows_frame.h"

#include <cstdint>

#include "base/json_reader.h"
#include "base/json_writer.h"
#include "base/unicode_text.h"

namespace ovl::shell {

bool is_rows_frame(std::string_view text) {
  return text.substr(0, kRowsFrame.size()) == kRowsFrame;
}

namespace {

// "id":ID,"ok":true, at their longest.
constexpr std::size_t kEnvelopeHeadRoom = 40;

std::string frame_head(const std::vector<PackedTexts::Entry>& rows,
                       const std::vector<std::size_t>& lengths,
                       std::optional<std::uint64_t> id = std::nullopt) {
  Json list = Json::array();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    list.push_back(Json::array({rows[i].key, lengths[i]}));
  }
  Json head = Json::object();
  if (id) {
    head["id"] = *id;
    head["ok"] = true;
  }
  head["rows"] = std::move(list);
  return std::string(kRowsFrame) + write_json(head);
}

std::vector<std::size_t> byte_lengths(const std::vector<PackedTexts::Entry>& rows) {
  std::vector<std::size_t> lengths;
  for (const auto& row : rows) lengths.push_back(row.bytes);
  return lengths;
}

}  // namespace

std::size_t rows_frame_room(const std::vector<PackedTexts::Entry>& rows) {
  return frame_head(rows, byte_lengths(rows)).size() + 1;
}

std::size_t reply_frame_room(const std::vector<PackedTexts::Entry>& rows) {
  return rows_frame_room(rows) + kEnvelopeHeadRoom;
}

std::string rows_reply_frame(PackedTexts rows, FrameLengths lengths,
                             std::optional<std::uint64_t> id) {
  std::vector<std::size_t> counted = byte_lengths(rows.entries);
  if (lengths == FrameLengths::kUtf16Units) {
    const auto texts = rows.texts();
    for (std::size_t i = 0; i < texts.size(); ++i) counted[i] = text::utf16_length(texts[i]);
  }
  std::string head = frame_head(rows.entries, counted, id);
  if (head.size() + 1 > rows.room) {
    // No room kept before the texts: the frame is made anew.
    head += '\n';
    head.append(rows.buffer, rows.room);
    return head;
  }
  // JSON ignores the spaces between the head and its line's end.
  head.resize(rows.room - 1, ' ');
  head += '\n';
  rows.buffer.replace(0, rows.room, head);
  return std::move(rows.buffer);
}

std::string rows_reply_json(const PackedTexts& rows) {
  Json list = Json::array();
  const auto texts = rows.texts();
  for (std::size_t i = 0; i < texts.size(); ++i) {
    list.push_back(Json{{"key", rows.entries[i].key}, {"data", std::string(texts[i])}});
  }
  return write_json(list);
}

Result<FramedCommand> read_command_frame(std::string_view text, std::size_t readable_past_end) {
  const auto refused = [](const std::string& why) {
    return fail("The rows sent with the command could not be read: " + why + ".");
  };
  if (!is_rows_frame(text)) return refused("they are not rows");
  text.remove_prefix(kRowsFrame.size());
  const std::size_t line_end = text.find('\n');
  if (line_end == std::string_view::npos) return refused("their list is missing");
  // The list can be the size of the whole save (a million names kept): the
  // row texts after it are room enough to read it in place.
  const bool padded = text.size() - line_end + readable_past_end >= kJsonReadPadding;
  auto head = read_json(text.substr(0, line_end), padded);
  if (!head || !head->is_object()) return refused("their list is not JSON");
  std::string_view texts = text.substr(line_end + 1);

  FramedCommand command;
  // Looked up, never added: a member added to the list would copy the others.
  const auto member = [&head](const char* key) {
    const auto found = head->find(key);
    return found == head->end() ? nullptr : &*found;
  };
  if (const Json* id = member("id")) command.id = *id;
  const Json* name = member("command");
  if (name && name->is_string()) command.name = name->get<std::string>();
  Json* args = member("args");
  if (!args || !args->is_object()) return refused("their arguments are missing");
  const Json* lengths = member("rows");
  if (!lengths || !lengths->is_array()) return refused("their list is missing");
  if (!text::is_valid_utf8(texts)) return refused("they are not UTF-8 text");
  Json rows = Json::array();
  rows.get_ref<Json::array_t&>().reserve(lengths->size());
  for (const Json& entry : *lengths) {
    if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string() ||
        !entry[1].is_number_integer() || entry[1].get<std::int64_t>() < 0) {
      return refused("their list is not of keys and lengths");
    }
    const auto bytes = text::utf16_prefix_bytes(texts, entry[1].get<std::uint64_t>());
    if (!bytes) return refused("a row is shorter than its length");
    // Built in place: a list to start from would copy the row's text.
    Json& row = rows.emplace_back(Json::object());
    row["key"] = entry[0];
    row["data"] = std::string(texts.substr(0, *bytes));
    texts.remove_prefix(*bytes);
  }
  if (!texts.empty()) return refused("text is left over after the last row");
  // The arguments move to a list with room for the rows: growing theirs in
  // place would copy every member, as any new member added to a full one does.
  Json with_rows = Json::object();
  with_rows.get_ref<Json::object_t&>().reserve(args->size() + 1);
  for (auto& [key, value] : args->items()) with_rows[key] = std::move(value);
  with_rows["rows"] = std::move(rows);
  command.payload.json = std::move(with_rows);
  return command;
}

}  // namespace ovl::shell
