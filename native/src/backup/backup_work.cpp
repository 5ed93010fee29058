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
  done_ += done;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_told_ >= kTellEvery) {
    last_told_ = now;
    if (tell_) tell_(std::min(done_, total_), total_);
  }
  return {};
}

}  // namespace ovl::backup
