/*
 * Runs queued tasks on threads started on demand, with the queue, the idle count and the stop flag
 * all guarded by one mutex.
 */
#include "base/worker_pool.h"

namespace ovl {

WorkerPool::~WorkerPool() {
  finish();
}

void WorkerPool::finish() {
  std::vector<std::thread> workers;
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
    // Taken out so that joining happens without the mutex, which workers need to drain the queue;
    // a repeated call finds no threads left to join.
    workers.swap(workers_);
  }
  wake_.notify_all();
  for (auto& worker : workers) {
    // A task that ends the program finishes on its own thread.
    if (worker.get_id() == std::this_thread::get_id()) {
      worker.detach();
    } else {
      worker.join();
    }
  }
}

void WorkerPool::spawn(std::function<void()> task) {
  std::lock_guard lock(mutex_);
  if (stopping_) return;
  queue_.push_back(std::move(task));
  if (idle_ == 0 && workers_.size() < max_workers_) {
    workers_.emplace_back([this] { work(); });
  } else {
    wake_.notify_one();
  }
}

void WorkerPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    --idle_;
    if (queue_.empty()) return;  // stopping, nothing left
    auto task = std::move(queue_.front());
    queue_.pop_front();
    // Released while the task runs, so other workers can take tasks and the task itself may call
    // spawn().
    lock.unlock();
    task();
    lock.lock();
  }
}

}  // namespace ovl
