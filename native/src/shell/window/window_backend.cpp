#include "shell/window/window_backend.h"

#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <X11/Xlib.h>
#include <gdk/gdkx.h>
#endif
#include <webkit2/webkit2.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <mutex>
#include <optional>

#include "shell/application.h"
#include "shell/bridge/bridge_script.h"
#include "shell/bridge/opener.h"
#include "shell/ending.h"
#include "shell/unsent_events.h"
#include "shell/window/command_dialogs.h"
#include "shell/window/file_input_chooser.h"
#include "shell/window/main_loop.h"
#include "shell/window/page_messages.h"
#include "shell/window/page_scheme.h"
#include "shell/window/window_icon.h"
#include "shell/window/window_size.h"
#include "shell/window/window_zoom.h"
#ifdef OVL_TEST_HOOKS
#include "shell/window/window_test_channel.h"
#endif

namespace ovl::shell {
namespace {

constexpr const char* kStartPage = "ovl://app/index.html";
constexpr guint kCloseWaitMs = 10000;

// How long the close waits for the page's answer before asking whether it
// still saves; test builds may shorten it.
guint close_wait_ms() {
#ifdef OVL_TEST_HOOKS
  if (const char* ms = std::getenv("OVL_TEST_CLOSE_WAIT_MS"); ms && *ms) {
    return static_cast<guint>(std::strtoul(ms, nullptr, 10));
  }
#endif
  return kCloseWaitMs;
}

// The window itself: its view of the page, its close, and the
// events it sends the page. The page's messages, its own files, the file
// inputs' chooser, the dialogs and the zoom each have a part of their own.
class WindowBackend final : public Backend {
 public:
  int run(Application& app) override {
    app_ = &app;
    // No window of records before the store is open: a setup that fails (the
    // records already open in another window) shows its message alone.
    app.on_ready();
    if (exit_code_) return *exit_code_;
    messages_ = std::make_unique<PageMessages>(app);
    scheme_ = std::make_unique<PageScheme>(app);
    build_window();
    // SIGTERM, SIGINT, a closed terminal: the program ends through its loop,
    // as quit_app ends it, so that what it started ends with it.
    watch_ending_signals([this] { quit(0); });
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
    run_file_dialog(GTK_WINDOW(window_), save, options, std::move(responder));
  }

  void report_start_failure(const std::string& text) override {
    show_error(GTK_WINDOW(window_), "Ovalune could not start.", text, app_->context().product_name);
  }

  void message_dialog(const Json& options, Responder responder) override {
    run_message_dialog(GTK_WINDOW(window_), options, std::move(responder));
  }

 private:
  void build_window() {
    const auto& config = app_->context().window;

    WebKitWebContext* context = webkit_web_context_new();
    scheme_->serve_in(context);
    WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
    // Secure, so the page has Web Crypto; cors-enabled so its own fetches work.
    webkit_security_manager_register_uri_scheme_as_secure(security, kPageScheme);
    webkit_security_manager_register_uri_scheme_as_cors_enabled(security, kPageScheme);

    WebKitUserContentManager* content = webkit_user_content_manager_new();
    const std::string bridge = window_bridge_script(*app_->context().pages);
    const char* const allow[] = {"ovl://app/*", nullptr};
    WebKitUserScript* script =
        webkit_user_script_new(bridge.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                               WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
    webkit_user_content_manager_add_script(content, script);
    webkit_user_script_unref(script);
    FileInputChooser::add_note_script(content);
    messages_->listen(content);

    view_ = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context,
                                         "user-content-manager", content, nullptr));
    g_object_unref(context);
    g_object_unref(content);
    messages_->set_view(view_);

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

    window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    chooser_.listen(view_, window_);
    scheme_->set_window(window_);
    gtk_window_set_title(GTK_WINDOW(window_), config.title.c_str());
    // Within the screen's work area, down to a small laptop's 1024 x 600.
    const WindowSize size = fitted_window_size(config);
    gtk_window_set_default_size(GTK_WINDOW(window_), size.width, size.height);
    GdkGeometry hints{};
    hints.min_width = size.min_width;
    hints.min_height = size.min_height;
    gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &hints, GDK_HINT_MIN_SIZE);
    if (size.placed) {
      gtk_window_move(GTK_WINDOW(window_), size.x, size.y);
    } else {
      gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
    }
    gtk_window_set_resizable(GTK_WINDOW(window_), TRUE);
    if (GdkPixbuf* icon = load_window_icon()) {
      gtk_window_set_icon(GTK_WINDOW(window_), icon);
      g_object_unref(icon);
    }
    g_signal_connect(window_, "delete-event", G_CALLBACK(&WindowBackend::on_close), this);
    zoom_with_ctrl(window_, view_);
    gtk_container_add(GTK_CONTAINER(window_), GTK_WIDGET(view_));
    webkit_web_view_load_uri(view_, kStartPage);
    gtk_widget_show_all(window_);
    gtk_widget_grab_focus(GTK_WIDGET(view_));
#ifdef OVL_TEST_HOOKS
    start_test_channel_if_asked(view_);
#endif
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
    if (type == WEBKIT_POLICY_DECISION_TYPE_RESPONSE) return PageScheme::download_if_pdf(decision);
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

