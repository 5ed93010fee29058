#include "net/http_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <microhttpd.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <condition_variable>
#include <cstring>
#include <list>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace ovl::net {

std::string HttpRequest::header(std::string_view lower_case_name) const {
  auto it = headers.find(std::string(lower_case_name));
  return it == headers.end() ? std::string() : it->second;
}

struct HttpServer::State {
  using Clock = std::chrono::steady_clock;
  // One open connection, oldest first.
  struct Open {
    MHD_Connection* connection = nullptr;
    int fd = -1;            // the server's; used on its own thread only
    int own_fd = -1;        // a copy of it the head watch may shut down from its thread
    bool busy = false;      // a request of it is being read or answered
    bool closable = false;  // ... a request that may be cut past the cap
    bool closing = false;
    bool trusted = false;  // it has carried a trusted request
    bool crowded = false;  // it came past the cap: its heads have less time
    std::optional<Clock::time_point> head_due;
  };

  std::size_t room_after_body = 0;
  unsigned max_connections = 0;
  unsigned crowd = 0;
  std::chrono::milliseconds head_time{0};
  std::chrono::milliseconds crowded_head_time{0};
  CheckTarget check_target;
  Admit admit;
  Handle handle;
  Refuse refuse;
  MHD_Daemon* daemon = nullptr;

  std::mutex mutex;
  std::list<Open> open;
  std::unordered_map<MHD_Connection*, std::list<Open>::iterator> by_connection;
  std::condition_variable head_watch_wake;
  bool stopping = false;
  std::thread head_watch;

  void started(MHD_Connection* connection, int fd);
  void ended(MHD_Connection* connection);
  // The connection's head is in (true), or it is ready for the next one (false).
  void set_busy(MHD_Connection* connection, bool busy);
  void set_closable(MHD_Connection* connection);
  void set_trusted(MHD_Connection* connection);
  // With mutex held: the connections not trusted nor closing.
  std::size_t untrusted() const;
  // The time a connection's next head has.
  std::chrono::milliseconds head_time_of(const Open& o) const {
    return o.crowded && crowded_head_time.count() > 0 && !o.trusted ? crowded_head_time : head_time;
  }
  // With mutex held: past the cap and the crowd, the oldest idle connections
  // not trusted go, then the oldest answering a closable request; never
  // `kept`, never a trusted one.
  void close_past_cap(MHD_Connection* kept);
  // On the server's thread: no more is read from the connection.
  void cut(MHD_Connection* connection);
  void watch_heads();
};

// On the server's thread, which alone closes connections: the new one is
// noted, and past the cap the oldest idle ones are shut down.
void HttpServer::State::started(MHD_Connection* connection, int fd) {
  std::lock_guard lock(mutex);
  Open entry;
  entry.connection = connection;
  entry.fd = fd;
  // Past the cap a head must come sooner: a client that means to ask sends
  // its head at once, and one that trickles holds its place for less time.
  entry.crowded = untrusted() >= max_connections;
  const auto head = head_time_of(entry);
  if (head.count() > 0) {
    entry.own_fd = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
    entry.head_due = Clock::now() + head;
  }
  by_connection[connection] = open.insert(open.end(), entry);
  close_past_cap(connection);
  if (entry.head_due) head_watch_wake.notify_all();
}

std::size_t HttpServer::State::untrusted() const {
  std::size_t counted = 0;
  for (const auto& o : open) counted += o.closing || o.trusted ? 0 : 1;
  return counted;
}

void HttpServer::State::close_past_cap(MHD_Connection* kept) {
  std::size_t counted = untrusted();
  const std::size_t most = static_cast<std::size_t>(max_connections) + crowd;
  for (const bool busy_too : {false, true}) {
    for (auto it = open.begin(); counted > most && it != open.end(); ++it) {
      if (it->closing || it->trusted || it->connection == kept) continue;
      if (it->busy && !(busy_too && it->closable)) continue;
      ::shutdown(it->fd, SHUT_RDWR);
      it->closing = true;
      --counted;
    }
  }
}

void HttpServer::State::ended(MHD_Connection* connection) {
  std::lock_guard lock(mutex);
  auto found = by_connection.find(connection);
  if (found == by_connection.end()) return;
  if (found->second->own_fd >= 0) ::close(found->second->own_fd);
  open.erase(found->second);
  by_connection.erase(found);
}

