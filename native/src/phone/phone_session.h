// One open phone link: its server on the computer's home-network address, its
// key, and the one thread that turns the phone's recordings into words, in
// the order they came.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "base/json.h"
#include "base/result.h"
#include "base/worker_pool.h"
#include "net/http_server.h"

namespace ovl::phone {

inline constexpr std::size_t kMaxTextBytes = 41'943'040;
inline constexpr std::size_t kMaxRecordingBytes = 41'943'040;
inline constexpr std::size_t kMinRecordingBytes = 100;
inline constexpr auto kIdleClose = std::chrono::minutes(30);
// A neighbour without the key must not hold the link: a request head comes
// whole within this time, and no address holds more than a share of the
// connections.
inline constexpr auto kHeadTime = std::chrono::seconds(10);
inline constexpr unsigned kMaxConnections = 32;
inline constexpr unsigned kMaxConnectionsPerAddress = 8;
// Recordings held at once (being sent, waiting, or being turned into words);
// one more is read past without being kept, and refused.
inline constexpr int kRecordingsHeld = 3;
inline constexpr const char* kStillReading =
    "Ovalune is still reading the last recording. Wait a minute, then send this one again.";
// The page has not taken in what came before: nothing more is held for it.
inline constexpr const char* kProgramFull =
    "Ovalune on the computer is full: it has not taken in what you sent before. Check that "
    "Ovalune is open on the computer, then send this again.";

// What arrived: {"kind", "text", "seconds", "error"} in this order.
Json phone_item(const std::string& kind, std::string text, double seconds,
                const std::string& error);

struct LinkTiming {
  std::chrono::milliseconds idle = kIdleClose;
  std::chrono::milliseconds head = kHeadTime;
};

// How the link reaches the page. `send` is for what the phone was already told
// had arrived (a recording's words) and always goes; `offer` is for a text,
// which goes only while the page's waiting events have room (false: the phone
// is told to send it again); `has_room` is asked before a body is read.
struct PageEvents {
  std::function<void(const std::string& event, const Json& payload)> send;
  std::function<bool(const std::string& event, const Json& payload)> offer;
  std::function<bool()> has_room;
};

class PhoneSession {
 public:
  // The recording's words with the seconds they took, or the reader's message.
  struct Heard {
    std::string text;
    double seconds = 0;
    std::string error;
  };
  using Transcribe = std::function<Heard(const std::string& wav)>;

  // Listens on `address` alone, at a port the system chooses. `on_idle` runs
  // with the link's key (on the link's own watch thread) once no request has
  // come for `idle`.
  using OnIdle = std::function<void(const std::string& token)>;
  static Result<std::unique_ptr<PhoneSession>> open(const std::string& address, PageEvents page,
                                                    Transcribe transcribe, OnIdle on_idle,
                                                    LinkTiming timing = {});
  // Stops listening at once; a recording already being turned into words is
  // finished and its item still sent. May block that long: the caller retires
  // a link on a thread of its own.
  ~PhoneSession();

  // From its return on, every request is refused and nothing more is queued
  // or sent to the page, but for the recordings it had already taken.
  void close();

  const std::string& token() const { return token_; }
  uint16_t port() const { return server_ ? server_->port() : 0; }

 private:
  PhoneSession() = default;
  net::Admission admit(const net::HttpRequest& head);
  void handle(net::HttpRequest request, net::HttpServer::Respond respond);
  void watch_idle(std::chrono::milliseconds idle, OnIdle on_idle);
  // A place for one more recording, or none while kRecordingsHeld are held.
  std::shared_ptr<void> hold_recording();
  // With mutex_ held: the phone's answer when the page's events are full; the
  // page hears of it once until a text goes again.
  net::HttpResponse full();

  std::string token_;
  PageEvents page_;
  Transcribe transcribe_;
  std::mutex mutex_;  // closed_, held_ and told_full_; taken while an item is queued or sent
  bool closed_ = false;
  int held_ = 0;
  bool told_full_ = false;
  WorkerPool recordings_{1};
  std::unique_ptr<net::HttpServer> server_;
  std::mutex idle_mutex_;
  std::condition_variable idle_wake_;
  std::chrono::steady_clock::time_point last_request_;
  bool closing_ = false;
  std::thread idle_watch_;
};

// Hands a link over to a thread of its own to be closed, so that nobody waits
// for a recording it is still turning into words.
void retire(std::unique_ptr<PhoneSession> session);

}  // namespace ovl::phone
