/*
 * Keeps events as numbered JSON text and answers long polls from them. add numbers an event,
 * answers the polls that wait and then trims what was sent; a poll behind the last number is
 * answered at once, and another waits for add, its deadline or the destructor. The threads share
 * this state under mutex_, but answers are called after it is released, so one may call back into
 * the log.
 */
#include "shell/loopback/event_log.h"

#include <vector>

namespace ovl::shell {

// timer_ is declared last, so the members its thread uses are built before it starts.
EventLog::EventLog(size_t sent_bytes_kept, size_t unsent_bytes_room)
    : sent_bytes_kept_(sent_bytes_kept),
      unsent_(unsent_bytes_room),
      timer_([this] { expire_waiters(); }) {}

// closing_ changes under the lock so that the timer thread cannot miss it between its test and its
// wait. The join lets that thread answer the polls left before the members go.
EventLog::~EventLog() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  timer_.join();
}

namespace {

// Invalid UTF-8 is replaced rather than making dump throw.
std::string json_text(const Json& value) {
  return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

size_t size_of(const std::string& name, const std::string& payload) {
  return name.size() + payload.size();
}

}  // namespace

std::string EventLog::reply_after(uint64_t after) {
  static constexpr std::string_view kEvent = "{\"event\":", kPayload = ",\"payload\":";
  std::string head = "{\"next\":" + std::to_string(last_) + ",\"events\":[";
  // The 2 is for the closing "]}", and the 2 for each event is for its '}' and comma, so the reply
  // is allocated once even with large payloads.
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
  for (auto& e : events_) {
    // An event leaves the unsent count only the first time, though a later poll with a lower
    // `after` may get it again.
    if (e.sent || e.seq <= after) continue;
    e.sent = true;
    unsent_.remove(size_of(e.name, e.payload));
  }
  return reply;
}

// Past the budget or the count, the oldest events already sent go; events no
// poll has had yet stay.
void EventLog::drop_sent() {
  // bytes_ counts unsent events too, so they can push sent ones out: with a budget of 64 MB, 60
  // unsent and 10 sent, the oldest sent go until the total is 64 or less.
  for (auto it = events_.begin();
       (bytes_ > sent_bytes_kept_ || events_.size() > kEventsKept) && it != events_.end();) {
    if (!it->sent) {
      ++it;
      continue;
    }
    bytes_ -= size_of(it->name, it->payload);
    it = events_.erase(it);
  }
}

void EventLog::push(const std::string& event, const Json& payload) {
  add(event, payload, false);
}

bool EventLog::offer(const std::string& event, const Json& payload) {
  return add(event, payload, true);
}

bool EventLog::has_room() {
  std::lock_guard lock(mutex_);
  return unsent_.fits(0);
}

bool EventLog::add(const std::string& event, const Json& payload, bool refusable) {
  Written written{0, json_text(Json(event)), json_text(payload)};
  const size_t size = size_of(written.name, written.payload);
  std::vector<std::pair<Answer, std::string>> ready;
  {
    std::lock_guard lock(mutex_);
    if (refusable && !unsent_.fits(size)) return false;
    unsent_.add(size);
    written.seq = ++last_;
    bytes_ += size;
    events_.push_back(std::move(written));
    for (auto& waiter : waiters_)
      ready.emplace_back(std::move(waiter.answer), reply_after(waiter.after));
    waiters_.clear();
    drop_sent();
  }
  changed_.notify_all();
  // Answered outside the lock: an answer may send at once.
  for (auto& [answer, reply] : ready) answer(std::move(reply));
  return true;
}

void EventLog::poll(uint64_t after, Answer answer) {
  std::unique_lock lock(mutex_);
  // Once closing, the timer thread may be gone and would never end a new wait, so the poll is
  // answered now.
  if (last_ > after || closing_) {
    std::string reply = reply_after(after);
    drop_sent();
    lock.unlock();
    answer(std::move(reply));
    return;
  }
  waiters_.push_back({after, std::chrono::steady_clock::now() + kPollWait, std::move(answer)});
  // The timer thread may be asleep with no deadline at all, and must take this one into account.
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
    // A wake before the deadline means the waiters may have changed, so the earliest deadline is
    // worked out again.
    if (changed_.wait_until(lock, first) != std::cv_status::timeout) continue;
    const auto now = std::chrono::steady_clock::now();
    std::vector<std::pair<Answer, std::string>> over;
    for (auto it = waiters_.begin(); it != waiters_.end();) {
      if (it->deadline <= now) {
        // An event would have answered this poll already, so the reply is empty: with last_ at 7
        // and `after` 7 it is {"next":7,"events":[]}.
        over.emplace_back(std::move(it->answer), reply_after(it->after));
        it = waiters_.erase(it);
      } else {
        ++it;
      }
    }
    drop_sent();
    lock.unlock();
    for (auto& [answer, reply] : over) answer(std::move(reply));
    // A notice sent while unlocked is not lost, as the loop tests closing_ and the waiters again
    // under the lock.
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
