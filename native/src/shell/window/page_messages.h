// The page's commands through the WebKit message handler "ovl": each message
// is one command, or one part of a long one, or the page's ask for a part of
// a long reply; each is answered with a text.
#pragma once

#include <webkit2/webkit2.h>

#include "shell/application.h"
#include "shell/bridge/reply_parts.h"
#include "shell/bridge/sent_parts.h"

namespace ovl::shell {

class PageMessages {
 public:
  explicit PageMessages(Application& app) : app_(app) {}
  PageMessages(const PageMessages&) = delete;
  PageMessages& operator=(const PageMessages&) = delete;

  // Hears the handler's messages, taken only while `view` shows our page.
  void listen(WebKitUserContentManager* content);
  void set_view(WebKitWebView* view) { view_ = view; }

 private:
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer data);

  Application& app_;
  WebKitWebView* view_ = nullptr;
  // Long replies the page takes in parts, and long messages it sends in
  // parts; used on the main thread only.
  ReplyParts parts_;
  SentParts sent_;
};

}  // namespace ovl::shell
