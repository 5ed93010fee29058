#include "shell/loopback_backend.h"

#include <fcntl.h>

// Bodies are read in pieces of this size; the library's 4 KB made a backup
// tens of thousands of reads.
#define CPPHTTPLIB_RECV_BUFSIZ size_t(64u * 1024u)
#include <httplib.h>
#include <signal.h>
#include <sys/random.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <future>
#include <iostream>
#include <thread>

#include "shell/application.h"
#include "shell/bridge_script.h"
#include "shell/csp.h"
#include "shell/json_reader.h"
#include "shell/queue_loop.h"

namespace ovl::shell {
namespace {

constexpr auto kPollWait = std::chrono::seconds(25);
constexpr size_t kEventsKept = 1000;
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

std::string random_key() {
  unsigned char bytes[16];
  size_t got = 0;
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n > 0) got += static_cast<size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string key;
  for (unsigned char b : bytes) {
    key += kHex[b >> 4];
    key += kHex[b & 15];
  }
  return key;
}

// Compares in time independent of where the first difference is.
bool same_key(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// Events kept for the page's long polls, numbered from 1.
class EventLog {
 public:
  void push(const std::string& event, const Json& payload) {
    {
      std::lock_guard lock(mutex_);
      events_.push_back({++last_, Json{{"event", event}, {"payload", payload}}});
      if (events_.size() > kEventsKept) events_.pop_front();
    }
    arrived_.notify_all();
  }

  Json wait_after(uint64_t after) {
    std::unique_lock lock(mutex_);
    arrived_.wait_for(lock, kPollWait, [&] { return last_ > after || closing_; });
    Json list = Json::array();
    for (const auto& [seq, e] : events_) {
      if (seq > after) list.push_back(e);
    }
    return Json{{"next", last_}, {"events", list}};
  }

  void close() {
    {
      std::lock_guard lock(mutex_);
      closing_ = true;
    }
    arrived_.notify_all();
  }

 private:
  std::mutex mutex_;
  std::condition_variable arrived_;
  std::deque<std::pair<uint64_t, Json>> events_;
  uint64_t last_ = 0;
  bool closing_ = false;
};

int stop_pipe_write = -1;

class LoopbackBackend final : public Backend {
 public:
  explicit LoopbackBackend(int port) : requested_port_(port), key_(random_key()) {}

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
  // SIGINT and SIGTERM end the program as quit_app would.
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

  void install_routes() {
    server_.set_pre_routing_handler([this](const httplib::Request& req, httplib::Response& res) {
      if (host_ok(req)) return httplib::Server::HandlerResponse::Unhandled;
      refuse(res);
      return httplib::Server::HandlerResponse::Handled;
    });
    server_.Post(R"(/ipc/(.+))", [this](const httplib::Request& req, httplib::Response& res,
                                        const httplib::ContentReader& read) {
      if (!key_ok(req)) return refuse(res);
      handle_ipc(req.matches[1], req.get_header_value("Content-Type"), read_body(req, read), res);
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
    const auto& table = *app_->context().pages;
    auto file = pages::resolve(table, path);
    if (!file) {
      res.status = 404;
      return;
    }
    res.set_header("Cache-Control", "no-store");
    res.set_header("X-Content-Type-Options", "nosniff");
    if (file->content_type.rfind("text/html", 0) == 0) {
      // The bridge goes first in <head>, before any of the page's scripts.
      std::string body = std::move(file->body);
      const std::string tag = "<script src=\"/__ovl/bridge.js\"></script>";
      const size_t head = body.find("<head>");
      body.insert(head == std::string::npos ? 0 : head + 6, tag);
      auto html = prepare_html(std::move(body), table.script_hashes);
      res.set_header("Content-Security-Policy", html.policy);
      send(res, html.body, file->content_type);
    } else {
      send(res, file->body, file->content_type);
    }
  }

  // A backup travels as one body of over a hundred megabytes: room for it is
  // made once, from the length the page announced, instead of growing the
  // text step by step.
  static std::string read_body(const httplib::Request& req, const httplib::ContentReader& read) {
    std::string body;
    const size_t announced =
        std::strtoull(req.get_header_value("Content-Length").c_str(), nullptr, 10);
    body.reserve(std::min<size_t>(announced, kMaxReserve) + kJsonReadPadding);
    read([&body](const char* data, size_t length) {
      body.append(data, length);
      return true;
    });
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
      if (!parsed) {
        res.status = 400;
        send(res, Json{{"err", "The request was not JSON: " + parsed.error()}}.dump(), kJsonReply);
        return;
      }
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

std::unique_ptr<Backend> make_loopback_backend(int port) {
  return std::make_unique<LoopbackBackend>(port);
}

}  // namespace ovl::shell