  // The title bar's close button does what the page's own Close does: save once
  // more, then quit; a save that fails keeps the window open with its message.
  // The page hears it as the event "close-requested" and answers "stay" when it
  // stays open. A page that has not answered within the wait is asked whether
  // it still saves: a save waiting for the database may take any time, and the
  // window waits for it (its footer says it is saving). A page that says it
  // does not, that does not answer that either, or no page to ask, closes.
  static gboolean on_close(GtkWidget*, GdkEvent*, gpointer data) {
    auto* self = static_cast<WindowBackend*>(data);
    if (self->closing_) return TRUE;
    self->closing_ = true;
    self->saving_asked_ = false;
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
    self->close_timer_ = g_timeout_add(close_wait_ms(), &WindowBackend::close_wait_over, self);
    return TRUE;
  }

  // The close's wait is over with no answer from the page.
  static gboolean close_wait_over(gpointer data) {
    auto* self = static_cast<WindowBackend*>(data);
    self->close_timer_ = 0;
    if (self->saving_asked_) {
      // Not even the question of the wait before was answered.
      self->quit(0);
      return G_SOURCE_REMOVE;
    }
    self->saving_asked_ = true;
    static constexpr const char* kAskSaving =
        "return typeof OVL_STORE === 'object' && typeof OVL_STORE.saving === 'function'"
        " && OVL_STORE.saving() === true;";
    webkit_web_view_call_async_javascript_function(
        self->view_, kAskSaving, -1, nullptr, nullptr, nullptr, nullptr,
        [](GObject* view, GAsyncResult* result, gpointer data) {
          auto* self = static_cast<WindowBackend*>(data);
          JSCValue* value = webkit_web_view_call_async_javascript_function_finish(
              WEBKIT_WEB_VIEW(view), result, nullptr);
          const bool saving = value && jsc_value_is_boolean(value) && jsc_value_to_boolean(value);
          if (value) g_object_unref(value);
          self->saving_asked_ = false;
          // The page answered the close meanwhile.
          if (!self->closing_ || self->close_timer_ == 0) return;
          if (!saving) self->quit(0);
        },
        self);
    self->close_timer_ = g_timeout_add(close_wait_ms(), &WindowBackend::close_wait_over, self);
    return G_SOURCE_REMOVE;
  }

  Application* app_ = nullptr;
  std::unique_ptr<PageMessages> messages_;
  std::unique_ptr<PageScheme> scheme_;
  FileInputChooser chooser_;
  GtkWidget* window_ = nullptr;
  WebKitWebView* view_ = nullptr;
  std::optional<int> exit_code_;
  std::mutex unsent_mutex_;  // emits come from any thread
  UnsentEvents unsent_;
  bool closing_ = false;
  guint close_timer_ = 0;
  bool saving_asked_ = false;  // the page asked whether it still saves, no answer yet
};

// The display gone (X ends at logout, the compositor stops): GTK would end
// the process at once. The records are closed first, as after Close.
void end_with_the_display() {
#ifdef GDK_WINDOWING_X11
  if (GDK_IS_X11_DISPLAY(gdk_display_get_default())) {
    XSetIOErrorHandler([](Display*) -> int {
      std::cerr << "Ovalune lost its display; it closes the records and ends." << std::endl;
      end_now(1);
    });
  }
#endif
  // GDK's other ways to say so (Wayland's lost compositor) are fatal errors.
  g_log_set_handler(
      "Gdk", static_cast<GLogLevelFlags>(G_LOG_LEVEL_ERROR | G_LOG_FLAG_FATAL),
      [](const gchar*, GLogLevelFlags, const gchar* message, gpointer) {
        std::cerr << "Gdk: " << (message ? message : "") << std::endl;
        end_now(1);
      },
      nullptr);
}

}  // namespace

std::unique_ptr<Backend> make_window_backend(int* argc, char*** argv) {
  if (!gtk_init_check(argc, argv)) {
    std::cerr << "Ovalune could not open its window: no display was found. "
                 "Start it with --serve to use it in a web browser instead."
              << std::endl;
    return nullptr;
  }
  end_with_the_display();
  return std::make_unique<WindowBackend>();
}

}  // namespace ovl::shell
