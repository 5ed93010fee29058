/*
 * Fetches a small JSON document over HTTPS and turns it into an object that pairs the running
 * version with the newest one. The address comes from update_source, which fetch_update_info joins
 * with a fixed path. The body gathers in a local string through append_body, then is parsed and
 * reduced to four members. A refused transfer, an error status and unreadable JSON all end in the
 * same text naming the host.
 */
#include "update/update_check.h"

#include <curl/curl.h>

#include <cstdlib>
#include <memory>
#include <mutex>

#include "base/identity.h"
#include "base/json_reader.h"

namespace ovl {
namespace {

struct CurlEasyCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};

// An update document is a few hundred bytes; a server that sends more is
// stopped, so that it cannot fill the memory.
constexpr size_t kMaxReply = 1 << 20;

size_t append_body(char* data, size_t size, size_t count, void* body) {
  auto* text = static_cast<std::string*>(body);
  // Returning fewer bytes than were offered makes libcurl abort, so curl_easy_perform fails and
  // the partial body is never parsed. A body of exactly 1,048,576 bytes still passes.
  if (text->size() + size * count > kMaxReply) return 0;
  text->append(data, size * count);
  return size * count;
}

std::string failure_text(const UpdateSource& source) {
  return "Ovalune couldn't reach " + source.host +
         ". Check that this computer is connected to the internet, then try again.";
}

}  // namespace

UpdateSource update_source() {
  UpdateSource source{std::string("https://") + kUpdateHost, kUpdateHost, ""};
#ifdef OVL_TEST_HOOKS
  if (const char* origin = std::getenv("OVL_TEST_UPDATE_ORIGIN"); origin && *origin) {
    source.origin = origin;
    auto rest = source.origin.substr(source.origin.find("://") + 3);
    source.host = rest.substr(0, rest.find_first_of(":/"));
  }
  if (const char* ca = std::getenv("OVL_TEST_UPDATE_CA"); ca && *ca) source.ca_file = ca;
#endif
  return source;
}

Result<Json> fetch_update_info(const UpdateSource& source) {
  static std::once_flag curl_ready;
  // Workers may get here together: one runs the global set-up and the others wait for it before
  // making a handle.
  std::call_once(curl_ready, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

  std::unique_ptr<CURL, CurlEasyCleanup> curl(curl_easy_init());
  if (!curl) return fail(failure_text(source));
  const std::string url = source.origin + kUpdatePath;
  std::string body;
  CURL* c = curl.get();
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  // HTTPS only, redirects included: never a fall back to plain http.
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, 10000L);
  // Without this libcurl may use signals for time-outs, which is unsafe in a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!source.ca_file.empty()) curl_easy_setopt(c, CURLOPT_CAINFO, source.ca_file.c_str());
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, append_body);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &body);

  if (curl_easy_perform(c) != CURLE_OK) return fail(failure_text(source));
  long status = 0;
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &status);
  // libcurl counts an HTTP error page as a successful transfer, so the status needs its own check.
  if (status >= 400) return fail(failure_text(source));

  // The reader that takes page commands: it also refuses nesting too deep to write back.
  body.reserve(body.size() + kJsonReadPadding);
  auto parsed = read_json(body);
  if (!parsed) return fail(failure_text(source));
  const Json document = std::move(*parsed);
  // A missing key, or a reply that is no object, becomes null: for "[]" the result still has all
  // four keys, three of them null.
  auto member = [&](const char* key) -> Json {
    if (!document.is_object()) return nullptr;
    auto it = document.find(key);
    return it == document.end() ? Json(nullptr) : *it;
  };
  Json info = Json::object();
  info["current"] = kVersion;
  info["latest"] = member("version");
  info["notes"] = member("notes");
  info["url"] = member("url");
  return info;
}

}  // namespace ovl
