/*
 * Checks when PoisonLock marks itself: a holder left by an exception makes later lock() calls
 * return an error, while a normal release does not.
 */
#include "base/poison_lock.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ovl {
namespace {

TEST(PoisonLock, AHolderThatFailsLeavesTheLockMarked) {
  PoisonLock<int> lock(1);
  {
    auto guard = lock.lock();
    ASSERT_TRUE(guard);
    **guard = 2;
  }
  EXPECT_THROW(
      {
        auto guard = lock.lock();
        **guard = 3;
        throw std::runtime_error("disk on fire");
      },
      std::runtime_error);
  auto again = lock.lock();
  ASSERT_FALSE(again);
  EXPECT_EQ(again.error(), "poisoned lock: another task failed inside");
}

TEST(PoisonLock, AnExceptionAlreadyUnderWayDoesNotMarkANewHolder) {
  PoisonLock<int> lock(0);
  struct LocksWhileUnwinding {
    PoisonLock<int>& lock;
    ~LocksWhileUnwinding() {
      // An exception is in flight here, but it began before the lock was taken; a guard asking
      // only whether one is in flight would mark the lock wrongly.
      auto guard = lock.lock();  // taken and released during unwinding
    }
  };
  try {
    LocksWhileUnwinding probe{lock};
    throw std::runtime_error("elsewhere");
  } catch (const std::exception&) {
  }
  EXPECT_TRUE(lock.lock());
}

}  // namespace
}  // namespace ovl
