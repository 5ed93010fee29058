#include "shell/window/window_backend.h"

#include <glib-unix.h>
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "base/files.h"
#include "base/json_reader.h"
#include "base/result.h"
#include "shell/application.h"
#include "shell/bridge/bridge_script.h"
#include "shell/bridge/file_accept.h"
#include "shell/bridge/opener.h"
#include "shell/bridge/reply_parts.h"
#include "shell/bridge/rows_frame.h"
#include "shell/bridge/sent_parts.h"
#include "shell/pages/serve_page.h"
#include "shell/unsent_events.h"
#include "shell/window/window_icon.h"
#ifdef OVL_TEST_HOOKS
#include "shell/window/window_test_channel.h"
#endif

namespace ovl::shell {
namespace {

constexpr const char* kScheme = "ovl";
constexpr const char* kOrigin = "ovl://app";
constexpr const char* kStartPage = "ovl://app/index.html";
constexpr guint kCloseWaitMs = 10000;
// The script world, apart from the page's own, that notes which file input
// the user opened: WebKit hands a file chooser request the input's MIME
// types only, without its extensions.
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
constexpr const char* kUnreadableReply = "The program's answer could not be read.";
constexpr const char* kUnreadableMessage =
    "The program could not read what was sent: part of it was missing. Try again.";

// Runs a function on the GTK main loop, from any thread.
void run_on_main(std::function<void()> fn) {
  auto boxed = std::make_unique<std::function<void()>>(std::move(fn));
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<std::function<void()>*>(data))();
        return G_SOURCE_REMOVE;
      },
      boxed.release(), [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
}

bool from_our_origin(const char* uri) {
  if (!uri) return false;
  const std::string prefix = std::string(kOrigin) + "/";
  return std::string(uri).rfind(prefix, 0) == 0;
}

class WindowBackend final : public Backend {
 public:
  int run(Application& app) override {
    app_ = &app;
    // No window of records before the store is open: a setup that fails (the
    // records already open in another window) shows its message alone.
    app.on_ready();
    if (exit_code_) return *exit_code_;
    build_window();
    // SIGTERM and SIGINT end the program through its loop, as quit_app does,
    // so that what it started ends with it.
    for (const int signal : {SIGTERM, SIGINT}) {
      g_unix_signal_add(
          signal,
          [](gpointer data) -> gboolean {
            static_cast<WindowBackend*>(data)->quit(0);
            return G_SOURCE_CONTINUE;
          },
          this);
    }
    gtk_main();
    return exit_code_.value_or(0);
  }

  void post(std::function<void()> fn) override { run_on_main(std::move(fn)); }

  void quit(int code) override {
    run_on_main([this, code] {
      if (exit_code_) return;
      exit_code_ = code;
      if (gtk_main_level() > 0) gtk_main_quit();
    });
  }

  void emit(const std::string& event, const Json& payload) override {
    send_event(event, payload, false);
  }
  bool emit_if_room(const std::string& event, const Json& payload) override {
    return send_event(event, payload, true);
  }
  bool events_have_room() override {
    std::lock_guard lock(unsent_mutex_);
    return unsent_.fits(0);
  }

  void open_url(const std::string& url, Responder responder) override {
    GError* error = nullptr;
    if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) {
      responder.ok(nullptr);
    } else {
      responder.fail(error ? error->message : "Couldn't open " + url);
      g_clear_error(&error);
    }
  }

