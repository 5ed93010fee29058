#include "shell/loopback/loopback_backend.h"

#include <fcntl.h>

// Bodies are read in pieces of this size; the library's 4 KB made a backup
// tens of thousands of reads.
#define CPPHTTPLIB_RECV_BUFSIZ size_t(64u * 1024u)
#include <httplib.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <future>
#include <iostream>
#include <optional>
#include <thread>

#include "base/random.h"
#include "shell/application.h"
#include "shell/bridge/bridge_script.h"
#include "shell/bridge/json_reader.h"
#include "shell/loopback/event_log.h"
#include "shell/loopback/queue_loop.h"
#include "shell/pages/serve_page.h"

namespace ovl::shell {
namespace {

constexpr const char* kJsonReply = "application/json; charset=utf-8";

// The HTTP library brotli-compresses text and JSON for any browser that accepts
// it, at its slowest setting (about half a megabyte a second): large records
// took half a minute to load. On the loopback there is nothing to gain, and a
// body given with its length is sent as it is.
void send(httplib::Response& res, std::string body, const std::string& type) {
  auto shared = std::make_shared<std::string>(std::move(body));
  res.set_content_provider(shared->size(), type,
                           [shared](size_t offset, size_t length, httplib::DataSink& sink) {
                             return sink.write(shared->data() + offset, length);
                           });
}

// Compares in time independent of where the first difference is.
bool same_key(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

int stop_pipe_write = -1;

class LoopbackBackend final : public Backend {
 public:
  LoopbackBackend(int port, std::string key) : requested_port_(port), key_(std::move(key)) {}

  int run(Application& app) override {
    app_ = &app;
    install_routes();
    const int port =
        requested_port_ > 0
            ? (server_.bind_to_port("127.0.0.1", requested_port_) ? requested_port_ : -1)
            : server_.bind_to_any_port("127.0.0.1");
    if (port <= 0) {
      std::cerr << "Ovalune could not start: couldn't listen on 127.0.0.1"
                << (requested_port_ > 0 ? ":" + std::to_string(requested_port_) : "") << std::endl;
      return 1;
    }
    port_ = port;
    // Neither thread is joined: the process ends as soon as the loop does, so a
    // request still waiting on a long task cannot hold the exit up.
    watch_stop_signals();
    std::thread([this] { server_.listen_after_bind(); }).detach();

    // The setup step runs on this thread before the loop takes any command, as
    // the window would have it; the address is printed once the store is open.
    app.on_ready();
    loop_.post([this] {
      std::cout << "Serving Ovalune at http://127.0.0.1:" << port_ << "/#key=" << key_ << std::endl;
    });
    const int code = loop_.run();
    events_.close();
    return code;
  }

  void post(std::function<void()> fn) override { loop_.post(std::move(fn)); }
  void quit(int code) override { loop_.quit(code); }
  void emit(const std::string& event, const Json& payload) override {
    events_.push(event, payload);
  }

  // The browser opens the address itself once the permission check has passed.
  void open_url(const std::string&, Responder responder) override { responder.ok(nullptr); }
  // The bridge asks these in the browser; they reach here only from other callers.
  void file_dialog(bool, const Json&, Responder responder) override {
    responder.fail("File dialogs are answered in the browser in this mode.");
  }
  void message_dialog(const Json&, Responder responder) override { responder.ok(nullptr); }

 private:
  // SIGINT and SIGTERM end the program as quit_app would. The handler only
  // writes to a pipe (whichever thread it lands on); a watcher turns that into quit.
  void watch_stop_signals() {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return;
    stop_pipe_write = fds[1];
    struct sigaction action {};
    action.sa_handler = [](int) {
      const char byte = 1;
      [[maybe_unused]] ssize_t n = write(stop_pipe_write, &byte, 1);
    };
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
    std::thread([this, read_end = fds[0]] {
      char byte;
      while (read(read_end, &byte, 1) < 0 && errno == EINTR) {
      }
      loop_.quit(0);
    }).detach();
  }

  bool host_ok(const httplib::Request& req) const {
    const std::string host = req.get_header_value("Host");
    const std::string port = ":" + std::to_string(port_);
    return host == "127.0.0.1" + port || host == "localhost" + port;
  }

  bool key_ok(const httplib::Request& req) const {
    return same_key(req.get_header_value("X-Ovl-Key"), key_);
  }

  void refuse(httplib::Response& res) {
    res.status = 403;
    send(res, "Forbidden", "text/plain");
  }

  // A request that ran no command: the program's message for the bridge.
  static void reply_error(httplib::Response& res, const std::string& message) {
    res.status = 400;
    send(res, Json{{"err", message}}.dump(), kJsonReply);
  }

  void install_routes() {
    server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      if (host_ok(req)) return httplib::Server::HandlerResponse::Unhandled;
      refuse(res);
      return httplib::Server::HandlerResponse::Handled;
    });
    server_.Post(R"(/ipc/(.+))", [this](const httplib::Request& req, httplib::Response& res,
                                        const httplib::ContentReader& read) {
      if (!key_ok(req)) return refuse(res);
      auto body = read_body(req, read);
      if (!body) return reply_error(res, "The request could not be read, so nothing was done.");
      handle_ipc(req.matches[1], req.get_header_value("Content-Type"), std::move(*body), res);
    });
    server_.Post("/events", [this](const httplib::Request& req, httplib::Response& res) {
      if (!key_ok(req)) return refuse(res);
      uint64_t after = 0;
      if (req.has_param("after"))
        after = std::strtoull(req.get_param_value("after").c_str(), nullptr, 10);
      send(res, events_.wait_after(after).dump(), kJsonReply);
    });
    server_.Get("/__ovl/bridge.js", [](const httplib::Request&, httplib::Response& res) {
      res.set_header("Cache-Control", "no-store");
      send(res, loopback_bridge_script(), "text/javascript; charset=utf-8");
    });
    server_.Get(R"(/.*)", [this](const httplib::Request& req, httplib::Response& res) {
      serve_page(req.path, res);
    });
  }

