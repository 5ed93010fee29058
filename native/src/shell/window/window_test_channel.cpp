#include "shell/window/window_test_channel.h"

#include <gtk/gtk.h>

#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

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

// The file list of a GtkFileChooserWidget: the tree view under widget whose
// model is GTK's file system model, which holds only the rows the chosen
// filter lets show, each row's name (as shown) in its first column.
GtkTreeView* file_list(GtkWidget* widget) {
  if (GTK_IS_TREE_VIEW(widget)) {
    GtkTreeModel* model = gtk_tree_view_get_model(GTK_TREE_VIEW(widget));
    if (model && std::string(G_OBJECT_TYPE_NAME(model)) == "GtkFileSystemModel" &&
        gtk_tree_model_get_n_columns(model) > 0 &&
        gtk_tree_model_get_column_type(model, 0) == G_TYPE_STRING) {
      return GTK_TREE_VIEW(widget);
    }
  }
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  // Every child, the parts a widget is built of included.
  std::vector<GtkWidget*> children;
  gtk_container_forall(
      GTK_CONTAINER(widget),
      [](GtkWidget* child, gpointer list) {
        static_cast<std::vector<GtkWidget*>*>(list)->push_back(child);
      },
      &children);
  for (GtkWidget* child : children) {
    if (GtkTreeView* found = file_list(child)) return found;
  }
  return nullptr;
}

// The open file chooser as the user sees it: its title, its filters, the one
// chosen, its folder and the names its list shows. Null when none is open.
Json chooser_report() {
  Json report = nullptr;
  GList* windows = gtk_window_list_toplevels();
  for (GList* item = windows; item && report.is_null(); item = item->next) {
    GtkWidget* window = GTK_WIDGET(item->data);
    if (!GTK_IS_FILE_CHOOSER(window) || !gtk_widget_get_visible(window)) continue;
    GtkFileChooser* chooser = GTK_FILE_CHOOSER(window);
    report = Json::object();
    report["title"] =
        gtk_window_get_title(GTK_WINDOW(window)) ? gtk_window_get_title(GTK_WINDOW(window)) : "";
    Json filters = Json::array();
    GSList* all = gtk_file_chooser_list_filters(chooser);
    for (GSList* filter = all; filter; filter = filter->next) {
      const char* name = gtk_file_filter_get_name(GTK_FILE_FILTER(filter->data));
      filters.push_back(name ? name : "");
    }
    g_slist_free(all);
    report["filters"] = filters;
    GtkFileFilter* chosen = gtk_file_chooser_get_filter(chooser);
    const char* chosen_name = chosen ? gtk_file_filter_get_name(chosen) : nullptr;
    report["filter"] = chosen_name ? chosen_name : "";
    char* folder = gtk_file_chooser_get_current_folder(chooser);
    report["folder"] = folder ? folder : "";
    g_free(folder);
    Json files = Json::array();
    if (GtkTreeView* list = file_list(window)) {
      GtkTreeModel* model = gtk_tree_view_get_model(list);
      GtkTreeIter row;
      for (gboolean more = gtk_tree_model_get_iter_first(model, &row); more;
           more = gtk_tree_model_iter_next(model, &row)) {
        char* name = nullptr;
        gtk_tree_model_get(model, &row, 0, &name, -1);
        if (name) files.push_back(name);
        g_free(name);
      }
    }
    report["files"] = files;
  }
  g_list_free(windows);
  return report;
}

gboolean run_job(gpointer data) {
  auto* job = static_cast<Job*>(data);
  // "#close" presses the title bar's close button, as a window manager would.
  if (job->body == "#close") {
    gtk_window_close(GTK_WINDOW(gtk_widget_get_toplevel(GTK_WIDGET(job->view))));
    print_line("{\"ok\":null}");
    return G_SOURCE_REMOVE;
  }
  // "#chooser" tells what the open file chooser shows.
  if (job->body == "#chooser") {
    print_line(Json{{"ok", chooser_report()}}.dump(-1, ' ', false, Json::error_handler_t::replace));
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
