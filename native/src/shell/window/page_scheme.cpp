#include "shell/window/page_scheme.h"

#include <libsoup/soup.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "base/files.h"
#include "base/result.h"
#include "shell/pages/serve_page.h"
#include "shell/window/command_dialogs.h"
#include "shell/window/main_loop.h"

namespace ovl::shell {
namespace {

constexpr const char* kSaveWorkPrefix = ".ovl-save-";

Result<void> write_copy(const std::filesystem::path& target, std::string_view body) {
  // What a save stopped in this folder left goes first.
  files::remove_abandoned(target.parent_path(), kSaveWorkPrefix);
  auto out = OVL_TRY(files::ReplacingWrite::beside(target, kSaveWorkPrefix));
  OVL_CHECK(out.write(body));
  OVL_CHECK(out.finish());
  OVL_CHECK(out.commit(files::FolderFlush::kBestEffort));
  return {};
}

}  // namespace

void PageScheme::serve_in(WebKitWebContext* context) {
  webkit_web_context_register_uri_scheme(context, kPageScheme, &PageScheme::serve, this, nullptr);
  g_signal_connect(context, "download-started", G_CALLBACK(&PageScheme::on_download), this);
}

void PageScheme::serve(WebKitURISchemeRequest* request, gpointer data) {
  auto* self = static_cast<PageScheme*>(data);
  auto page =
      pages::serve_page(*self->app_.context().pages, webkit_uri_scheme_request_get_path(request));
  if (!page) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "Not found");
    webkit_uri_scheme_request_finish_error(request, error);
    g_error_free(error);
    return;
  }
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  // The headers given here replace the response's own, content type included.
  for (const auto& [name, value] : page->headers) {
    soup_message_headers_append(headers, name.c_str(), value.c_str());
  }
  // The bytes are read where they are kept, held until WebKit is done with them.
  const std::string& body = *page->body;
  GBytes* bytes = g_bytes_new_with_free_func(
      body.data(), body.size(),
      [](gpointer held) { delete static_cast<std::shared_ptr<const std::string>*>(held); },
      new std::shared_ptr<const std::string>(page->body));
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response =
      webkit_uri_scheme_response_new(stream, static_cast<gint64>(body.size()));
  webkit_uri_scheme_response_set_content_type(response, page->content_type.c_str());
  webkit_uri_scheme_response_set_status(response, 200, "OK");
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

bool PageScheme::download_if_pdf(WebKitPolicyDecision* decision) {
  WebKitURIResponse* response =
      webkit_response_policy_decision_get_response(WEBKIT_RESPONSE_POLICY_DECISION(decision));
  const char* type = response ? webkit_uri_response_get_mime_type(response) : nullptr;
  if (!type || std::string(type) != "application/pdf" ||
      !from_our_origin(webkit_uri_response_get_uri(response))) {
    return false;
  }
  webkit_policy_decision_download(decision);
  return true;
}

// The web view cannot fetch the program's own files for a download (they are
// served by this process, not over a network): its download stops, and the
// file is taken from the page files and saved where the user says. Nothing
// from elsewhere is downloaded.
void PageScheme::on_download(WebKitWebContext*, WebKitDownload* download, gpointer data) {
  auto* self = static_cast<PageScheme*>(data);
  WebKitURIRequest* request = webkit_download_get_request(download);
  const std::string uri = request ? webkit_uri_request_get_uri(request) : "";
  webkit_download_cancel(download);
  if (!from_our_origin(uri.c_str())) return;
  std::string path = uri.substr(std::string(kPageOrigin).size());
  path = path.substr(0, path.find_first_of("?#"));
  if (char* plain = g_uri_unescape_string(path.c_str(), nullptr)) {
    path = plain;
    g_free(plain);
  }
  self->save_page_file(path);
}

// Main thread: the save dialog, named as the file is; the file is written
// off this thread, and a failure is shown with the system's words.
void PageScheme::save_page_file(const std::string& path) {
  auto page = pages::serve_page(*app_.context().pages, path);
  // An unknown path answers the main page: that is no file to save.
  if (!page || page->content_type.rfind("text/html", 0) == 0) return;
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
      "Save As", GTK_WINDOW(window_), GTK_FILE_CHOOSER_ACTION_SAVE, "_Save", "_Cancel");
  GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
  gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
  if (const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD)) {
    gtk_file_chooser_set_current_folder(fc, downloads);
  }
  gtk_file_chooser_set_current_name(fc, std::filesystem::path(path).filename().c_str());
  std::optional<std::filesystem::path> target;
  if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
    if (char* name = gtk_file_chooser_get_filename(fc)) {
      target = name;
      g_free(name);
    }
  }
  g_object_unref(chooser);
  if (!target) return;
  std::thread([window = GTK_WINDOW(window_), target = *target, body = std::move(page->body)] {
    auto saved = write_copy(target, *body);
    if (!saved) {
      run_on_main([window, text = saved.error()] {
        show_error(window, "The file couldn't be saved.", text);
      });
    }
  }).detach();
}

}  // namespace ovl::shell