  void serve_page(const std::string& path, httplib::Response& res) {
    // The bridge goes first in <head>, before any of the page's scripts.
    auto page = pages::serve_page(*app_->context().pages, path, "/__ovl/bridge.js");
    if (!page) {
      res.status = 404;
      return;
    }
    res.set_header("Cache-Control", "no-store");
    for (const auto& [name, value] : page->headers) {
      if (name != "Content-Type") res.set_header(name.c_str(), value);
    }
    send(res, std::move(page->body), page->content_type);
  }

  // A backup travels as one body of over a hundred megabytes: room for it is
  // made once, from the length the page announced, instead of growing the
  // text step by step.
  // None when the body could not be read whole: a connection cut short, or a
  // body of no stated length (which would otherwise be read until the sender
  // gives up). Such a request runs nothing.
  static std::optional<std::string> read_body(const httplib::Request& req,
                                              const httplib::ContentReader& read) {
    if (!req.has_header("Content-Length") &&
        req.get_header_value("Transfer-Encoding").find("chunked") == std::string::npos) {
      return std::nullopt;
    }
    std::string body;
    const size_t announced =
        std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10);
    body.reserve(std::min<size_t>(announced, kMaxReserve) + kJsonReadPadding);
    const bool whole = read([&body](const char* data, size_t length) {
      body.append(data, length);
      return true;
    });
    if (!whole) return std::nullopt;
    return body;
  }

  static constexpr size_t kMaxReserve = size_t(1) << 30;

  void handle_ipc(const std::string& name, const std::string& content_type, std::string request,
                  httplib::Response& res) {
    Invoke invoke;
    invoke.name = name;
    if (content_type == "application/octet-stream") {
      invoke.payload.kind = Payload::Kind::kBytes;
      invoke.payload.bytes = std::move(request);
    } else if (!request.empty()) {
      auto parsed = read_json(request);
      std::string().swap(request);
      if (!parsed) return reply_error(res, "The request was not JSON: " + parsed.error());
      invoke.payload.json = std::move(*parsed);
    }
    auto reply = std::make_shared<std::promise<std::string>>();
    auto answer = reply->get_future();
    invoke.responder = Responder([reply](bool ok, std::string body) {
      reply->set_value(reply_envelope(ok, std::move(body)));
    });
    loop_.post([this, invoke = std::move(invoke)]() mutable { app_->dispatch(std::move(invoke)); });
    std::string body;
    try {
      body = answer.get();
    } catch (const std::future_error&) {
      body = Json{{"err", "The command " + name + " ended without a reply."}}.dump();
    }
    send(res, body, kJsonReply);
  }

  const int requested_port_;
  const std::string key_;
  int port_ = 0;
  Application* app_ = nullptr;
  httplib::Server server_;
  QueueLoop loop_;
  EventLog events_;
};

}  // namespace

Result<std::unique_ptr<Backend>> make_loopback_backend(int port) {
  // A new key every run: only the page this run prints may call commands.
  auto key = OVL_TRY(random_hex(16));
  return std::unique_ptr<Backend>(std::make_unique<LoopbackBackend>(port, std::move(key)));
}

}  // namespace ovl::shell
