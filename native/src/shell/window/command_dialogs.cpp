/*
 * Runs GTK dialogs to their end on the calling thread and turns what the user did into an answer.
 * Each dialog spins a nested main loop while it is open, so other main-loop work can run before
 * the function returns. The two command dialogs call their responder last, once the chooser or
 * dialog has been released; the error dialog has nothing to answer.
 */
#include "shell/window/command_dialogs.h"

#include <filesystem>

#include "shell/bridge/file_accept.h"

namespace ovl::shell {

void run_file_dialog(GtkWindow* window, bool save, const Json& options, Responder responder) {
  const std::string title = options.value("title", save ? "Save" : "Open");
  GtkFileChooserNative* chooser = gtk_file_chooser_native_new(
      title.c_str(), window, save ? GTK_FILE_CHOOSER_ACTION_SAVE : GTK_FILE_CHOOSER_ACTION_OPEN,
      save ? "_Save" : "_Open", "_Cancel");
  GtkFileChooser* fc = GTK_FILE_CHOOSER(chooser);
  if (save) {
    gtk_file_chooser_set_do_overwrite_confirmation(fc, TRUE);
    // The absolute path /tmp/report.pdf opens /tmp with report.pdf as the name; a bare report.pdf
    // sets the name alone, and an empty default sets neither.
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
      // The chooser takes over the filter's floating reference, so it is not released here.
      gtk_file_chooser_add_filter(fc, filter);
    }
  }
  // Stays null on cancel, or when the choice has no local filename.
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

void run_message_dialog(GtkWindow* window, const Json& options, Responder responder) {
  const std::string message = options.value("message", "");
  // The text goes through "%s" so that a percent sign in it is not read as a format.
  GtkWidget* dialog = gtk_message_dialog_new(window, GTK_DIALOG_MODAL, GTK_MESSAGE_INFO,
                                             GTK_BUTTONS_OK, "%s", message.c_str());
  if (options.contains("title") && options["title"].is_string()) {
    gtk_window_set_title(GTK_WINDOW(dialog), options["title"].get<std::string>().c_str());
  }
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
  responder.ok(nullptr);
}

// A null window is accepted: the dialog then opens without a parent.
void show_error(GtkWindow* window, const std::string& headline, const std::string& detail,
                const std::string& title) {
  GtkWidget* dialog = gtk_message_dialog_new(window, GTK_DIALOG_MODAL, GTK_MESSAGE_ERROR,
                                             GTK_BUTTONS_OK, "%s", headline.c_str());
  gtk_message_dialog_format_secondary_text(GTK_MESSAGE_DIALOG(dialog), "%s", detail.c_str());
  if (!title.empty()) gtk_window_set_title(GTK_WINDOW(dialog), title.c_str());
  gtk_dialog_run(GTK_DIALOG(dialog));
  gtk_widget_destroy(dialog);
}

}  // namespace ovl::shell
