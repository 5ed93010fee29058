// A stage that hands its pieces to the next stage on a thread of its own,
// so that the work before it (reading and decrypting, say) and after it
// (unpacking and writing) run side by side. At most a few pieces wait in
// between, so memory stays bounded.
#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backup/byte_sink.h"

namespace ovl::backup {

class HandOffSink final : public ByteSink {
 public:
  explicit HandOffSink(ByteSink& next, std::size_t waiting = 16);
  HandOffSink(const HandOffSink&) = delete;
  HandOffSink& operator=(const HandOffSink&) = delete;
  // Stops the thread once the piece it is on is done; what waits is dropped.
  ~HandOffSink() override;

  // Fails with the next stage's failure once it has failed.
  Result<void> write(std::string_view bytes) override;
  // Waits until every piece has been passed on: the next stage's failure, if any.
  Result<void> finish();

 private:
  void work();

  ByteSink& next_;
  const std::size_t waiting_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::string> queue_;
  std::vector<std::string> spare_;  // emptied pieces, reused
  bool busy_ = false;
  bool closing_ = false;
  std::optional<std::string> failure_;
  std::thread thread_;
};

}  // namespace ovl::backup
