/*
 * Counts live holds under a mutex and lets the raising thread sleep until that count reaches zero
 * or its time is up.
 */
#include "base/stop_signal.h"

namespace ovl {

StopSignal::Hold::~Hold() {
  if (signal_) signal_->release();
}

std::optional<StopSignal::Hold> StopSignal::hold() {
  std::lock_guard lock(mutex_);
  if (raised_) return std::nullopt;
  ++holds_;
  return Hold(*this);
}

bool StopSignal::raised() const {
  std::lock_guard lock(mutex_);
  return raised_;
}

bool StopSignal::raise_and_wait(std::chrono::milliseconds longest) {
  std::unique_lock lock(mutex_);
  // Set under the mutex hold() takes, so from here the count can only fall.
  raised_ = true;
  return released_.wait_for(lock, longest, [this] { return holds_ == 0; });
}

void StopSignal::release() {
  {
    std::lock_guard lock(mutex_);
    --holds_;
  }
  released_.notify_all();
}

}  // namespace ovl
