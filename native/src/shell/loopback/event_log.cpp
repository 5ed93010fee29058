#include "shell/loopback/event_log.h"

#include <vector>

namespace ovl::shell {

EventLog::EventLog() : timer_([this] { expire_waiters(); }) {}

EventLog::~EventLog() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  timer_.join();
}

Json EventLog::reply_after(uint64_t after) const {
  Json list = Json::array();
  for (const auto& [seq, e] : events_) {
    if (seq > after) list.push_back(e);
  }
  return Json{{"next", last_}, {"events", list}};
}

void EventLog::push(const std::string& event, const Json& payload) {
  std::vector<std::pair<Answer, Json>> ready;
  {
    std::lock_guard lock(mutex_);
    events_.push_back({++last_, Json{{"event", event}, {"payload", payload}}});
    if (events_.size() > kEventsKept) events_.pop_front();
    for (auto& waiter : waiters_)
      ready.emplace_back(std::move(waiter.answer), reply_after(waiter.after));
    waiters_.clear();
  }
  changed_.notify_all();
  // Answered outside the lock: an answer may send at once.
  for (auto& [answer, reply] : ready) answer(reply);
}

void EventLog::poll(uint64_t after, Answer answer) {
  std::unique_lock lock(mutex_);
  if (last_ > after || closing_) {
    Json reply = reply_after(after);
    lock.unlock();
    answer(reply);
    return;
  }
  waiters_.push_back({after, std::chrono::steady_clock::now() + kPollWait, std::move(answer)});
  changed_.notify_all();
}

// One thread ends the waits that are over.
void EventLog::expire_waiters() {
  std::unique_lock lock(mutex_);
  while (!closing_) {
    if (waiters_.empty()) {
      changed_.wait(lock);
      continue;
    }
    auto first = waiters_.front().deadline;
    for (const auto& waiter : waiters_) first = std::min(first, waiter.deadline);
    if (changed_.wait_until(lock, first) != std::cv_status::timeout) continue;
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::pair<Answer, Json>> over;
    for (auto it = waiters_.begin(); it != waiters_.end();) {
      if (it->deadline <= now) {
        over.emplace_back(std::move(it->answer), reply_after(it->after));
        it = waiters_.erase(it);
      } else {
        ++it;
      }
    }
    lock.unlock();
    for (auto& [answer, reply] : over) answer(reply);
    lock.lock();
  }
  // Closing: everyone still waiting is answered with what there is.
  std::vector<std::pair<Answer, Json>> left;
  for (auto& waiter : waiters_)
    left.emplace_back(std::move(waiter.answer), reply_after(waiter.after));
  waiters_.clear();
  lock.unlock();
  for (auto& [answer, reply] : left) answer(reply);
}

}  // namespace ovl::shell
