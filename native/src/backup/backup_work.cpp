#include "backup/backup_work.h"

namespace ovl::backup {
namespace {

constexpr auto kTellEvery = std::chrono::milliseconds(250);

}  // namespace

Result<BackupWork> BackupWork::start(shell::AppHandle& app) {
  auto hold = app.stop_signal().hold();
  if (!hold) return fail(kStopped);
  return BackupWork(app, std::move(*hold));
}

Result<void> BackupWork::advance(uint64_t done) {
  if (app_->stop_signal().raised()) return fail(kStopped);
  done_ += done;
  const auto now = std::chrono::steady_clock::now();
  if (now - last_told_ >= kTellEvery) {
    last_told_ = now;
    app_->emit("backup-progress",
               shell::Json{{"done", std::min(done_, total_)}, {"total", total_}});
  }
  return {};
}

}  // namespace ovl::backup
