// A mutex around a value that stays marked as failed when a holder leaves by an
// exception, so later users learn that the value may be half-changed.
#pragma once

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

#include "base/result.h"

namespace ovl {

inline constexpr const char* kPoisonedLock = "poisoned lock: another task failed inside";

template <typename T>
class PoisonLock {
 public:
  class Guard {
   public:
    Guard(Guard&& other) noexcept
        : owner_(std::exchange(other.owner_, nullptr)), uncaught_(other.uncaught_) {}
    Guard& operator=(Guard&&) = delete;
    ~Guard() { release(); }

    T& operator*() { return owner_->value_; }
    T* operator->() { return &owner_->value_; }

    // Lets go early; the same rule for marking applies.
    void release() {
      if (!owner_) return;
      if (std::uncaught_exceptions() > uncaught_) owner_->poisoned_ = true;
      owner_->mutex_.unlock();
      owner_ = nullptr;
    }

   private:
    friend class PoisonLock;
    explicit Guard(PoisonLock* owner) : owner_(owner), uncaught_(std::uncaught_exceptions()) {}
    PoisonLock* owner_;
    int uncaught_;
  };

  template <typename... Args>
  explicit PoisonLock(Args&&... args) : value_(std::forward<Args>(args)...) {}
  PoisonLock(const PoisonLock&) = delete;
  PoisonLock& operator=(const PoisonLock&) = delete;

  Result<Guard> lock() {
    mutex_.lock();
    if (poisoned_) {
      mutex_.unlock();
      return fail(kPoisonedLock);
    }
    return Guard(this);
  }

  bool poisoned() const { return poisoned_; }

 private:
  std::mutex mutex_;
  std::atomic<bool> poisoned_ = false;
  T value_;
};

}  // namespace ovl
