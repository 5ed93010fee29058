// The program's own pages under ovl://app/: served from the page files, and
// a file of theirs that the page links for download (the records guide's PDF)
// saved where the user says.
#pragma once

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <string>

#include "shell/application.h"

namespace ovl::shell {

class PageScheme {
 public:
  explicit PageScheme(Application& app) : app_(app) {}
  PageScheme(const PageScheme&) = delete;
  PageScheme& operator=(const PageScheme&) = delete;

  // Serves the scheme in this context and takes its downloads.
  void serve_in(WebKitWebContext* context);
  // The window the save dialog opens over.
  void set_window(GtkWidget* window) { window_ = window; }

  // A response the view would show: a PDF of our own is downloaded instead
  // (the view would otherwise open it in place of the page that linked it).
  // True when it decided.
  static bool download_if_pdf(WebKitPolicyDecision* decision);

 private:
  static void serve(WebKitURISchemeRequest* request, gpointer data);
  static void on_download(WebKitWebContext*, WebKitDownload* download, gpointer data);
  void save_page_file(const std::string& path);

  Application& app_;
  GtkWidget* window_ = nullptr;
};

}  // namespace ovl::shell
