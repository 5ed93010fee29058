// The lock flag: whether the records are unlocked in this run. False at every
// start and held in memory only. Parts that must stop when the app locks (the
// phone link) ask to hear of it, so the lock itself knows none of them.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "base/poison_lock.h"
#include "base/result.h"

namespace ovl {

class UnlockedFlag {
 public:
  using Guard = PoisonLock<bool>::Guard;
  using Listener = std::function<Result<void>()>;

  // The flag held, for a command that must read and set it in one step.
  Result<Guard> hold() { return value_.lock(); }
  Result<bool> get();
  Result<void> set(bool unlocked);

  // Clears the flag and tells every listener, also when the flag's own lock has
  // failed: a phone left paired could keep sending records into a locked app.
  // The first failure is the answer.
  Result<void> lock_app();

  void when_locked(Listener listener);

 private:
  PoisonLock<bool> value_{false};
  std::mutex listeners_mutex_;
  std::vector<Listener> listeners_;
};

}  // namespace ovl
