#include "net/http_server.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace ovl::net {
namespace {

// A client's connection, closed when it goes.
class Client {
 public:
  explicit Client(uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    ::inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~Client() { ::close(fd_); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  bool connected() const { return connected_; }
  // Sends a request and answers the response's status line ("" when the
  // connection was closed instead).
  std::string ask(const std::string& key) {
    const std::string request =
        "GET / HTTP/1.1\r\nHost: x\r\n" + (key.empty() ? "" : "X-Key: " + key + "\r\n") + "\r\n";
    if (::send(fd_, request.data(), request.size(), MSG_NOSIGNAL) !=
        static_cast<ssize_t>(request.size())) {
      return "";
    }
    std::string got;
    char buffer[512];
    while (got.find("\r\n\r\nok") == std::string::npos) {
      const ssize_t n = ::recv(fd_, buffer, sizeof buffer, 0);
      if (n <= 0) return "";
      got.append(buffer, static_cast<std::size_t>(n));
    }
    return got.substr(0, got.find("\r\n"));
  }
  // Whether the server closed it, waiting up to `ms` for that.
  bool closed_within(int ms) {
    pollfd p{fd_, POLLIN, 0};
    if (::poll(&p, 1, ms) <= 0) return false;
    char byte;
    return ::recv(fd_, &byte, 1, MSG_DONTWAIT) <= 0;
  }

 private:
  int fd_;
  bool connected_ = false;
};

// A connection that has carried the key is the client's own: however many
// connections without it come, it is never closed to make room, and a new
// keyed connection is still taken in.
TEST(HttpServer, ATrustedConnectionNeverGivesWayToOthers) {
  HttpServer::Options options;
  options.max_connections = 4;
  options.crowd = 2;
  options.trusted_room = 4;
  options.head_time = std::chrono::seconds(30);
  auto server = HttpServer::start(
      options,
      [](const HttpRequest& head) {
        Admission admission;
        admission.trusted = head.header("x-key") == "k";
        return admission;
      },
      [](HttpRequest, HttpServer::Respond respond) {
        HttpResponse response;
        response.body = "ok";
        respond(std::move(response));
      },
      [](int status, const std::string& reason) {
        HttpResponse response;
        response.status = status;
        response.body = reason;
        return response;
      });
  ASSERT_TRUE(server) << server.error();
  const uint16_t port = (*server)->port();

  Client page(port);
  ASSERT_EQ(page.ask("k"), "HTTP/1.1 200 OK");
  // Ten idle connections without the key: past the cap and the crowd, the
  // oldest of them go.
  std::vector<std::unique_ptr<Client>> others;
  for (int i = 0; i < 10; ++i) others.push_back(std::make_unique<Client>(port));
  EXPECT_TRUE(others.front()->closed_within(10000));
  EXPECT_FALSE(others.back()->closed_within(100));
  EXPECT_EQ(page.ask("k"), "HTTP/1.1 200 OK");
  Client another_page(port);
  EXPECT_EQ(another_page.ask("k"), "HTTP/1.1 200 OK");
  EXPECT_EQ(page.ask("k"), "HTTP/1.1 200 OK");
}

}  // namespace
}  // namespace ovl::net
