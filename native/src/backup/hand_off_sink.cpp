/*
 * Copies each piece into a bounded queue, from which one worker thread writes to the next stage in
 * order. write blocks while the queue is full, and the worker gives emptied strings back for
 * reuse. The first failure is kept and returned by finish and by later writes that carry bytes,
 * while the worker waits on until the destructor closes it.
 */
#include "backup/hand_off_sink.h"

#include <exception>

namespace ovl::backup {

// Starting the thread here relies on thread_ being declared last: the members work() uses are
// built by then.
HandOffSink::HandOffSink(ByteSink& next, std::size_t waiting)
    : next_(next), waiting_(waiting), thread_([this] { work(); }) {}

HandOffSink::~HandOffSink() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
    queue_.clear();
  }
  changed_.notify_all();
  thread_.join();
}

Result<void> HandOffSink::write(std::string_view bytes) {
  if (bytes.empty()) return {};
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return queue_.size() < waiting_ || failure_; });
  if (failure_) return fail(*failure_);
  std::string piece;
  if (!spare_.empty()) {
    piece = std::move(spare_.back());
    spare_.pop_back();
  }
  piece.assign(bytes);
  queue_.push_back(std::move(piece));
  changed_.notify_all();
  return {};
}

Result<void> HandOffSink::finish() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough, since the piece being written has already left it.
  changed_.wait(lock, [this] { return (queue_.empty() && !busy_) || failure_; });
  if (failure_) return fail(*failure_);
  return {};
}

// The next stage's thread.
void HandOffSink::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return closing_ || !queue_.empty(); });
    if (closing_) return;
    std::string piece = std::move(queue_.front());
    queue_.pop_front();
    busy_ = true;
    lock.unlock();
    Result<void> passed;
    try {
      passed = next_.write(piece);
    } catch (const std::exception& e) {
      passed = fail(e.what());
    }
    lock.lock();
    busy_ = false;
    if (!passed && !failure_) failure_ = passed.error();
    piece.clear();
    spare_.push_back(std::move(piece));
    changed_.notify_all();
    if (failure_) {
      // Nothing more is passed on; the writer hears of the failure.
      queue_.clear();
    }
  }
}

}  // namespace ovl::backup
