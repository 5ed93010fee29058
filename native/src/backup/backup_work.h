// One long backup command's run: it holds off the program's end while it
// works, stops at the next piece once the program is ending, and tells how
// far it is (at its first and last piece, and at most a few times a second
// between).
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>

#include "base/result.h"
#include "base/stop_signal.h"

namespace ovl::backup {

class BackupWork {
 public:
  using Progress = std::function<void(uint64_t done, uint64_t total)>;

  // Fails when the program is ending already.
  static Result<BackupWork> start(StopSignal& stop, Progress tell);

  // The measure the pieces add up to (bytes, as a rule).
  void set_total(uint64_t total) { total_ = total; }
  // After each piece: fails once the program is ending; tells the page now
  // and then.
  Result<void> advance(uint64_t done);

 private:
  BackupWork(StopSignal& stop, StopSignal::Hold hold, Progress tell)
      : stop_(&stop),
        hold_(std::move(hold)),
        tell_(std::move(tell)),
        last_told_(std::chrono::steady_clock::now()) {}

  StopSignal* stop_;
  StopSignal::Hold hold_;
  Progress tell_;
  uint64_t total_ = 0;
  uint64_t done_ = 0;
  bool told_finished_ = false;
  std::chrono::steady_clock::time_point last_told_;
};

// Why a piece was refused: nobody sees it, the program is going.
inline constexpr const char* kStopped = "Ovalune is closing; the backup was stopped.";

}  // namespace ovl::backup
