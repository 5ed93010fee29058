// The page's bridge object, window.__OVL__ with invoke and listen, put on the
// page before its own scripts run. One script per backend transport.
#pragma once

#include <filesystem>
#include <string>

namespace ovl::shell {

// For the window: calls go through the WebKit message handler "ovl".
std::string window_bridge_script();
// For the loopback browser shell: calls go to /ipc/NAME with the run's key.
// `page_token` names this load of the page to the program; a file dialog's
// file name alone is offered in `suggested_folder`.
std::string loopback_bridge_script(const std::string& page_token,
                                   const std::filesystem::path& suggested_folder);

}  // namespace ovl::shell
