#include "shell/loopback/loopback_backend.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <mutex>
#include <unordered_map>

#include "base/identity.h"
#include "base/json_reader.h"
#include "base/json_writer.h"
#include "base/paths.h"
#include "base/random.h"
#include "net/http_server.h"
#include "shell/application.h"
#include "shell/bridge/bridge_script.h"
#include "shell/bridge/envelope.h"
#include "shell/bridge/rows_frame.h"
#include "shell/ending.h"
#include "shell/loopback/event_log.h"
#include "shell/loopback/queue_loop.h"
#include "shell/pages/serve_page.h"

namespace ovl::shell {
namespace {

constexpr const char* kJsonReply = "application/json; charset=utf-8";
constexpr const char* kBridgePath = "/__ovl/bridge.js";
constexpr const char* kIpcPrefix = "/ipc/";
// A browser sends a request's head at once.
constexpr auto kHeadTime = std::chrono::seconds(10);
constexpr auto kCrowdedHeadTime = std::chrono::seconds(5);
// The page's own connections: a browser opens six to a host, the events poll
// holds one, and a reloaded tab opens more.
constexpr unsigned kTrustedRoom = 64;
// Connections past the cap, held with a shorter time for their heads rather
// than closed: a client closed comes back at once, and closing in turn would
// keep the server busy with nothing else.
constexpr unsigned kMostCrowd = 3584;
// Descriptors kept for everything else the program opens (files, the
// database, pipes, the phone link).
constexpr rlim_t kOtherDescriptors = 512;

// The crowd the process's descriptors allow beside `others` connections,
// after raising its soft limit as far as it may go.
unsigned crowd_room(unsigned others) {
  struct rlimit limit;
  if (::getrlimit(RLIMIT_NOFILE, &limit) != 0) return 0;
  const rlim_t wanted = others + kMostCrowd + kOtherDescriptors;
  if (limit.rlim_cur < wanted) {
    limit.rlim_cur = limit.rlim_max == RLIM_INFINITY ? wanted : std::min(wanted, limit.rlim_max);
    ::setrlimit(RLIMIT_NOFILE, &limit);
    ::getrlimit(RLIMIT_NOFILE, &limit);
  }
  if (limit.rlim_cur <= others + kOtherDescriptors) return 0;
  return static_cast<unsigned>(
      std::min<rlim_t>(kMostCrowd, limit.rlim_cur - others - kOtherDescriptors));
}

constexpr const char* kNotJson = "The request could not be read, so nothing was done.";

constexpr const char* kOlderPage =
    "Ovalune is open in a newer tab, so this tab's changes were not saved (they would have "
    "overwritten the newer tab's). Use the newest tab, or reload this one.";

// Compares in time independent of where the first difference is.
bool same_key(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// What the key answers (a command's reply, an event poll) is the page's
// alone and of one moment: never kept by the browser.
constexpr const char* kUncached = "no-store";
// A page file asked for with this run's version (?v=, as the page's own
// addresses carry it) is the same for the whole run: the browser may keep it
// rather than fetch it again at each use (pdf.js's worker at each document).
constexpr const char* kKeptThisVersion = "private, max-age=31536000, immutable";

net::HttpResponse json_reply(int status, std::string body) {
  net::HttpResponse response;
  response.status = status;
  response.content_type = kJsonReply;
  response.body = std::move(body);
  response.headers = {{"Cache-Control", kUncached}};
  return response;
}

// Whether a page file's request names this program's version.
bool this_version(const net::HttpRequest& request) {
  const auto version = request.query.find("v");
  return version != request.query.end() && version->second == kVersion;
}

net::HttpResponse error_reply(int status, const std::string& message) {
  return json_reply(status, http_reply(false, message));
}

net::HttpResponse forbidden() {
  net::HttpResponse response;
  response.status = 403;
  response.body = "Forbidden";
  return response;
}

// A page file is asked for with a head alone; a body there is someone holding
// the connection open (a chunked body can trickle in for ever).
bool has_body(const net::HttpRequest& head) {
  const std::string length = head.header("content-length");
  return (!length.empty() && length != "0") || head.headers.count("transfer-encoding") > 0;
}

net::HttpResponse bad_request() {
  net::HttpResponse response;
  response.status = 400;
  response.body = "A request for a page file carries no body.";
  return response;
}

// The pages that have used the run's key, each with its turn: the order in
// which each first sent a command with the key. The newest is the one whose
// saves count: a page that took its turn earlier has not seen what the newer
// one saved. A page's name comes with its bridge script, which anyone may
// fetch without the key, so only a keyed command gives it a turn: nothing
// without the key can make the open tab look older.
class PageTurns {
 public:
  // A fresh name for a page being loaded; nothing is kept until it is used.
  static Result<std::string> issue() { return random_hex(16); }

  // Whether a command of the page named `token` may be sent: one that writes
  // records only by the newest page. A caller with no page (a test's own
  // request) neither takes over nor is refused.
  bool may_send(const std::string& token, bool writes_records) {
    if (token.empty()) return true;
    std::lock_guard lock(mutex_);
    // One name per page loaded with the key: a few for a user's whole run.
    const auto [entry, first_use] = turns_.try_emplace(token, last_ + 1);
    if (first_use) ++last_;
    return entry->second == last_ || !writes_records;
  }

 private:
  std::mutex mutex_;
  std::unordered_map<std::string, uint64_t> turns_;
  uint64_t last_ = 0;
};

class LoopbackBackend final : public Backend {
 public:
  LoopbackBackend(int port, std::string key) : requested_port_(port), key_(std::move(key)) {}

  int run(Application& app) override {
    app_ = &app;
    net::HttpServer::Options options;
    options.port = static_cast<uint16_t>(requested_port_);
    options.head_limit = 64 * 1024;
    // Every program on the computer, and every web page the browser shows, can
    // reach this address: a head trickling in for ever is cut off, past the
    // cap a new connection's head has less time, and past the crowd the oldest
    // idle connections give way. There is no cap per address: the browser and
    // everyone else share 127.0.0.1. What tells the page's own connections is
    // their history: one that has carried the key is trusted, never gives way
    // and has room kept for it, whatever clients without the key do.
    options.head_time = kHeadTime;
    options.crowded_head_time = kCrowdedHeadTime;
    options.trusted_room = kTrustedRoom;
    options.crowd = crowd_room(options.max_connections + kTrustedRoom);
    options.room_after_body = kJsonReadPadding;
    auto server = net::HttpServer::start(
        options, [this](const net::HttpRequest& head) { return admit(head); },
        [this](net::HttpRequest request, net::HttpServer::Respond respond) {
          handle(std::move(request), std::move(respond));
        },
        error_reply);
    if (!server) {
      std::cerr << "Ovalune could not start: " << server.error() << std::endl;
      return 1;
    }
    server_ = std::move(*server);
    port_ = server_->port();
    // Ctrl+C, SIGTERM, a closed terminal: the program ends as quit_app ends it.
    watch_ending_signals([this] { loop_.quit(0); });

    // The setup step runs on this thread before the loop takes any command, as
    // the window would have it; the address is printed once the store is open.
    app.on_ready();
    loop_.post([this] {
      std::cout << "Serving Ovalune at http://127.0.0.1:" << port_ << "/#key=" << key_ << std::endl;
    });
    return loop_.run();
  }

  void post(std::function<void()> fn) override { loop_.post(std::move(fn)); }
  void quit(int code) override { loop_.quit(code); }
  void emit(const std::string& event, const Json& payload) override {
    events_.push(event, payload);
  }
  bool emit_if_room(const std::string& event, const Json& payload) override {
    return events_.offer(event, payload);
  }
  bool events_have_room() override { return events_.has_room(); }

  // The browser opens the address itself once the permission check has passed.
  void open_url(const std::string&, Responder responder) override { responder.ok(nullptr); }
  // The bridge asks these in the browser; they reach here only from other callers.
  void file_dialog(bool, const Json&, Responder responder) override {
    responder.fail("File dialogs are answered in the browser in this mode.");
  }
  void message_dialog(const Json&, Responder responder) override { responder.ok(nullptr); }

 private:
  // Key and Host are checked on the head, before any body is read.
  net::Admission admit(const net::HttpRequest& head) {
    const std::string host = head.header("host");
    const std::string port = ":" + std::to_string(port_);
    if (host != "127.0.0.1" + port && host != "localhost" + port) return {forbidden()};
    if (head.method == "GET") {
      if (has_body(head)) return {bad_request()};
      return {.closable = true};
    }
    if (head.method != "POST") return {forbidden()};
    if (!same_key(head.header("x-ovl-key"), key_)) return {forbidden()};
    if (head.path == "/events" || head.path == kFolderPath) {
      return {.body_limit = kSmallBody, .trusted = true};
    }
    if (head.path.rfind(kIpcPrefix, 0) != 0) return {forbidden()};
    const auto rules = app_->command_rules(head.path.substr(std::strlen(kIpcPrefix)));
    return {.body_limit = rules ? rules->body_limit : kSmallBody, .trusted = true};
  }

  void handle(net::HttpRequest request, net::HttpServer::Respond respond) {
    if (request.method == "GET") return respond(serve(request.path, this_version(request)));
    if (request.path == kFolderPath) {
      return respond(json_reply(200, http_reply(true, write_json(suggested_folder_.string()))));
    }
    if (request.path == "/events") {
      uint64_t after = 0;
      if (auto it = request.query.find("after"); it != request.query.end()) {
        after = std::strtoull(it->second.c_str(), nullptr, 10);
      }
      events_.poll(after,
                   [respond](std::string reply) { respond(json_reply(200, std::move(reply))); });
      return;
    }
    run_command(std::move(request), std::move(respond));
  }

  // versioned: the request names this run's version; the bridge, which
  // carries a page's own name, never is kept.
  net::HttpResponse serve(const std::string& path, bool versioned) {
    net::HttpResponse response;
    if (path == kBridgePath) {
      auto token = PageTurns::issue();
      if (!token) return error_reply(500, token.error());
      response.content_type = "text/javascript; charset=utf-8";
      response.body = loopback_bridge_script(*app_->context().pages, *token);
      response.headers = {{"Cache-Control", kUncached}};
      return response;
    }
    // The bridge goes first in <head>, before any of the page's scripts.
    auto page = pages::serve_page(*app_->context().pages, path, kBridgePath);
    if (!page) {
      response.status = 404;
      return response;
    }
    response.content_type = page->content_type;
    response.kept_body = std::move(page->body);
    response.headers = {{"Cache-Control", versioned ? kKeptThisVersion : kUncached}};
    for (auto& header : page->headers) {
      if (header.first != "Content-Type") response.headers.push_back(std::move(header));
    }
    return response;
  }

  void run_command(net::HttpRequest request, net::HttpServer::Respond respond) {
    Invoke invoke;
    invoke.name = request.path.substr(std::strlen(kIpcPrefix));
    const auto rules = app_->command_rules(invoke.name);
    if (!turns_.may_send(request.header("x-ovl-page"), rules && rules->writes_records)) {
      return respond(json_reply(200, http_reply(false, kOlderPage)));
    }
    const std::string type = request.header("content-type");
    if (type == kRowsFrameType) {
      auto framed = read_command_frame(request.body, request.body.capacity() - request.body.size());
      std::string().swap(request.body);
      if (!framed) return respond(error_reply(400, framed.error()));
      invoke.payload = std::move(framed->payload);
    } else if (!request.body.empty()) {
      auto parsed = read_json(request.body);
      std::string().swap(request.body);
      // The reader's own words say nothing to a user.
      if (!parsed) return respond(error_reply(400, kNotJson));
      invoke.payload.json = std::move(*parsed);
    }
    Responder::FrameSink frames;
    // The page's bridge reads a reply of rows as a frame; anyone else gets JSON.
    if (!request.header("x-ovl-rows").empty()) {
      frames = [respond](PackedTexts rows) {
        net::HttpResponse response;
        response.content_type = kRowsFrameType;
        response.headers = {{"Cache-Control", kUncached}};
        response.body = rows_reply_frame(std::move(rows), FrameLengths::kBytes);
        respond(std::move(response));
      };
    }
    invoke.responder = Responder(
        [respond](bool ok, std::string body) {
          respond(json_reply(200, http_reply(ok, std::move(body))));
        },
        std::move(frames));
    loop_.post([this, invoke = std::move(invoke)]() mutable { app_->dispatch(std::move(invoke)); });
  }

  const int requested_port_;
  // Where the browser's prompt offers a file to be saved: found once, and
  // told only with the key.
  const std::filesystem::path suggested_folder_ = downloads_dir();
  const std::string key_;
  int port_ = 0;
  Application* app_ = nullptr;
  std::unique_ptr<net::HttpServer> server_;
  QueueLoop loop_;
  EventLog events_;
  PageTurns turns_;
};

}  // namespace

Result<std::unique_ptr<Backend>> make_loopback_backend(int port) {
  // A new key every run: only the page this run prints may call commands.
  auto key = OVL_TRY(random_hex(16));
  return std::unique_ptr<Backend>(std::make_unique<LoopbackBackend>(port, std::move(key)));
}

}  // namespace ovl::shell
