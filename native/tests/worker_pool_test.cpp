/*
 * Pins down how a pool with one worker orders its tasks and shuts down: tasks run one by one in
 * the order spawned, and finishing waits for those already queued. The first test's tasks write
 * plain variables, so its checks wait until the pool's scope has ended.
 */
#include "base/worker_pool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace ovl::shell {
namespace {

TEST(WorkerPool, WithOneWorkerRunsTasksOneAtATimeInOrderOffTheCallersThread) {
  std::vector<int> order;
  std::atomic<int> running = 0;
  bool overlapped = false;
  bool on_caller = false;
  const auto caller = std::this_thread::get_id();
  {
    WorkerPool worker(1);
    for (int i = 0; i < 20; ++i) {
      worker.spawn([&, i] {
        if (++running > 1) overlapped = true;
        on_caller = on_caller || std::this_thread::get_id() == caller;
        // Pausing in tasks 0, 5, 10 and 15 gives a later task the chance to overtake or overlap,
        // if the pool allowed it.
        if (i % 5 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(2));
        order.push_back(i);
        --running;
      });
    }
  }  // finishing runs everything posted
  ASSERT_EQ(order.size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(order[i], i);
  EXPECT_FALSE(overlapped);
  EXPECT_FALSE(on_caller);
}

TEST(WorkerPool, FinishingLetsQueuedTasksEndAndRefusesLaterOnes) {
  WorkerPool worker(1);
  std::atomic<bool> slow_done = false;
  std::atomic<bool> late_ran = false;
  std::atomic<bool> queued_ran = false;
  worker.spawn([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    slow_done = true;
  });
  worker.spawn([&] { queued_ran = true; });
  worker.finish();
  EXPECT_TRUE(slow_done);
  EXPECT_TRUE(queued_ran);
  worker.spawn([&] { late_ran = true; });
  // Finishing twice is allowed, and late_ran is read only after it.
  worker.finish();
  EXPECT_FALSE(late_ran);
}

}  // namespace
}  // namespace ovl::shell
