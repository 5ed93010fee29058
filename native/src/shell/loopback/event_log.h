// The events the page's long polls collect in the loopback shell, numbered
// from 1; the newest thousand are kept.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>

#include "shell/shell.h"

namespace ovl::shell {

class EventLog {
 public:
  static constexpr auto kPollWait = std::chrono::seconds(25);
  static constexpr size_t kEventsKept = 1000;

  void push(const std::string& event, const Json& payload) {
    {
      std::lock_guard lock(mutex_);
      events_.push_back({++last_, Json{{"event", event}, {"payload", payload}}});
      if (events_.size() > kEventsKept) events_.pop_front();
    }
    arrived_.notify_all();
  }

  // Every event numbered above `after`, once there is one or the wait is over.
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

}  // namespace ovl::shell
