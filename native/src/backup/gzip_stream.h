// gzip streams (RFC 1952), a piece at a time: compression on every core into
// one stream of blocks (gzip_blocks.h), and decompression that accepts one
// whole stream with nothing after it.
#pragma once

#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "backup/byte_sink.h"
#include "backup/gzip_blocks.h"
#include "base/result.h"

namespace ovl::backup {

// Cuts what it is given into blocks, deflates them on threads of their own
// and hands the stream to the next stage, in order, on one more thread. At
// most a few blocks per thread are in flight, so memory stays bounded.
class GzipSink final : public ByteSink {
 public:
  struct Shape {
    std::size_t block = 512 * 1024;
    std::size_t threads = 0;  // every core this program may use
  };
  static Result<std::unique_ptr<GzipSink>> start(ByteSink& next, Shape shape);
  static Result<std::unique_ptr<GzipSink>> start(ByteSink& next) { return start(next, Shape{}); }
  GzipSink(const GzipSink&) = delete;
  GzipSink& operator=(const GzipSink&) = delete;
  // Stops every thread once the block it is on is done; what waits is dropped.
  ~GzipSink() override;

  // Fails with the next stage's failure once it has failed.
  Result<void> write(std::string_view bytes) override;
  // Waits until the whole stream has been passed on: the next stage's failure, if any.
  Result<void> finish();

 private:
  enum class Step { kWaiting, kDeflating, kDeflated };
  struct Block {
    std::string dictionary;
    std::string input;
    bool last = false;
    Step step = Step::kWaiting;
    std::string out;
    uint32_t crc = 0;
    std::optional<std::string> failure;
  };

  GzipSink(ByteSink& next, std::size_t block, std::size_t threads);
  Result<void> hand_over(bool last);
  void deflating(BlockDeflater deflater);
  void writing();
  Result<void> pass_on(const Block& block, GzipTrailer& trailer, bool first);

  ByteSink& next_;
  const std::size_t block_size_;
  const std::size_t most_blocks_;
  // The caller's: the block being filled and the end of the one before it.
  std::string filling_;
  std::string tail_;

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<std::unique_ptr<Block>> blocks_;  // in the stream's order
  std::vector<std::unique_ptr<Block>> spare_;  // passed on, reused
  bool closing_ = false;
  bool written_ = false;
  std::optional<std::string> failure_;
  std::vector<std::thread> threads_;
};

// Bad data fails with kDoesNotOpen; the next stage's own failures pass through.
class GunzipSink final : public ByteSink {
 public:
  static Result<std::unique_ptr<GunzipSink>> start(ByteSink& next);
  Result<void> write(std::string_view bytes) override;
  // Whether the stream was whole: its end and checksum met, nothing after it.
  Result<void> finish();

 private:
  GunzipSink(ZStream stream, ByteSink& next);

  ZStream stream_;
  ByteSink& next_;
  std::string out_;
  bool ended_ = false;
};

}  // namespace ovl::backup