  void file_dialog(bool save, const Json& options, Responder responder) override {
    const std::string title = options.value("title", save ? "Save" : "Open");
    GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
        title.c_str(), GTK_WINDOW(window_),
        save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
        save ? "_Save" : "_Open", "_Cancel");
    GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
    if (save) {
      gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
      const std::filesystem::path suggested = options.value("defaultPath", "");
      if (suggested.is_absolute()) {
        gtk_file_chooser_set_current_folder(fc, suggested.parent_path().c_str());
      }
      if (!suggested.filename().empty()) {
        gtk_file_chooser_set_current_name(fc, suggested.filename().c_str());
      }
    }
    if (options.contains("filters") && options["filters"].is_array()) {
      for (const auto& f : options["filters"]) {
        GtkFileFilter* filter = gtk_file_filter_new();
        gtk_file_filter_set_name(filter, f.value("name", "").c_str());
        for (const auto& ext : f.value("extensions", Json::array())) {
          if (ext.is_string())
            gtk_file_filter_add_pattern(filter, any_case_pattern(ext.get<std::string>()).c_str());
        }
        gtk_file_chooser_add_filter(fc, filter);
      }
    }
    Json answer = nullptr;
    if (gtk_native_dialog_run(GTK_NATIVE_DIALOG(chooser)) == GTK_RESPONSE_ACCEPT) {
      if (char* name = gtk_file_chooser_get_filename(fc)) {
        answer = name;
        g_free(name);
      }
    }
    g_object_unref(chooser);
    responder.ok(answer);
  }

  void report_start_failure(const std::string& text) override {
    GtkWidget* dialog =
        gtk_message_dialog_new(GTK_WINDOW(window_), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                               GTK_BUTTONS_OK, "%s", "Ovalune could not start.");
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", text.c_str());
    gtk_window_set_title(GTK_WINDOW(dialog), app_->context().product_name.c_str());
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
  }

  void message_dialog(const Json& options, Responder responder) override {
    const std::string message = options.value("message", "");
    GtkWidget* dialog =
        gtk_message_dialog_new(GTK_WINDOW(window_), GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                               GTK_BUTTONS_OK, "%s", message.c_str());
    if (options.contains("title") && options["title"].is_string()) {
      gtk_window_set_title(GTK_WINDOW(dialog), options["title"].get<std::string>().c_str());
    }
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
    responder.ok(nullptr);
  }

 private:
  void build_window() {
    const auto& config = app_->context().window;

    WebKitWebContext* context = webkit_web_context_new();
    webkit_web_context_register_uri_scheme(context, kScheme, &WindowBackend::serve_page, this,
                                           nullptr);
    g_signal_connect(context, "download-started", G_CALLBACK(&WindowBackend::on_download), this);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    // Secure, so the page has Web Crypto; cors-enabled so its own fetches work.
    webkit_security_manager_register_uri_scheme_as_secure(security, kScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kScheme);

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    const std::string bridge = window_bridge_script(*app_->context().pages);
    const char* const allow[] = {"ovl://app/*", nullptr};
    WebKitUserScript* script =
        webkit_user_script_new(bridge.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
    WebKitUserScript* noter = webkit_user_script_new_for_world(
        kNoteFileInput, WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
        WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, kChooserWorld, allow, nullptr);
    webkit_user_content_manager_add_script(content, noter);
    webkit_user_script_unref(noter);
    webkit_user_content_manager_register_script_message_handler_with_reply(content, "ovl", nullptr);
    g_signal_connect(content, "script-message-with-reply-received::ovl",
                     G_CALLBACK(&WindowBackend::on_message), this);

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                         "user-content-manager", content, nullptr));
    g_object_unref(context);
    g_object_unref(content);

    WebKitSettings* settings = webkit_web_view_get_settings(view_);
    webkit_settings_set_enable_javascript(settings, TRUE);
    webkit_settings_set_enable_media_stream(settings, TRUE);
    webkit_settings_set_enable_developer_extras(settings, FALSE);
    webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
#ifdef OVL_TEST_HOOKS
    use_mock_capture_devices_if_asked(settings);
