// The page's bridge object, window.__OVL__ with invoke and listen, put on the
// page before its own scripts run. The script is a page file of its own for
// each backend transport (src/bridge/); the program runs its settings before
// it, as one JSON object, so that nothing of theirs is written into its code.
#pragma once

#include <filesystem>
#include <string>

#include "base/result.h"
#include "shell/pages/page_files.h"

namespace ovl::shell {

// The page files the bridge scripts are kept in.
inline constexpr const char* kWindowBridgeFile = "/bridge/window.js";
inline constexpr const char* kLoopbackBridgeFile = "/bridge/loopback.js";

// Fails when the page files lack either script.
Result<void> check_bridge_files(const pages::PageTable& pages);

// For the window: calls go through the WebKit message handler "ovl".
std::string window_bridge_script(const pages::PageTable& pages);
// For the loopback browser shell: calls go to /ipc/NAME with the run's key.
// `page_token` names this load of the page to the program. Anyone may fetch
// it without the key, so it holds nothing of this computer: the folder a file
// dialog offers is asked with the key (kFolderPath).
std::string loopback_bridge_script(const pages::PageTable& pages, const std::string& page_token);
// Answers the folder (a reply over HTTP, shell/bridge/envelope.h) to a POST
// with the key: where a file name alone is offered in the browser's prompt.
inline constexpr const char* kFolderPath = "/__ovl/folder";

}  // namespace ovl::shell
