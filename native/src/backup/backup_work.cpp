#include "backup/backup_work.h"

#include <algorithm>

namespace ovl::backup {
namespace {

constexpr auto kTellEvery = std::chrono::milliseconds(250);

}  // namespace

Result<BackupWork> BackupWork::start(StopSignal& stop, Progress tell) {
  auto hold = stop.hold();
  if (!hold) return fail(kStopped);
  return BackupWork(stop, std::move(*hold), std::move(tell));
}

Result<void> BackupWork::advance(uint64_t done) {
  if (stop_->raised()) return fail(kStopped);
  const bool first = done_ == 0 && done > 0;
  done_ += done;
  const bool finished = total_ > 0 && done_ >= total_ && !told_finished_;
  const auto now = std::chrono::steady_clock::now();
  // The first piece and the last are always told, so a backup shorter than
  // one interval still shows its bar.
  if (first || finished || now - last_told_ >= kTellEvery) {
    told_finished_ = told_finished_ || finished;
    last_told_ = now;
    if (tell_) tell_(std::min(done_, total_), total_);
  }
  return {};
}

}  // namespace ovl::backup