#endif
    g_signal_connect(view_, "permission-request", G_CALLBACK(&WindowBackend::on_permission), this);
    g_signal_connect(view_, "decide-policy", G_CALLBACK(&WindowBackend::on_policy), this);
    g_signal_connect(view_, "scroll-event", G_CALLBACK(&WindowBackend::on_scroll), this);
    g_signal_connect(view_, "run-file-chooser", G_CALLBACK(&WindowBackend::on_file_chooser), this);

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(window_), config.title.c_str());
    gtk_window_set_default_size(GTK_WINDOW(window_), config.width, config.height);
    GdkGeometry hints{};
    hints.min_width = config.min_width;
    hints.min_height = config.min_height;
    gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);
    gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
    gtk_window_set_resizable(GTK_WINDOW(window_), TRUE);
    if (GdkPixbuf* icon = load_window_icon()) {
      gtk_window_set_icon(GTK_WINDOW(window_), icon);
      g_object_unref(icon);
    }
    g_signal_connect(window_, "delete-event", G_CALLBACK(&WindowBackend::on_close), this);
    g_signal_connect(window_, "key-press-event", G_CALLBACK(&WindowBackend::on_key), this);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    webkit_web_view_load_uri(view_, kStartPage);
    gtk_widget_show_all(window_);
    gtk_widget_grab_focus(GTK_WIDGET(view_));
#ifdef OVL_TEST_HOOKS
    start_test_channel_if_asked(view_);
