/*
 * Turns the text of a request into a Request and wraps a finished result as reply text. A request
 * that starts as a rows frame goes to the frame reader and anything else is read as JSON; both
 * ways end with a checked id and command. In replies a success body is already JSON and is put in
 * as it stands, while a failure is plain text that the JSON writer must quote and escape.
 */
#include "shell/bridge/envelope.h"

#include <optional>
#include <utility>

#include "base/json_reader.h"
#include "shell/bridge/rows_frame.h"

namespace ovl::shell {
namespace {

constexpr const char* kNotACommand = "Refused: not a command.";

// The page counts its messages from 1; any whole number not below 0 is taken.
std::optional<std::uint64_t> id_of(const Json& id) {
  if (id.is_number_unsigned()) return id.get<std::uint64_t>();
  // The sign is tested before the cast, which would turn -1 into 18446744073709551615.
  if (id.is_number_integer() && id.get<std::int64_t>() >= 0) {
    return static_cast<std::uint64_t>(id.get<std::int64_t>());
  }
  return std::nullopt;
}

}  // namespace

Result<Request> read_request(std::string_view text) {
  Request request;
  if (is_rows_frame(text)) {
    auto framed = read_command_frame(text);
    if (!framed) return std::move(framed).take_error();
    const auto id = id_of(framed->id);
    if (framed->name.empty() || !id) return fail(kNotACommand);
    request.id = *id;
    request.command = std::move(framed->name);
    request.payload = std::move(framed->payload);
    return request;
  }
  auto parsed = read_json(std::string(text));
  // A failed parse becomes a null value, so the object test below refuses it with the same
  // message.
  Json message = parsed ? std::move(*parsed) : Json();
  if (!message.is_object()) return fail(kNotACommand);
  const auto command = message.find("command");
  const auto id_member = message.find("id");
  const auto id = id_member == message.end() ? std::nullopt : id_of(*id_member);
  if (command == message.end() || !command->is_string() || !id) return fail(kNotACommand);
  request.id = *id;
  request.command = command->get<std::string>();
  if (const auto args = message.find("args"); args != message.end() && !args->is_null()) {
    request.payload.json = std::move(*args);
  }
  return request;
}

std::string envelope_reply(std::uint64_t id, bool ok, std::string body) {
  if (!ok) {
    Json failure = Json::object();
    failure["id"] = id;
    failure["ok"] = false;
    failure["error"] = std::move(body);
    return failure.dump(-1, ' ', false, Json::error_handler_t::replace);
  }
  // Id 7 and body [1] give {"id":7,"ok":true,"value":[1]}. Nothing checks the body here, so it
  // must be whole JSON.
  body.insert(0, "{\"id\":" + std::to_string(id) + ",\"ok\":true,\"value\":");
  body += '}';
  return body;
}

std::string http_reply(bool ok, std::string body) {
  if (!ok) return Json{{"err", body}}.dump(-1, ' ', false, Json::error_handler_t::replace);
  // In place: a reply can be a whole backup.
  body.insert(0, "{\"ok\":");
  body += '}';
  return body;
}

}  // namespace ovl::shell