void HttpServer::State::set_busy(MHD_Connection* connection, bool busy) {
  std::lock_guard lock(mutex);
  auto found = by_connection.find(connection);
  if (found == by_connection.end()) return;
  found->second->busy = busy;
  found->second->closable = false;
  found->second->head_due.reset();
  const auto head = head_time_of(*found->second);
  if (!busy && head.count() > 0) {
    found->second->head_due = Clock::now() + head;
    head_watch_wake.notify_all();
  }
}

void HttpServer::State::set_closable(MHD_Connection* connection) {
  std::lock_guard lock(mutex);
  auto found = by_connection.find(connection);
  if (found != by_connection.end()) found->second->closable = true;
}

void HttpServer::State::set_trusted(MHD_Connection* connection) {
  std::lock_guard lock(mutex);
  auto found = by_connection.find(connection);
  if (found != by_connection.end()) found->second->trusted = true;
}

void HttpServer::State::cut(MHD_Connection* connection) {
  std::lock_guard lock(mutex);
  auto found = by_connection.find(connection);
  if (found == by_connection.end() || found->second->closing) return;
  // What the head already brought is still read (its refusal goes out); the
  // server then meets the end and closes the connection.
  ::shutdown(found->second->fd, SHUT_RD);
}

// A head not whole in time is cut off, however slowly it keeps coming.
void HttpServer::State::watch_heads() {
  std::unique_lock lock(mutex);
  while (!stopping) {
    std::optional<Clock::time_point> next;
    const auto now = Clock::now();
    for (auto& o : open) {
      if (o.busy || o.closing || !o.head_due) continue;
      if (*o.head_due <= now) {
        ::shutdown(o.own_fd, SHUT_RDWR);
        o.closing = true;
      } else if (!next || *o.head_due < *next) {
        next = o.head_due;
      }
    }
    if (next) {
      head_watch_wake.wait_until(lock, *next);
    } else {
      head_watch_wake.wait(lock);
    }
  }
}

