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

namespace {

std::string json_text(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string EventLog::reply_after(uint64_t after) const {
  static constexpr std::string_view kEvent = "{\"event\":", kPayload = ",\"payload\":";
  std::string head = "{\"next\":" + std::to_string(last_) + ",\"events\":[";
  std::size_t size = head.size() + 2;
  for (const auto& e : events_) {
    if (e.seq > after)
      size += kEvent.size() + e.name.size() + kPayload.size() + e.payload.size() + 2;
  }
  std::string reply;
  reply.reserve(size);
  reply += head;
  bool first = true;
  for (const auto& e : events_) {
    if (e.seq <= after) continue;
    if (!first) reply += ',';
    first = false;
    reply.append(kEvent).append(e.name).append(kPayload).append(e.payload) += '}';
  }
  reply += "]}";
  return reply;
}

void EventLog::push(const std::string& event, const Json& payload) {
  Written written{0, json_text(Json(event)), json_text(payload)};
  std::vector<std::pair<Answer, std::string>> ready;
  {
    std::lock_guard lock(mutex_);
    written.seq = ++last_;
    events_.push_back(std::move(written));
    if (events_.size() > kEventsKept) events_.pop_front();
    for (auto& waiter : waiters_)
      ready.emplace_back(std::move(waiter.answer), reply_after(waiter.after));
    waiters_.clear();
  }
  changed_.notify_all();
  // Answered outside the lock: an answer may send at once.
  for (auto& [answer, reply] : ready) answer(std::move(reply));
}

void EventLog::poll(uint64_t after, Answer answer) {
  std::unique_lock lock(mutex_);
  if (last_ > after || closing_) {
    std::string reply = reply_after(after);
    lock.unlock();
    answer(std::move(reply));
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
    std::vector<std::pair<Answer, std::string>> over;
    for (auto it = waiters_.begin(); it != waiters_.end();) {
      if (it->deadline <= now) {
        over.emplace_back(std::move(it->answer), reply_after(it->after));
        it = waiters_.erase(it);
      } else {
        ++it;
      }
    }
    lock.unlock();
    for (auto& [answer, reply] : over) answer(std::move(reply));
    lock.lock();
  }
  // Closing: everyone still waiting is answered with what there is.
  std::vector<std::pair<Answer, std::string>> left;
  for (auto& waiter : waiters_)
    left.emplace_back(std::move(waiter.answer), reply_after(waiter.after));
  waiters_.clear();
  lock.unlock();
  for (auto& [answer, reply] : left) answer(std::move(reply));
}

}  // namespace ovl::shell
