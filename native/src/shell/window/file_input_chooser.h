// A file input of the page asks for files: the chooser offers what its
// accept list names, "All Supported Files" first, and starts in the folder
// the last files were picked from.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>

namespace ovl::shell {

class FileInputChooser {
 public:
  // Adds the script that notes which file input the user opened: WebKit
  // hands a file chooser request the input's MIME types only, without its
  // extensions.
  static void add_note_script(WebKitUserContentManager* content);
  // Answers the view's file chooser requests with a chooser over `window`.
  void listen(WebKitWebView* view, GtkWidget* window);

 private:
  struct Pick;
  static gboolean on_file_chooser(WebKitWebView* view, WebKitFileChooserRequest* request,
                                  gpointer data);
  static void on_chooser_response(GtkNativeDialog* dialog, gint response, gpointer data);
  void show(std::unique_ptr<Pick> pick, const std::string& accept_text);
  std::string start_folder() const;

  GtkWidget* window_ = nullptr;
  // The folder files were last picked from by a file input; main thread only.
  std::string last_folder_;
};

}  // namespace ovl::shell