namespace {

constexpr unsigned kSpareConnections = 16;

// One request on its way: its head and body, and the answer once there is one.
// Shared with the Respond given to the handler, which may outlive the call.
struct Exchange {
  std::mutex mutex;
  MHD_Connection* connection = nullptr;
  bool admitted = false;  // the head has been looked at
  HttpRequest request;
  std::size_t body_limit = 0;
  std::size_t received = 0;  // bytes of body so far, kept or not
  bool handled = false;      // the handler has the request
  bool suspended = false;    // waiting for the handler's answer
  bool queued = false;       // an answer is on its way; any further body is dropped
  std::optional<HttpResponse> answer;
  std::optional<HttpResponse> too_large;
  std::optional<HttpResponse> after_body;
};

MHD_Result queue(MHD_Connection* connection, HttpResponse response) {
  // The reply holds its bytes until it is sent.
  auto* held = new std::shared_ptr<const std::string>(
      response.kept_body ? std::move(response.kept_body)
                         : std::make_shared<const std::string>(std::move(response.body)));
  const std::string& body = **held;
  MHD_Response* reply = MHD_create_response_from_buffer_with_free_callback_cls(
      body.size(), const_cast<char*>(body.data()),
      [](void* owned) { delete static_cast<std::shared_ptr<const std::string>*>(owned); }, held);
  if (!reply) {
    delete held;
    return MHD_NO;
  }
  MHD_add_response_header(reply, "Content-Type", response.content_type.c_str());
  for (const auto& [name, value] : response.headers) {
    MHD_add_response_header(reply, name.c_str(), value.c_str());
  }
  const MHD_Result result =
      MHD_queue_response(connection, static_cast<unsigned>(response.status), reply);
  MHD_destroy_response(reply);
  return result;
}

MHD_Result collect(void* into, MHD_ValueKind, const char* key, const char* value) {
  auto* values = static_cast<std::map<std::string, std::string>*>(into);
  std::string name = key ? key : "";
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  values->emplace(std::move(name), value ? value : "");
  return MHD_YES;
}

MHD_Result collect_query(void* into, MHD_ValueKind, const char* key, const char* value) {
  static_cast<std::map<std::string, std::string>*>(into)->emplace(key ? key : "",
                                                                  value ? value : "");
  return MHD_YES;
}

HttpResponse too_large(HttpServer::State& state, Exchange& exchange) {
  if (exchange.too_large) return std::move(*exchange.too_large);
  return state.refuse(413, "The request is too large, so nothing was done.");
}

// Before the request line is taken apart: the target as the client sent it.
void* on_target(void* cls, const char* uri, MHD_Connection* connection) {
  auto exchange = std::make_shared<Exchange>();
  exchange->connection = connection;
  exchange->request.target = uri ? uri : "";
  auto* state = static_cast<HttpServer::State*>(cls);
  if (state && state->check_target && !state->check_target(exchange->request.target)) {
    state->cut(connection);
  }
  return new std::shared_ptr<Exchange>(std::move(exchange));
}

// A body of no stated length, or longer than it may be, is refused before it
// is read; room is made for one that may come.
MHD_Result check_length(HttpServer::State& state, Exchange& exchange, MHD_Connection* connection) {
  const auto& headers = exchange.request.headers;
  const bool has_length = headers.count("content-length") > 0;
  const bool chunked =
      exchange.request.header("transfer-encoding").find("chunked") != std::string::npos;
  if (exchange.request.method == "POST" && !has_length && !chunked) {
    // Its body would otherwise be read until the sender gives up.
    exchange.queued = true;
    return queue(connection,
                 state.refuse(411, "The request could not be read, so nothing was done."));
  }
  if (has_length) {
    char* end = nullptr;
    const std::string& text = headers.at("content-length");
    const unsigned long long announced = std::strtoull(text.c_str(), &end, 10);
    if (announced > exchange.body_limit) {
      exchange.queued = true;
      return queue(connection, too_large(state, exchange));
    }
    if (!exchange.after_body) {
      exchange.request.body.reserve(static_cast<std::size_t>(announced) + state.room_after_body);
    }
  }
  return MHD_YES;
}

// The head alone: whether the request may go on is known before its body.
MHD_Result admit(HttpServer::State& state, Exchange& exchange, MHD_Connection* connection,
                 const char* url, const char* method) {
  exchange.admitted = true;
  state.set_busy(connection, true);
  exchange.request.method = method ? method : "";
  exchange.request.path = url ? url : "";
  MHD_get_connection_values(connection, MHD_HEADER_KIND, collect, &exchange.request.headers);
  MHD_get_connection_values(connection, MHD_GET_ARGUMENT_KIND, collect_query,
                            &exchange.request.query);

  Admission admission = state.admit(exchange.request);
  if (admission.closable) state.set_closable(connection);
  if (admission.trusted) state.set_trusted(connection);
  if (admission.refusal) {
    exchange.queued = true;
    return queue(connection, std::move(*admission.refusal));
  }
  exchange.body_limit = admission.body_limit;
  exchange.too_large = std::move(admission.too_large);
  exchange.after_body = std::move(admission.after_body);
  exchange.request.keep = std::move(admission.keep);
  return check_length(state, exchange, connection);
}

// A piece of the body: kept within the limit, dropped once an answer is on
// its way.
MHD_Result take_body(HttpServer::State& state, Exchange& exchange, MHD_Connection* connection,
                     const char* upload_data, size_t* upload_data_size) {
  const std::size_t size = *upload_data_size;
  *upload_data_size = 0;
  if (exchange.queued) return MHD_YES;  // refused: the rest of the body is dropped
  if (exchange.received + size > exchange.body_limit) {
    exchange.queued = true;
    return queue(connection, too_large(state, exchange));
  }
  exchange.received += size;
  if (!exchange.after_body) exchange.request.body.append(upload_data, size);
  return MHD_YES;
}

// The whole body is in: the handler answers now or later.
MHD_Result answer(HttpServer::State& state, std::shared_ptr<Exchange> exchange,
                  MHD_Connection* connection) {
  std::unique_lock lock(exchange->mutex);
  if (!exchange->handled) {
    exchange->handled = true;
    lock.unlock();
    std::weak_ptr<Exchange> weak = exchange;
    state.handle(std::move(exchange->request), [weak](HttpResponse response) {
      auto alive = weak.lock();
      if (!alive) return;
      std::lock_guard guard(alive->mutex);
      if (alive->answer) return;  // one answer only
      alive->answer = std::move(response);
      if (alive->suspended) {
        alive->suspended = false;
        MHD_resume_connection(alive->connection);
      }
    });
    lock.lock();
  }
  if (exchange->answer) {
    exchange->queued = true;
    HttpResponse response = std::move(*exchange->answer);
    lock.unlock();
    return queue(connection, std::move(response));
  }
  // No thread waits: the connection sleeps until the answer wakes it.
  exchange->suspended = true;
  MHD_suspend_connection(connection);
  return MHD_YES;
}

MHD_Result on_request(void* cls, MHD_Connection* connection, const char* url, const char* method,
                      const char*, const char* upload_data, size_t* upload_data_size,
                      void** context) {
  auto& state = *static_cast<HttpServer::State*>(cls);
  if (!*context) *context = on_target(nullptr, url, connection);
  auto exchange = *static_cast<std::shared_ptr<Exchange>*>(*context);
  if (!exchange->admitted) return admit(state, *exchange, connection, url, method);
  if (*upload_data_size > 0) {
    return take_body(state, *exchange, connection, upload_data, upload_data_size);
  }
  if (exchange->queued) return MHD_YES;
  if (exchange->after_body) {
    exchange->queued = true;
    return queue(connection, std::move(*exchange->after_body));
  }
  return answer(state, std::move(exchange), connection);
}

void on_completed(void* cls, MHD_Connection* connection, void** context,
                  MHD_RequestTerminationCode) {
  // Ready for its next request, which has its own time for its head.
  static_cast<HttpServer::State*>(cls)->set_busy(connection, false);
  if (!context || !*context) return;
  delete static_cast<std::shared_ptr<Exchange>*>(*context);
  *context = nullptr;
}

void on_connection(void* cls, MHD_Connection* connection, void**,
                   MHD_ConnectionNotificationCode code) {
  auto& state = *static_cast<HttpServer::State*>(cls);
  if (code == MHD_CONNECTION_NOTIFY_CLOSED) return state.ended(connection);
  const MHD_ConnectionInfo* info =
      MHD_get_connection_info(connection, MHD_CONNECTION_INFO_CONNECTION_FD);
  if (!info) return;
  // Small answers go out at once instead of waiting for more to send.
  const int on = 1;
  ::setsockopt(info->connect_fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  state.started(connection, info->connect_fd);
}

}  // namespace

HttpServer::HttpServer(std::unique_ptr<State> state) : state_(std::move(state)) {}

HttpServer::~HttpServer() {
  if (!state_) return;
  if (state_->head_watch.joinable()) {
    {
      std::lock_guard lock(state_->mutex);
      state_->stopping = true;
    }
    state_->head_watch_wake.notify_all();
    state_->head_watch.join();
  }
  if (state_->daemon) MHD_stop_daemon(state_->daemon);
}

Result<std::unique_ptr<HttpServer>> HttpServer::start(const Options& options, Admit admit,
                                                      Handle handle, Refuse refuse) {
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(options.port);
  if (::inet_pton(AF_INET, options.address.c_str(), &address.sin_addr) != 1) {
    return fail("couldn't listen on " + options.address + ": not an IPv4 address");
  }
  auto state = std::make_unique<State>();
  state->admit = std::move(admit);
  state->handle = std::move(handle);
  state->refuse = std::move(refuse);
  state->room_after_body = options.room_after_body;
  state->max_connections = options.max_connections;
  state->crowd = options.crowd;
  state->head_time = options.head_time;
  state->crowded_head_time = options.crowded_head_time;
  state->check_target = options.check_target;
  const unsigned flags = MHD_USE_INTERNAL_POLLING_THREAD | MHD_USE_EPOLL | MHD_ALLOW_SUSPEND_RESUME;
  State* const cls = state.get();
  state->daemon = MHD_start_daemon(
      flags, 0, nullptr, nullptr, &on_request, cls, MHD_OPTION_SOCK_ADDR, &address,
      MHD_OPTION_CONNECTION_MEMORY_LIMIT, static_cast<size_t>(options.head_limit),
      MHD_OPTION_CONNECTION_TIMEOUT, static_cast<unsigned>(options.idle_seconds),
      // Room past the cap for the new connections that close the oldest idle
      // ones, and for the trusted ones: the server never stops taking new
      // connections, so a trusted client's new one never waits behind others.
      MHD_OPTION_CONNECTION_LIMIT,
      static_cast<unsigned>(options.max_connections + options.crowd + options.trusted_room +
                            kSpareConnections),
      MHD_OPTION_PER_IP_CONNECTION_LIMIT, static_cast<unsigned>(options.per_address),
      MHD_OPTION_URI_LOG_CALLBACK, &on_target, cls, MHD_OPTION_NOTIFY_COMPLETED, &on_completed, cls,
      MHD_OPTION_NOTIFY_CONNECTION, &on_connection, cls, MHD_OPTION_END);
  if (!state->daemon) {
    return fail("couldn't listen on " + options.address +
                (options.port ? ":" + std::to_string(options.port) : std::string()));
  }
  if (options.head_time.count() > 0) {
    state->head_watch = std::thread([cls] { cls->watch_heads(); });
  }
  const MHD_DaemonInfo* bound = MHD_get_daemon_info(state->daemon, MHD_DAEMON_INFO_BIND_PORT);
  std::unique_ptr<HttpServer> server(new HttpServer(std::move(state)));
  server->port_ = bound ? bound->port : options.port;
  return server;
}

}  // namespace ovl::net
