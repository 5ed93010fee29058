#include "shell/window/window_test_channel.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>

#include "shell/shell.h"

namespace ovl::shell {
namespace {

struct Job {
  WebKitWebView* view;
  std::string body;
};

void print_line(const std::string& line) {
  std::cout << line << std::endl;
}

void on_done(GObject* view, GAsyncResult* result, gpointer) {
  GError* error = nullptr;
  JSCValue* value =
      webkit_web_view_call_async_javascript_function_finish(WEBKIT_WEB_VIEW(view), result, &error);
  if (!value) {
    print_line(Json{{"err", error ? error->message : "failed"}}.dump());
    g_clear_error(&error);
    return;
  }
  char* json = jsc_value_is_undefined(value) ? nullptr : jsc_value_to_json(value, 0);
  print_line(std::string("{\"ok\":") + (json ? json : "null") + "}");
  g_free(json);
  g_object_unref(value);
}

gboolean run_job(gpointer data) {
  auto* job = static_cast<Job*>(data);
  // "#close" presses the title bar's close button, as a window manager would.
  if (job->body == "#close") {
    gtk_window_close(GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(job->view))));
    print_line("{\"ok\":null}");
    return G_SOURCE_REMOVE;
  }
  webkit_web_view_call_async_javascript_function(job->view, job->body.c_str(), -1, nullptr, nullptr,
                                                 nullptr, nullptr, on_done, nullptr);
  return G_SOURCE_REMOVE;
}

}  // namespace

void start_test_channel_if_asked(WebKitWebView* view) {
  const char* asked = std::getenv("OVL_TEST_EVAL_STDIN");
  if (!asked || std::string(asked) != "1") return;
  std::thread([view] {
    std::string line;
    while (std::getline(std::cin, line)) {
      auto job = std::make_unique<Job>(Job{view, line});
      g_idle_add_full(G_PRIORITY_DEFAULT, run_job, job.release(),
                      [](gpointer data) { delete static_cast<Job*>(data); });
    }
  }).detach();
}

void use_mock_capture_devices_if_asked(WebKitSettings* settings) {
  const char* asked = std::getenv("OVL_TEST_MOCK_CAPTURE");
  if (asked && std::string(asked) == "1")
    webkit_settings_set_enable_mock_capture_devices(settings, TRUE);
}

}  // namespace ovl::shell
