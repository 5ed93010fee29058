#include "shell/window/file_input_chooser.h"

#include <vector>

#include "shell/bridge/file_accept.h"

namespace ovl::shell {
namespace {

// The script world, apart from the page's own, that notes the input.
constexpr const char* kChooserWorld = "ovl-chooser";
constexpr const char* kNoteFileInput = R"js((() => {
  let accept = null;
  document.addEventListener('click', (event) => {
    const input = event.target;
    if (input instanceof HTMLInputElement && input.type === 'file') accept = input.accept;
  }, true);
  window.ovlTakeAccept = () => {
    const taken = accept;
    accept = null;
    return taken === null ? '' : taken;
  };
})();)js";

using HeldObject = std::unique_ptr<GObject, decltype(&g_object_unref)>;
HeldObject held(gpointer object) {
  return HeldObject(G_OBJECT(g_object_ref(object)), &g_object_unref);
}

// The MIME type the system gives a file of this extension ("" when unknown).
std::string guessed_type(const std::string& extension) {
  gboolean uncertain = FALSE;
  char* content = g_content_type_guess(("file." + extension).c_str(), nullptr, 0, &uncertain);
  char* mime = content ? g_content_type_get_mime_type(content) : nullptr;
  std::string type = mime && !uncertain ? mime : "";
  g_free(mime);
  g_free(content);
  return type;
}

// Pictures and recordings are one kind each; any other type is named by
// its extension: "PDF Files".
std::string kind_name(const std::string& type, const std::string& fallback) {
  if (type.rfind("image/", 0) == 0) return "Pictures";
  if (type.rfind("audio/", 0) == 0) return "Recordings";
  if (type.rfind("video/", 0) == 0) return "Videos";
  std::string name = fallback;
  if (const auto slash = name.find('/'); slash != std::string::npos) name = name.substr(slash + 1);
  for (char& c : name) c = static_cast<char>(g_ascii_toupper(c));
  return name + " Files";
}

// "All Supported Files" (every extension in any letter case and every MIME
// type), then one filter for each kind in the order the list names them
// (each other file type, pictures, recordings), then "All Files". A list
// that asks for nothing adds no filter at all.
void add_accept_filters(GtkFileChooser* fc, const FileAccept& accept) {
  if (accept.empty()) return;
  GtkFileFilter* supported = gtk_file_filter_new();
  gtk_file_filter_set_name(supported, "All Supported Files");
  for (const auto& extension : accept.extensions) {
    gtk_file_filter_add_pattern(supported, any_case_pattern(extension).c_str());
  }
  for (const auto& type : accept.mime_types) gtk_file_filter_add_mime_type(supported, type.c_str());
  gtk_file_chooser_add_filter(fc, supported);

  struct Kind {
    std::string name;
    std::vector<std::string> patterns;
    std::vector<std::string> types;
  };
  std::vector<Kind> kinds;
  const auto kind_named = [&kinds](const std::string& name) -> Kind& {
    for (auto& kind : kinds) {
      if (kind.name == name) return kind;
    }
    return kinds.emplace_back(Kind{name, {}, {}});
  };
  for (const auto& extension : accept.extensions) {
    kind_named(kind_name(guessed_type(extension), extension))
        .patterns.push_back(any_case_pattern(extension));
  }
  for (const auto& type : accept.mime_types) {
    kind_named(kind_name(type, type)).types.push_back(type);
  }
  for (const auto& kind : kinds) {
    GtkFileFilter* filter = gtk_file_filter_new();
    gtk_file_filter_set_name(filter, kind.name.c_str());
    for (const auto& pattern : kind.patterns) gtk_file_filter_add_pattern(filter, pattern.c_str());
    for (const auto& type : kind.types) gtk_file_filter_add_mime_type(filter, type.c_str());
    gtk_file_chooser_add_filter(fc, filter);
  }
  GtkFileFilter* any = gtk_file_filter_new();
  gtk_file_filter_set_name(any, "All Files");
  gtk_file_filter_add_pattern(any, "*");
  gtk_file_chooser_add_filter(fc, any);
  gtk_file_chooser_set_filter(fc, supported);
}

}  // namespace

// A request on its way to its answer: the request and, once shown, its chooser.
struct FileInputChooser::Pick {
  FileInputChooser* self;
  HeldObject request;
  GtkFileChooserNative* chooser;  // owned once shown
  ~Pick() {
    if (chooser) g_object_unref(chooser);
  }
};

