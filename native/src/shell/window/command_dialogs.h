// The dialogs the page's commands open and the window's own messages: each
// runs modal over the window and returns once the user has answered.
#pragma once

#include <gtk/gtk.h>

#include <string>

#include "base/json.h"
#include "shell/shell.h"

namespace ovl::shell {

// A save or open dialog with the options' title, default path and filters;
// answers the chosen path, or null.
void run_file_dialog(GtkWindow* window, bool save, const Json& options, Responder responder);
// The options' message, with their title when given; answers null.
void run_message_dialog(GtkWindow* window, const Json& options, Responder responder);
// An error: its headline, the detail below it, and the dialog's title when given.
void show_error(GtkWindow* window, const std::string& headline, const std::string& detail,
                const std::string& title = "");

}  // namespace ovl::shell
