/*
 * Checks where each script message came from and settles it with a text or an error. Asks for part
 * of a long reply and parts of a long message are dealt with on the spot; a complete command is
 * parsed and dispatched to the application, whose responder replies through the main loop. The
 * part stores outlive a single message: a long answer is held after one command and handed out to
 * later asks.
 */
#include "shell/window/page_messages.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/result.h"
#include "shell/bridge/envelope.h"
#include "shell/bridge/rows_frame.h"
#include "shell/window/main_loop.h"

namespace ovl::shell {
namespace {

constexpr const char* kUnreadableReply = "The program's answer could not be read.";
constexpr const char* kUnreadableMessage =
    "The program could not read what was sent: part of it was missing. Try again.";

// The bytes are borrowed from text without a copy, so text has to stay alive during the call.
void reply_text(JSCContext* js, WebKitScriptMessageReply* reply, std::string_view text) {
  // With its length: a stored row may hold any character, NUL included.
  GBytes* bytes = g_bytes_new_static(text.data(), text.size());
  JSCValue* answer = jsc_value_new_string_from_bytes(js, bytes);
  g_bytes_unref(bytes);
  webkit_script_message_reply_return_value(reply, answer);
  g_object_unref(answer);
}

}  // namespace

void PageMessages::listen(WebKitUserContentManager* content) {
  // The name here and the signal's detail after "::" have to match, or no message reaches
  // on_message.
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "ovl", nullptr);
  g_signal_connect(content, "script-message-with-reply-received::ovl",
                   G_CALLBACK(&PageMessages::on_message), this);
}

// One command from the page in the bridge's envelope, as JSON text or a rows
// frame, whole or sent in parts; or the page's ask for a part of a long reply.
gboolean PageMessages::on_message(WebKitUserContentManager*, JSCValue* value,
                                  WebKitScriptMessageReply* reply, gpointer data) {
  auto* self = static_cast<PageMessages*>(data);
  // Checked for each message, since the view's address can change; before set_view there is no
  // view, and the message is refused too.
  if (!self->view_ || !from_our_origin(webkit_web_view_get_uri(self->view_)) ||
      !jsc_value_is_string(value)) {
    webkit_script_message_reply_return_error_message(reply, "Refused: not from Ovalune's page.");
    return TRUE;
  }
  const std::unique_ptr<GBytes, decltype(&g_bytes_unref)> bytes(jsc_value_to_string_as_bytes(value),
                                                                &g_bytes_unref);
  gsize size = 0;
  const auto* raw = static_cast<const char*>(g_bytes_get_data(bytes.get(), &size));
  const std::string_view text(raw ? raw : "", size);
  JSCContext* js = jsc_value_get_context(value);
  if (text.substr(0, kPartAsk.size()) == kPartAsk) {
    const bool found = self->parts_.take(
        text, [js, reply](std::string_view part) { reply_text(js, reply, part); });
    if (!found) webkit_script_message_reply_return_error_message(reply, kUnreadableReply);
    return TRUE;
  }
  if (self->sent_.keep(text)) {
    reply_text(js, reply, "");
    return TRUE;
  }
  // Declared outside the branch because the request is read through a view of it further down.
  std::optional<std::string> assembled;
  if (text.substr(0, kPartsSent.size()) == kPartsSent) {
    assembled = self->sent_.whole(text);
    if (!assembled) {
      webkit_script_message_reply_return_error_message(reply, kUnreadableMessage);
      return TRUE;
    }
  }
  auto request = read_request(assembled ? std::string_view(*assembled) : text);
  if (!request) {
    webkit_script_message_reply_return_error_message(reply, request.error().c_str());
    return TRUE;
  }
  // The answer may come after this handler has returned, so both objects are kept by a reference
  // that the answer releases. It must run only once: a second run would release them twice.
  g_object_ref(js);
  webkit_script_message_reply_ref(reply);
  const auto answer = [self, js, reply](std::string text) {
    // The held replies belong to the main thread, so the answer crosses over first, whichever
    // thread gives it.
    run_on_main([self, js, reply, text = std::move(text)]() mutable {
      if (ReplyParts::wanted(text.size())) {
        // Without a token the reply goes whole, only slower.
        auto note = self->parts_.hold(std::move(text));
        reply_text(js, reply, note ? std::string_view(*note) : std::string_view(text));
      } else {
        reply_text(js, reply, text);
      }
      webkit_script_message_reply_unref(reply);
      g_object_unref(js);
    });
  };
  Invoke invoke;
  invoke.name = std::move(request->command);
  invoke.payload = std::move(request->payload);
  // Both sinks hold the reply; the responder calls one of them, once.
  invoke.responder =
      Responder([answer, id = request->id](
                    bool ok, std::string body) { answer(envelope_reply(id, ok, std::move(body))); },
                [answer, id = request->id](PackedTexts rows) {
                  // JavaScript counts string length in UTF-16 units, so the frame's lengths are
                  // asked for in them.
                  answer(rows_reply_frame(std::move(rows), FrameLengths::kUtf16Units, id));
                });
  self->app_.dispatch(std::move(invoke));
  return TRUE;
}

}  // namespace ovl::shell
