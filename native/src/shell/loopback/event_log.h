// The events the page's long polls collect in the loopback shell, numbered
// from 1. Of those a poll has already been sent, the newest thousand within a
// byte budget are kept (for a late poll, such as a reloaded page or one whose
// answer was lost); those no poll has had yet are never dropped, and an event
// that may be refused finds room only within UnsentEvents. A poll waits
// without holding a thread: it is answered when an event arrives or when its
// wait is over.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>

#include "shell/shell.h"
#include "shell/unsent_events.h"

namespace ovl::shell {

class EventLog {
 public:
  static constexpr auto kPollWait = std::chrono::seconds(25);
  static constexpr size_t kEventsKept = 1000;
  static constexpr size_t kSentBytesKept = 64 << 20;
  // The JSON text {"next":M,"events":[{"event":NAME,"payload":VALUE},...]}.
  using Answer = std::function<void(std::string reply)>;

  explicit EventLog(size_t sent_bytes_kept = kSentBytesKept,
                    size_t unsent_bytes_room = UnsentEvents::kBytes);
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  // Kept until a poll has had it, whatever the room.
  void push(const std::string& event, const Json& payload);
  // Kept only while the events no poll has had yet leave room; false, and
  // nothing kept, when they do not.
  bool offer(const std::string& event, const Json& payload);
  bool has_room();
  // Answers with every event numbered above `after`, at once when there is one,
  // else when one arrives or the wait is over.
  void poll(uint64_t after, Answer answer);

 private:
  struct Waiter {
    uint64_t after;
    std::chrono::steady_clock::time_point deadline;
    Answer answer;
  };
  // An event as JSON text, written once when it is pushed: a payload may be
  // tens of megabytes (a text from the phone), and copies of it are slow.
  struct Written {
    uint64_t seq;
    std::string name;     // the event's name as a JSON string
    std::string payload;  // the payload's JSON text
    bool sent = false;    // a poll has been answered with it
  };
  bool add(const std::string& event, const Json& payload, bool refusable);
  // With mutex_ held; what it answers with counts as sent.
  std::string reply_after(uint64_t after);
  // With mutex_ held, once every poll due has its answer.
  void drop_sent();
  void expire_waiters();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Written> events_;
  const size_t sent_bytes_kept_;
  size_t bytes_ = 0;  // of the events kept
  UnsentEvents unsent_;
  std::list<Waiter> waiters_;
  uint64_t last_ = 0;
  bool closing_ = false;
  std::thread timer_;
};

}  // namespace ovl::shell
