// The window's own services the page calls by name: a link opened in the
// system's programs, and the native file and message dialogs. Each answers
// once the user has; their arguments are read as leniently as the window's
// own script sends them.
#include "commands/commands.h"
#include "shell/bridge/opener.h"

namespace ovl::commands {
namespace {

const Json& empty_object() {
  static const Json empty = Json::object();
  return empty;
}

const Json& object_or_empty(const Json& value) {
  return value.is_object() ? value : empty_object();
}

// The object under `key`, or an empty one.
const Json& member_object(const Json& args, const char* key) {
  const Json& object = object_or_empty(args);
  auto member = object.find(key);
  return member == object.end() ? empty_object() : object_or_empty(*member);
}

Result<Work> file_dialog(Call& call, bool save) {
  Json options = member_object(call.args().json(), "options");
  return Work([&call, save, options = std::move(options)] {
    call.app().file_dialog(save, options, call.answer_later());
    return Reply(Json(nullptr));
  });
}

}  // namespace

Result<Work> open_url(Call& call) {
  const Json& args = object_or_empty(call.args().json());
  auto url_field = args.find("url");
  std::string url =
      url_field != args.end() && url_field->is_string() ? url_field->get<std::string>() : "";
  if (!shell::opener_allows(url)) return fail("Not allowed to open url " + url);
  return Work([&call, url = std::move(url)] {
    call.app().open_url(url, call.answer_later());
    return Reply(Json(nullptr));
  });
}

Result<Work> save_dialog(Call& call) {
  return file_dialog(call, true);
}

Result<Work> open_dialog(Call& call) {
  return file_dialog(call, false);
}

Result<Work> message_dialog(Call& call) {
  Json options = object_or_empty(call.args().json());
  return Work([&call, options = std::move(options)] {
    call.app().message_dialog(options, call.answer_later());
    return Reply(Json(nullptr));
  });
}

}  // namespace ovl::commands
