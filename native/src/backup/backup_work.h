// One long backup command's run: it holds off the program's end while it
// works, stops at the next piece once the program is ending, and tells the
// page how far it is with `backup-progress` events ({done, total}, at most
// a few a second).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

#include "base/result.h"
#include "shell/shell.h"

namespace ovl::backup {

class BackupWork {
 public:
  // Fails when the program is ending already.
  static Result<BackupWork> start(shell::AppHandle& app);

  // The measure the pieces add up to (bytes, as a rule).
  void set_total(uint64_t total) { total_ = total; }
  // After each piece: fails once the program is ending; tells the page now
  // and then.
  Result<void> advance(uint64_t done);

 private:
  BackupWork(shell::AppHandle& app, shell::StopSignal::Hold hold)
      : app_(&app), hold_(std::move(hold)), last_told_(std::chrono::steady_clock::now()) {}

  shell::AppHandle* app_;
  shell::StopSignal::Hold hold_;
  uint64_t total_ = 0;
  uint64_t done_ = 0;
  std::chrono::steady_clock::time_point last_told_;
};

// Why a piece was refused: nobody sees it, the program is going.
inline constexpr const char* kStopped = "Ovalune is closing; the backup was stopped.";

}  // namespace ovl::backup
