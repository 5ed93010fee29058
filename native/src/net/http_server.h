// A small HTTP/1.1 server with bounds: the request line and headers fit a
// fixed room (and, where asked, a fixed time), each request says before its
// body is read whether it may go on and how large its body may be, idle
// connections time out and give way, oldest first, to new ones past the cap,
// and no thread is held while an answer is awaited (a command, a long poll).
// A connection that has carried a trusted request (one with the key) is the
// client's own: it never gives way to others and has room kept for it.
// Built on libmicrohttpd, which reads requests without a thread per connection.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"

namespace ovl::net {

struct HttpRequest {
  std::string method;
  std::string target;                          // path and query exactly as sent
  std::string path;                            // without the query, decoded
  std::map<std::string, std::string> headers;  // names in lower case
  std::map<std::string, std::string> query;
  std::string body;
  // What the admission asked to keep while the request is handled.
  std::shared_ptr<void> keep;

  // The header's value, empty when absent.
  std::string header(std::string_view lower_case_name) const;
};

struct HttpResponse {
  int status = 200;
  std::string content_type = "text/plain; charset=utf-8";
  std::string body;
  // Sent in place of `body` where it is given: bytes kept elsewhere (a page
  // file) go out without a copy for every request.
  std::shared_ptr<const std::string> kept_body;
  std::vector<std::pair<std::string, std::string>> headers;
};

// Whether a request may go on, decided on its head before any body is read.
struct Admission {
  std::optional<HttpResponse> refusal;    // sent at once; the body is never read
  std::size_t body_limit = 0;             // the most bytes of body it may send
  std::optional<HttpResponse> too_large;  // the answer to a longer body, else the server's own
  // Held until the request ends, however it ends; the handler gets it with
  // the request (a place in a queue, for one).
  std::shared_ptr<void> keep;
  // Refused, but only once the body (within body_limit) has been read past and
  // dropped: a sender still sending gets the answer instead of a cut connection.
  std::optional<HttpResponse> after_body;
  // A request anyone may make: past the cap, once no idle connection is left to
  // close, its connection may be closed while it is answered (a client that
  // never reads its answer must not hold a place).
  bool closable = false;
  // A request that proves its client (it carries the key): its connection is
  // trusted from now on.
  bool trusted = false;
};

class HttpServer {
 public:
  // Sends the answer; call it exactly once, from any thread.
  using Respond = std::function<void(HttpResponse)>;
  using Admit = std::function<Admission(const HttpRequest& head)>;
  using Handle = std::function<void(HttpRequest request, Respond respond)>;
  // The answer to a request the server refuses on its own (a body too large or
  // of no stated length), with the reason in plain words.
  using Refuse = std::function<HttpResponse(int status, const std::string& reason)>;
  // Whether a request line's target may be answered at all; a connection
  // whose target may not is closed as soon as its request line has come (the
  // refusal from Admit still goes out when the rest of its head came with it).
  using CheckTarget = std::function<bool(std::string_view target)>;

  struct Options {
    std::string address = "127.0.0.1";
    uint16_t port = 0;  // 0: the system chooses
    std::size_t head_limit = 16 * 1024;
    unsigned idle_seconds = 30;
    // Past this many connections not trusted, a new one gets `crowded_head_time`
    // for its head; past `crowd` more, a new connection closes the oldest one
    // not trusted that is not in the middle of a request, else the oldest
    // answering a closable one. Trusted connections never count and never
    // close for the cap; `trusted_room` more are kept for them.
    unsigned max_connections = 512;
    unsigned crowd = 0;
    std::chrono::milliseconds crowded_head_time{0};
    unsigned trusted_room = 0;
    unsigned per_address = 0;                // most connections from one address; 0: any
    std::chrono::milliseconds head_time{0};  // a request head must come whole within it; 0: any
    CheckTarget check_target;
    // Room kept free after a body's end, for a reader that looks past it.
    std::size_t room_after_body = 0;
  };

  static Result<std::unique_ptr<HttpServer>> start(const Options& options, Admit admit,
                                                   Handle handle, Refuse refuse);
  ~HttpServer();
  HttpServer(const HttpServer&) = delete;
  HttpServer& operator=(const HttpServer&) = delete;

  uint16_t port() const { return port_; }

  struct State;

 private:
  explicit HttpServer(std::unique_ptr<State> state);

  std::unique_ptr<State> state_;
  uint16_t port_ = 0;
};

}  // namespace ovl::net
