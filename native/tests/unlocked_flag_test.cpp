/*
 * Checks that locking the app runs its listeners even when one of them fails or the flag is
 * poisoned, and that the error still reaches the caller.
 */
#include "store/unlocked_flag.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace ovl {
namespace {

TEST(UnlockedFlag, LockingTellsEveryListenerAndAnswersTheFirstFailure) {
  UnlockedFlag flag;
  ASSERT_TRUE(flag.set(true));
  int heard = 0;
  flag.when_locked([&] { return ++heard, Result<void>(); });
  flag.when_locked([&] { return ++heard, Result<void>(fail("the link would not close")); });
  EXPECT_EQ(flag.lock_app().error(), "the link would not close");
  EXPECT_EQ(heard, 2);
  EXPECT_FALSE(*flag.get());
}

TEST(UnlockedFlag, AFailedFlagStillClosesWhatListens) {
  UnlockedFlag flag;
  // The exception leaves the block while held is alive, which poisons the flag; swallowing it lets
  // the test go on to lock.
  try {
    auto held = flag.hold();
    throw std::runtime_error("a command failed inside");
  } catch (const std::runtime_error&) {
  }
  bool closed = false;
  flag.when_locked([&] { return closed = true, Result<void>(); });
  EXPECT_EQ(flag.lock_app().error(), "poisoned lock: another task failed inside");
  EXPECT_TRUE(closed);
}

}  // namespace
}  // namespace ovl
