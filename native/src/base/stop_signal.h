// The program's end, as long commands see it. When the event loop is over the
// application raises the signal and waits a while for every command that
// holds it off: such a command checks raised() between its pieces, stops
// early and cleans up its temporary files as its guards go.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>

namespace ovl {

class StopSignal {
 public:
  // While it lives, the program's end waits for its command.
  class Hold {
   public:
    explicit Hold(StopSignal& signal) : signal_(&signal) {}
    Hold(Hold&& other) noexcept : signal_(std::exchange(other.signal_, nullptr)) {}
    Hold& operator=(Hold&&) = delete;
    ~Hold();

   private:
    StopSignal* signal_;
  };

  // Nothing once the signal is raised: a command that starts then must not run.
  std::optional<Hold> hold();
  bool raised() const;
  // Raises the signal and waits until every hold has gone, or the time is
  // over (a command stuck on a drive that stopped answering must not keep
  // the program from ending). Answers whether every hold went.
  bool raise_and_wait(std::chrono::milliseconds longest);

 private:
  void release();

  mutable std::mutex mutex_;
  std::condition_variable released_;
  int holds_ = 0;
  bool raised_ = false;
};

}  // namespace ovl
