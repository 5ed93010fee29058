/*
 * Builds the script that a transport puts on its page: one assignment of a JSON settings object,
 * then the text of the bridge file. Both builders start from the settings the transports share,
 * add the members of their own and join the two pieces in with_config. A missing file is reported
 * by check_bridge_files alone; the builders answer a script either way.
 */
#include "shell/bridge/bridge_script.h"

#include "base/json.h"
#include "shell/bridge/opener.h"
#include "shell/bridge/reply_parts.h"
#include "shell/bridge/rows_frame.h"
#include "shell/bridge/sent_parts.h"

namespace ovl::shell {
namespace {

// Settings both transports read.
Json common_config() {
  Json schemes = Json::array();
  for (auto scheme : kOpenerSchemes) schemes.push_back(std::string(scheme));
  return {{"rowsFrame", std::string(kRowsFrame)}, {"openerSchemes", std::move(schemes)}};
}

// The settings as a script of one statement, then the bridge. The JSON is
// written in ASCII: a folder's name may hold any character.
std::string with_config(const pages::PageTable& pages, const char* file, const Json& config) {
  // Invalid UTF-8 becomes U+FFFD here, where the default handler would throw.
  std::string script = "window.__OVL_BRIDGE_CONFIG__ = " +
                       config.dump(-1, ' ', true, Json::error_handler_t::replace) + ";\n";
  // Only the page stored under this very path is added; with any other answer the script is the
  // settings alone.
  if (auto page = pages::resolve(pages, file); page && page->path == file) script += *page->body;
  return script;
}

}  // namespace

Result<void> check_bridge_files(const pages::PageTable& pages) {
  for (const char* file : {kWindowBridgeFile, kLoopbackBridgeFile}) {
    if (!pages::find_exact(pages, file)) return fail(std::string("the page files hold no ") + file);
  }
  return {};
}

std::string window_bridge_script(const pages::PageTable& pages) {
  Json config = common_config();
  config["partsReply"] = std::string(kPartsReply);
  config["partAsk"] = std::string(kPartAsk);
  config["partSent"] = std::string(kPartSent);
  config["partsSent"] = std::string(kPartsSent);
  return with_config(pages, kWindowBridgeFile, config);
}

std::string loopback_bridge_script(const pages::PageTable& pages, const std::string& page_token) {
  Json config = common_config();
  config["pageToken"] = page_token;
  config["rowsType"] = std::string(kRowsFrameType);
  return with_config(pages, kLoopbackBridgeFile, config);
}

}  // namespace ovl::shell