void FileInputChooser::add_note_script(WebKitUserContentManager* content) {
  const char* const allow[] = {"ovl://app/*", nullptr};
  WebKitUserScript* noter = webkit_user_script_new_for_world(
      kNoteFileInput, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
      WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kChooserWorld, allow, nullptr);
  webkit_user_content_manager_add_script(content, noter);
  webkit_user_script_unref(noter);
}

void FileInputChooser::listen(WebKitWebView* view, GtkWidget* window) {
  window_ = window;
  g_signal_connect(view, "run-file-chooser", G_CALLBACK(&FileInputChooser::on_file_chooser), this);
}

// The accept list is read in the page from the input the user opened, with
// the MIME types WebKit read from it.
gboolean FileInputChooser::on_file_chooser(WebKitWebView* view, WebKitFileChooserRequest* request,
                                           gpointer data) {
  auto* pick = new Pick{static_cast<FileInputChooser*>(data), held(request), nullptr};
  webkit_web_view_evaluate_javascript(
      view, "typeof ovlTakeAccept === 'function' ? ovlTakeAccept() : ''", -1, kChooserWorld,
      nullptr, nullptr,
      [](GObject* view, GAsyncResult* result, gpointer data) {
        std::unique_ptr<Pick> pick(static_cast<Pick*>(data));
        JSCValue* value =
            webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
        std::string accept;
        if (value && jsc_value_is_string(value)) {
          char* text = jsc_value_to_string(value);
          accept = text;
          g_free(text);
        }
        if (value) g_object_unref(value);
        pick->self->show(std::move(pick), accept);
      },
      pick);
  return TRUE;
}

void FileInputChooser::show(std::unique_ptr<Pick> pick, const std::string& accept_text) {
  auto* request = WEBKIT_FILE_CHOOSER_REQUEST(pick->request.get());
  FileAccept accept = read_file_accept(accept_text);
  if (const gchar* const* types = webkit_file_chooser_request_get_mime_types(request)) {
    for (; *types; ++types) accept.add_mime_type(*types);
  }
  const bool multiple = webkit_file_chooser_request_get_select_multiple(request);
  pick->chooser =
      gtk_file_chooser_native_new(multiple ? "Select Files" : "Select File", GTK_WINDOW(window_),
                                  GTK_FILE_CHOOSER_ACTION_OPEN, "_Open", "_Cancel");
  GtkFileChooser* fc = GTK_FILE_CHOOSER(pick->chooser);
  gtk_file_chooser_set_select_multiple(fc, multiple);
  gtk_file_chooser_set_local_only(fc, TRUE);
  add_accept_filters(fc, accept);
  const std::string folder = start_folder();
  if (!folder.empty()) gtk_file_chooser_set_current_folder(fc, folder.c_str());
  GtkNativeDialog* dialog = GTK_NATIVE_DIALOG(pick->chooser);
  gtk_native_dialog_set_modal(dialog, TRUE);
  g_signal_connect(dialog, "response", G_CALLBACK(&FileInputChooser::on_chooser_response),
                   pick.release());
  gtk_native_dialog_show(dialog);
}

// The chooser's answer goes to the request; the pick, request and chooser
// go with it (the signal holds the chooser while it runs).
void FileInputChooser::on_chooser_response(GtkNativeDialog* dialog, gint response, gpointer data) {
  std::unique_ptr<Pick> pick(static_cast<Pick*>(data));
  auto* request = WEBKIT_FILE_CHOOSER_REQUEST(pick->request.get());
  GtkFileChooser* fc = GTK_FILE_CHOOSER(dialog);
  GSList* names = response == GTK_RESPONSE_ACCEPT ? gtk_file_chooser_get_filenames(fc) : nullptr;
  if (!names) {
    webkit_file_chooser_request_cancel(request);
    return;
  }
  std::vector<const gchar*> files;
  for (GSList* item = names; item; item = item->next) {
    files.push_back(static_cast<const gchar*>(item->data));
  }
  files.push_back(nullptr);
  webkit_file_chooser_request_select_files(request, files.data());
  g_slist_free_full(names, g_free);
  if (char* folder = gtk_file_chooser_get_current_folder(fc)) {
    pick->self->last_folder_ = folder;
    g_free(folder);
  }
}

// The folder the last files were picked from, else Downloads (where portal
// downloads land), else the home folder.
std::string FileInputChooser::start_folder() const {
  if (!last_folder_.empty() && g_file_test(last_folder_.c_str(), G_FILE_TEST_IS_DIR)) {
    return last_folder_;
  }
  const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
  if (downloads && g_file_test(downloads, G_FILE_TEST_IS_DIR)) return downloads;
  const char* home = g_get_home_dir();
  return home ? home : "";
}

}  // namespace ovl::shell
