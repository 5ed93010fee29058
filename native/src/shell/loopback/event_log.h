// The events the page's long polls collect in the loopback shell, numbered
// from 1; the newest thousand are kept. A poll waits without holding a thread:
// it is answered when an event arrives or when its wait is over.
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

namespace ovl::shell {

class EventLog {
 public:
  static constexpr auto kPollWait = std::chrono::seconds(25);
  static constexpr size_t kEventsKept = 1000;
  // {"next":M,"events":[...]}
  using Answer = std::function<void(const Json& reply)>;

  EventLog();
  ~EventLog();
  EventLog(const EventLog&) = delete;
  EventLog& operator=(const EventLog&) = delete;

  void push(const std::string& event, const Json& payload);
  // Answers with every event numbered above `after`, at once when there is one,
  // else when one arrives or the wait is over.
  void poll(uint64_t after, Answer answer);

 private:
  struct Waiter {
    uint64_t after;
    std::chrono::steady_clock::time_point deadline;
    Answer answer;
  };
  Json reply_after(uint64_t after) const;  // with mutex_ held
  void expire_waiters();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::pair<uint64_t, Json>> events_;
  std::list<Waiter> waiters_;
  uint64_t last_ = 0;
  bool closing_ = false;
  std::thread timer_;
};

}  // namespace ovl::shell
