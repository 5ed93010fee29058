/*
 * Keeps a flag behind a lock; lock_app clears it first and then tells the listeners.
 */
#include "store/unlocked_flag.h"

namespace ovl {

Result<bool> UnlockedFlag::get() {
  auto flag = OVL_TRY(value_.lock());
  return *flag;
}

Result<void> UnlockedFlag::set(bool unlocked) {
  auto flag = OVL_TRY(value_.lock());
  *flag = unlocked;
  return {};
}

Result<void> UnlockedFlag::lock_app() {
  Result<void> answer = set(false);
  std::vector<Listener> listeners;
  {
    std::lock_guard lock(listeners_mutex_);
    // Copied so that listeners run without the mutex held and may call when_locked themselves.
    listeners = listeners_;
  }
  for (const auto& listener : listeners) {
    auto heard = listener();
    // The first failure is kept, and later listeners are still called.
    if (answer && !heard) answer = std::move(heard);
  }
  return answer;
}

void UnlockedFlag::when_locked(Listener listener) {
  std::lock_guard lock(listeners_mutex_);
  listeners_.push_back(std::move(listener));
}

}  // namespace ovl
