// Threads that run tasks away from the event-loop thread. The pool grows when
// every worker is busy (a task may wait on the network or a program for a long
// time), up to a cap, and queues beyond it; with a cap of one it runs its tasks
// one at a time, in the order they came.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace ovl {

class WorkerPool {
 public:
  explicit WorkerPool(size_t max_workers = 64) : max_workers_(max_workers) {}
  // Finishes what was queued.
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  void spawn(std::function<void()> task);
  // Waits until every task queued so far has run; later tasks are refused, so
  // that nothing is cut off half-way when the program ends.
  void finish();

 private:
  void work();

  const size_t max_workers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::thread> workers_;
  size_t idle_ = 0;
  bool stopping_ = false;
};

}  // namespace ovl