#endif
  }

  static void serve_page(WebKitURISchemeRequest* request, gpointer data) {
    auto* self = static_cast<WindowBackend*>(data);
    auto page = pages::serve_page(*self->app_->context().pages,
                                  webkit_uri_scheme_request_get_path(request));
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

  // One command from the page: {"name", "args"} as JSON text, or a rows frame
  // that names its command, whole or sent in parts; or the page's ask for a
  // part of a long reply.
  static gboolean on_message(WebKitUserContentManager*, JSCValue* value,
                             WebKitScriptMessageReply* reply, gpointer data) {
    auto* self = static_cast<WindowBackend*>(data);
    if (!from_our_origin(webkit_web_view_get_uri(self->view_)) || !jsc_value_is_string(value)) {
      webkit_script_message_reply_return_error_message(reply, "Refused: not from Ovalune's page.");
      return TRUE;
    }
    const std::unique_ptr<GBytes, decltype(&g_bytes_unref)> bytes(
        jsc_value_to_string_as_bytes(value), &g_bytes_unref);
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
    std::optional<std::string> assembled;
    if (text.substr(0, kPartsSent.size()) == kPartsSent) {
      assembled = self->sent_.whole(text);
      if (!assembled) {
        webkit_script_message_reply_return_error_message(reply, kUnreadableMessage);
        return TRUE;
      }
    }
    auto invoke = read_message(assembled ? std::string_view(*assembled) : text);
    if (!invoke) {
      webkit_script_message_reply_return_error_message(reply, invoke.error().c_str());
      return TRUE;
    }
    g_object_ref(js);
    webkit_script_message_reply_ref(reply);
    const auto answer = [self, js, reply](std::string text) {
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
    // Both sinks hold the reply; the responder calls one of them, once.
    invoke->responder = Responder(
        [answer](bool ok, std::string body) { answer(reply_envelope(ok, std::move(body))); },
        [answer](PackedTexts rows) {
          answer(rows_reply_frame(std::move(rows), FrameLengths::kUtf16Units));
        });
    self->app_->dispatch(std::move(*invoke));
    return TRUE;
  }

  static void reply_text(JSCContext* js, WebKitScriptMessageReply* reply, std::string_view text) {
    // With its length: a stored row may hold any character, NUL included.
    GBytes* bytes = g_bytes_new_static(text.data(), text.size());
    JSCValue* answer = jsc_value_new_string_from_bytes(js, bytes);
    g_bytes_unref(bytes);
    webkit_script_message_reply_return_value(reply, answer);
    g_object_unref(answer);
  }

  static Result<Invoke> read_message(std::string_view text) {
    Invoke invoke;
    if (is_rows_frame(text)) {
      auto framed = read_command_frame(text);
      if (!framed) return std::move(framed).take_error();
      if (framed->name.empty()) return fail("Refused: not a command.");
      invoke.name = std::move(framed->name);
      invoke.payload = std::move(framed->payload);
      return invoke;
    }
    auto parsed = read_json(std::string(text));
    Json message = parsed ? std::move(*parsed) : Json();
    if (!message.is_object() || !message.contains("name") || !message["name"].is_string()) {
      return fail("Refused: not a command.");
    }
    invoke.name = message["name"].get<std::string>();
    if (message.contains("args") && !message["args"].is_null()) {
      invoke.payload.json = std::move(message["args"]);
    }
    return invoke;
  }

  // The microphone, for the page's own origin only; everything else is refused.
  static gboolean on_permission(WebKitWebView* view, WebKitPermissionRequest* request, gpointer) {
    if (WEBKIT_IS_USER_MEDIA_PERMISSION_REQUEST(request)) {
      auto* media = WEBKIT_USER_MEDIA_PERMISSION_REQUEST(request);
      if (webkit_user_media_permission_is_for_audio_device(media) &&
          !webkit_user_media_permission_is_for_video_device(media) &&
          from_our_origin(webkit_web_view_get_uri(view))) {
        webkit_permission_request_allow(request);
        return TRUE;
      }
    }
    webkit_permission_request_deny(request);
    return TRUE;
  }

  // The view shows only the program's own pages; other addresses go to the
  // system browser when they are web or mail links, and nowhere otherwise.
  static gboolean on_policy(WebKitWebView*, WebKitPolicyDecision* decision,
                            WebKitPolicyDecisionType type, gpointer data) {
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return download_if_pdf(decision);
    auto* self = static_cast<WindowBackend*>(data);
    WebKitNavigationAction* action = webkit_navigation_policy_decision_get_navigation_action(
        WEBKIT_NAVIGATION_POLICY_DECISION(decision));
    WebKitURIRequest* request = webkit_navigation_action_get_request(action);
    const char* uri = webkit_uri_request_get_uri(request);
    if (from_our_origin(uri) || (uri && std::string(uri).rfind("about:", 0) == 0)) return FALSE;
    webkit_policy_decision_ignore(decision);
    if (uri && opener_allows(uri) && webkit_navigation_action_is_user_gesture(action)) {
      self->open_url(uri, Responder());
    }
    return TRUE;
  }

  // A PDF of the program's own (the records guide's copy) is saved, not shown:
  // the web view would otherwise open it in place of the page that linked it.
  static gboolean download_if_pdf(WebKitPolicyDecision* decision) {
    WebKitURIResponse* response =
        webkit_response_policy_decision_get_response(WEBKIT_RESPONSE_POLICY_DECISION(decision));
    const char* type = response ? webkit_uri_response_get_mime_type(response) : nullptr;
    if (!type || std::string(type) != "application/pdf" ||
        !from_our_origin(webkit_uri_response_get_uri(response))) {
      return FALSE;
    }
    webkit_policy_decision_download(decision);
    return TRUE;
  }

  // The web view cannot fetch the program's own files for a download (they are
  // served by this process, not over a network): its download stops, and the
  // file is taken from the page files and saved where the user says. Nothing
  // from elsewhere is downloaded.
  static void on_download(WebKitWebContext*, WebKitDownload* download, gpointer data) {
    auto* self = static_cast<WindowBackend*>(data);
    WebKitURIRequest* request = webkit_download_get_request(download);
    const std::string uri = request ? webkit_uri_request_get_uri(request) : "";
    webkit_download_cancel(download);
    if (!from_our_origin(uri.c_str())) return;
    std::string path = uri.substr(std::string(kOrigin).size());
    path = path.substr(0, path.find_first_of("?#"));
    if (char* plain = g_uri_unescape_string(path.c_str(), nullptr)) {
      path = plain;
      g_free(plain);
    }
    self->save_page_file(path);
  }

  // An event is the page's until WebKit has run its script there: a page too
  // busy to run them leaves them waiting, and they count against the room.
  bool send_event(const std::string& event, const Json& payload, bool refusable) {
    const Json args = Json::array({event, payload});
    std::string script = "window.__OVL_EVENTS__ && window.__OVL_EVENTS__(..." +
                         args.dump(-1, ' ', false, Json::error_handler_t::replace) + ");";
    const std::size_t size = script.size();
    {
      std::lock_guard lock(unsent_mutex_);
      if (refusable && !unsent_.fits(size)) return false;
      unsent_.add(size);
    }
    run_on_main([this, script = std::move(script), size] {
      struct Sent {
        WindowBackend* backend;
        std::size_t size;
      };
      webkit_web_view_evaluate_javascript(
          view_, script.c_str(), static_cast<gssize>(script.size()), nullptr, nullptr, nullptr,
          [](GObject* view, GAsyncResult* result, gpointer data) {
            std::unique_ptr<Sent> sent(static_cast<Sent*>(data));
            GError* error = nullptr;
            if (JSCValue* value = webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view),
                                                                             result, &error)) {
              g_object_unref(value);
            }
            g_clear_error(&error);
            std::lock_guard lock(sent->backend->unsent_mutex_);
            sent->backend->unsent_.remove(sent->size);
          },
          new Sent{this, size});
    });
    return true;
  }

  // A file input of the page asks for files: the chooser offers what its
  // accept list names (read in the page from the input the user opened, with
  // the MIME types WebKit read from it), "All Supported Files" first.
  static gboolean on_file_chooser(WebKitWebView* view, WebKitFileChooserRequest* request,
                                  gpointer data) {
    auto* pick = new ChooserPick{static_cast<WindowBackend*>(data), held(request), nullptr};
    webkit_web_view_evaluate_javascript(
        view, "typeof ovlTakeAccept === 'function' ? ovlTakeAccept() : ''", -1, kChooserWorld,
        nullptr, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
          std::unique_ptr<ChooserPick> pick(static_cast<ChooserPick*>(data));
          JSCValue* value =
              webkit_web_view_evaluate_javascript_finish(WEBKIT_WEB_VIEW(view), result, nullptr);
          std::string accept;
          if (value && jsc_value_is_string(value)) {
            char* text = jsc_value_to_string(value);
            accept = text;
            g_free(text);
          }
          if (value) g_object_unref(value);
          pick->self->show_file_chooser(std::move(pick), accept);
        },
        pick);
    return TRUE;
  }

  using HeldObject = std::unique_ptr<GObject, decltype(&g_object_unref)>;
  static HeldObject held(gpointer object) {
    return HeldObject(G_OBJECT(g_object_ref(object)), &g_object_unref);
  }

  // A request on its way to its answer: the request and, once shown, its chooser.
  struct ChooserPick {
    WindowBackend* self;
    HeldObject request;
    GtkFileChooserNative* chooser;  // owned once shown
    ~ChooserPick() {
      if (chooser) g_object_unref(chooser);
    }
  };

  void show_file_chooser(std::unique_ptr<ChooserPick> pick, const std::string& accept_text) {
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
    g_signal_connect(dialog, "response", G_CALLBACK(&WindowBackend::on_chooser_response),
                     pick.release());
    gtk_native_dialog_show(dialog);
  }

  // The chooser's answer goes to the request; the pick, request and chooser
  // go with it (the signal holds the chooser while it runs).
  static void on_chooser_response(GtkNativeDialog* dialog, gint response, gpointer data) {
    std::unique_ptr<ChooserPick> pick(static_cast<ChooserPick*>(data));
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
  std::string start_folder() const {
    if (!last_folder_.empty() && g_file_test(last_folder_.c_str(), G_FILE_TEST_IS_DIR)) {
      return last_folder_;
    }
    const char* downloads = g_get_user_special_dir(G_USER_DIRECTORY_DOWNLOAD);
    if (downloads && g_file_test(downloads, G_FILE_TEST_IS_DIR)) return downloads;
    const char* home = g_get_home_dir();
    return home ? home : "";
  }

  // "All Supported Files" (every extension in any letter case and every MIME
  // type), then one filter for each kind in the order the list names them
  // (each other file type, pictures, recordings), then "All Files". A list
  // that asks for nothing adds no filter at all.
  static void add_accept_filters(GtkFileChooser* fc, const FileAccept& accept) {
    if (accept.empty()) return;
    GtkFileFilter* supported = gtk_file_filter_new();
    gtk_file_filter_set_name(supported, "All Supported Files");
    for (const auto& extension : accept.extensions) {
      gtk_file_filter_add_pattern(supported, any_case_pattern(extension).c_str());
    }
    for (const auto& type : accept.mime_types)
      gtk_file_filter_add_mime_type(supported, type.c_str());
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
      for (const auto& pattern : kind.patterns)
        gtk_file_filter_add_pattern(filter, pattern.c_str());
      for (const auto& type : kind.types) gtk_file_filter_add_mime_type(filter, type.c_str());
      gtk_file_chooser_add_filter(fc, filter);
    }
    GtkFileFilter* any = gtk_file_filter_new();
    gtk_file_filter_set_name(any, "All Files");
    gtk_file_filter_add_pattern(any, "*");
    gtk_file_chooser_add_filter(fc, any);
    gtk_file_chooser_set_filter(fc, supported);
  }

  // The MIME type the system gives a file of this extension ("" when unknown).
  static std::string guessed_type(const std::string& extension) {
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
  static std::string kind_name(const std::string& type, const std::string& fallback) {
    if (type.rfind("image/", 0) == 0) return "Pictures";
    if (type.rfind("audio/", 0) == 0) return "Recordings";
    if (type.rfind("video/", 0) == 0) return "Videos";
    std::string name = fallback;
    if (const auto slash = name.find('/'); slash != std::string::npos)
      name = name.substr(slash + 1);
    for (char& c : name) c = static_cast<char>(g_ascii_toupper(c));
    return name + " Files";
  }

  // Main thread: the save dialog, named as the file is; the file is written
  // off this thread, and a failure is shown with the system's words.
  void save_page_file(const std::string& path) {
    auto page = pages::serve_page(*app_->context().pages, path);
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
    std::thread([this, target = *target, body = std::move(page->body)] {
      auto saved = write_copy(target, *body);
      if (!saved) {
        run_on_main([this, text = saved.error()] { show_save_failure(text); });
      }
    }).detach();
  }

  static Result<void> write_copy(const std::filesystem::path& target, std::string_view body) {
    auto out = OVL_TRY(files::ReplacingWrite::beside(target, ".ovl-save-"));
    OVL_CHECK(out.write(body));
    OVL_CHECK(out.finish());
    OVL_CHECK(out.commit(files::FolderFlush::kBestEffort));
    return {};
  }

  void show_save_failure(const std::string& text) {
    GtkWidget* dialog =
        gtk_message_dialog_new(GTK_WINDOW(window_), GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                               GTK_BUTTONS_OK, "%s", "The file couldn't be saved.");
    gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", text.c_str());
    gtk_dialog_run(GTK_DIALOG(dialog));
    gtk_widget_destroy(dialog);
  }

  void zoom(double factor) {
    double level = factor == 0 ? 1.0 : webkit_web_view_get_zoom_level(view_) * factor;
    if (level < 0.3) level = 0.3;
    if (level > 3.0) level = 3.0;
    webkit_web_view_set_zoom_level(view_, level);
  }

  static gboolean on_scroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
    if (!(event->state & GDK_CONTROL_MASK)) return FALSE;
    auto* self = static_cast<WindowBackend*>(data);
    double dx = 0, dy = 0;
    if (event->direction == GDK_SCROLL_UP)
      dy = -1;
    else if (event->direction == GDK_SCROLL_DOWN)
      dy = 1;
    else if (event->direction == GDK_SCROLL_SMOOTH)
      gdk_event_get_scroll_deltas(reinterpret_cast<GdkEvent*>(event), &dx, &dy);
    if (dy < 0)
      self->zoom(1.1);
    else if (dy > 0)
      self->zoom(1 / 1.1);
    return TRUE;
  }

  static gboolean on_key(GtkWidget*, GdkEventKey* event, gpointer data) {
    if (!(event->state & GDK_CONTROL_MASK)) return FALSE;
    auto* self = static_cast<WindowBackend*>(data);
    switch (event->keyval) {
      case GDK_KEY_plus:
      case GDK_KEY_equal:
      case GDK_KEY_KP_Add:
        self->zoom(1.1);
        return TRUE;
      case GDK_KEY_minus:
      case GDK_KEY_KP_Subtract:
        self->zoom(1 / 1.1);
        return TRUE;
      case GDK_KEY_0:
      case GDK_KEY_KP_0:
        self->zoom(0);
        return TRUE;
      default:
        return FALSE;
    }
  }

  // The title bar's close button does what the page's own Close does: save once
  // more, then quit; a save that fails keeps the window open with its message.
  // The page hears it as the event "close-requested" and answers "stay" when it
  // stays open; no answer within the limit, or no page to ask, closes.
  static gboolean on_close(GtkWidget*, GdkEvent*, gpointer data) {
    auto* self = static_cast<WindowBackend*>(data);
    if (self->closing_) return TRUE;
    self->closing_ = true;
    static constexpr const char* kAskPage =
        "const answers = window.__OVL_EVENTS__"
        "  ? await window.__OVL_EVENTS__('close-requested', null) : [];"
        "return answers.includes('stay') ? 'stay' : 'close';";
    webkit_web_view_call_async_javascript_function(
        self->view_, kAskPage, -1, nullptr, nullptr, nullptr, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
          auto* self = static_cast<WindowBackend*>(data);
          JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
              WEBKIT_WEB_VIEW(view), result, nullptr);
          const bool stays = value && jsc_value_is_string(value) && [&] {
            char* text = jsc_value_to_string(value);
            const bool stay = std::string(text) == "stay";
            g_free(text);
            return stay;
          }();
          if (value) g_object_unref(value);
          if (self->close_timer_) g_source_remove(self->close_timer_);
          self->close_timer_ = 0;
          if (stays) {
            self->closing_ = false;
          } else {
            self->quit(0);
          }
        },
        self);
    self->close_timer_ = g_timeout_add(
        kCloseWaitMs,
        [](gpointer data) -> gboolean {
          auto* self = static_cast<WindowBackend*>(data);
          self->close_timer_ = 0;
          self->quit(0);
          return G_SOURCE_REMOVE;
        },
        self);
    return TRUE;
  }

  Application* app_ = nullptr;
  // Long replies the page takes in parts, and long messages it sends in
  // parts; used on the main thread only.
  ReplyParts parts_;
  SentParts sent_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::optional<int> exit_code_;
  std::mutex unsent_mutex_;  // emits come from any thread
  UnsentEvents unsent_;
  bool closing_ = false;
  guint close_timer_ = 0;
  // The folder files were last picked from by a file input; main thread only.
  std::string last_folder_;
};

}  // namespace

std::unique_ptr<Backend> make_window_backend(int* argc, char*** argv) {
  if (!gtk_init_check(argc, argv)) {
    std::cerr << "Ovalune could not open its window: no display was found. "
                 "Start it with --serve to use it in a web browser instead."
              << std::endl;
    return nullptr;
  }
  return std::make_unique<WindowBackend>();
}

}  // namespace ovl::shell
