/*
 * Compresses a byte stream into gzip on several threads, and unpacks one gzip stream piece by
 * piece. The caller's bytes gather into a block, which hand_over queues together with the bytes
 * before it as its dictionary; deflating threads take waiting blocks, and one writing thread
 * passes the finished ones on in queue order. The queue and the end flags are shared under one
 * mutex and one condition variable. finish must follow the last write, because it queues the block
 * that closes the stream. Unpacking runs on the caller's thread alone.
 */
#include "backup/gzip_stream.h"

#include <zlib.h>

#include <sched.h>

#include <algorithm>
#include <exception>

namespace ovl::backup {
namespace {

// zlib's window bits with 16 added: the gzip wrapper read instead of zlib's own.
constexpr int kGzipWindow = 15 + 16;
constexpr std::size_t kOutPiece = 256 * 1024;
// zlib counts in uInt; a caller's piece is split when larger.
constexpr std::size_t kLargestIn = 1 << 30;

Result<ZStream> new_inflate_stream() {
  ZStream stream(new z_stream{}, ZStreamEnd{false});
  if (inflateInit2(stream.get(), kGzipWindow) != Z_OK) {
    // Nothing to end: the stream was never set up.
    delete stream.release();
    return fail("The backup's compression could not be set up.");
  }
  return stream;
}

// Counts the cores the calling thread may be scheduled on, which can be fewer than the machine
// has. When the mask cannot be read the hardware count serves, and since that may be 0 the result
// is at least 1.
std::size_t usable_cores() {
  cpu_set_t set;
  if (::sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) {
    return static_cast<std::size_t>(CPU_COUNT(&set));
  }
  return std::max(1u, std::thread::hardware_concurrency());
}

// Runs a stage's work, with what it throws as its failure.
template <typename F>
Result<void> guarded(F&& work) {
  // An exception that left a thread's function would end the whole process, so it becomes a
  // failure here.
  try {
    return work();
  } catch (const std::exception& e) {
    return fail(e.what());
  }
}

}  // namespace

// The limit counts queued blocks: 4 threads give 10, so each can work on one while others wait
// their turn.
GzipSink::GzipSink(ByteSink& next, std::size_t block, std::size_t threads)
    : next_(next), block_size_(block), most_blocks_(2 * threads + 2) {
  filling_.reserve(block_size_);
}

Result<std::unique_ptr<GzipSink>> GzipSink::start(ByteSink& next, Shape shape) {
  // A block size of 0 could never take a byte, and one above kLargestIn might not fit zlib's uInt.
  const std::size_t block = std::clamp<std::size_t>(shape.block, 1, kLargestIn);
  const std::size_t threads = shape.threads > 0 ? shape.threads : usable_cores();
  // Every deflater is set up before any thread starts, so a failed set-up returns with no thread
  // to stop.
  std::vector<BlockDeflater> deflaters;
  for (std::size_t i = 0; i < threads; ++i) deflaters.push_back(OVL_TRY(BlockDeflater::start()));
  std::unique_ptr<GzipSink> sink(new GzipSink(next, block, threads));
  for (auto& deflater : deflaters) {
    // The threads hold a bare pointer to the sink, which stays valid because the destructor joins
    // them all.
    sink->threads_.emplace_back(
        [s = sink.get(), d = std::move(deflater)]() mutable { s->deflating(std::move(d)); });
  }
  sink->threads_.emplace_back([s = sink.get()] { s->writing(); });
  return sink;
}

GzipSink::~GzipSink() {
  {
    std::lock_guard lock(mutex_);
    closing_ = true;
  }
  changed_.notify_all();
  for (auto& thread : threads_) thread.join();
}

Result<void> GzipSink::write(std::string_view bytes) {
  while (!bytes.empty()) {
    // A full block waits for the next byte: the stream's last block is never empty
    // unless the whole stream is.
    if (filling_.size() == block_size_) OVL_CHECK(hand_over(false));
    const std::size_t take = std::min(bytes.size(), block_size_ - filling_.size());
    filling_.append(bytes.substr(0, take));
    bytes.remove_prefix(take);
  }
  return {};
}

Result<void> GzipSink::finish() {
  // Even an empty block is handed over, so a stream with no bytes still gets its header, its end
  // and its trailer.
  OVL_CHECK(hand_over(true));
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return written_ || failure_; });
  if (failure_) return fail(*failure_);
  return {};
}

// On the caller's thread.
Result<void> GzipSink::hand_over(bool last) {
  std::unique_ptr<Block> block;
  {
    std::unique_lock lock(mutex_);
    // Only the caller's thread adds blocks, so the room found here is still there when the lock is
    // taken again below.
    changed_.wait(lock, [this] { return blocks_.size() < most_blocks_ || failure_; });
    if (failure_) return fail(*failure_);
    if (spare_.empty()) {
      block = std::make_unique<Block>();
    } else {
      block = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  // The swap gives the filled buffer to the block without a copy, and filling_ takes over the
  // block's old one.
  block->input.swap(filling_);
  filling_.clear();
  filling_.reserve(block_size_);
  // The block is primed with the end of what came before it, however short
  // the blocks.
  block->dictionary.swap(tail_);
  const std::string& before = block->dictionary;
  const std::string& input = block->input;
  if (input.size() >= kDictionaryBytes) {
    tail_.assign(input, input.size() - kDictionaryBytes);
  } else {
    // With 32 KiB in the dictionary, a 10 KiB input keeps the last 22 KiB of it and adds its own
    // 10, so the tail is again 32 KiB.
    const std::size_t keep = std::min(before.size(), kDictionaryBytes - input.size());
    tail_.assign(before, before.size() - keep);
    tail_.append(input);
  }
  block->last = last;
  block->step = Step::kWaiting;
  block->failure.reset();
  {
    std::lock_guard lock(mutex_);
    blocks_.push_back(std::move(block));
  }
  changed_.notify_all();
  return {};
}

// On each deflating thread: the first block nobody has taken yet.
void GzipSink::deflating(BlockDeflater deflater) {
  std::unique_lock lock(mutex_);
  for (;;) {
    Block* block = nullptr;
    changed_.wait(lock, [&] {
      if (closing_ || failure_) return true;
      for (const auto& waiting : blocks_) {
        if (waiting->step == Step::kWaiting) {
          block = waiting.get();
          return true;
        }
      }
      return false;
    });
    if (closing_ || failure_) return;
    // Set under the lock, so no other thread takes the same block. The pointer stays good while
    // unlocked, because the writing thread removes a block only once it is kDeflated.
    block->step = Step::kDeflating;
    lock.unlock();
    const auto deflated = guarded([&]() -> Result<void> {
      OVL_CHECK(deflater.deflate(block->dictionary, block->input, block->last, block->out));
      block->crc = crc_of(block->input);
      return {};
    });
    lock.lock();
    // A failed block counts as deflated too, so the writing thread comes to its failure in the
    // stream's order.
    block->step = Step::kDeflated;
    if (!deflated) block->failure = deflated.error();
    changed_.notify_all();
  }
}

// On the writing thread: the blocks in order, the header before them and the
// trailer after the last.
void GzipSink::writing() {
  GzipTrailer trailer;
  bool first = true;
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] {
      // Only the front block counts: when the second is ready before the first, it stays queued
      // until the first has gone.
      return closing_ || failure_ || (!blocks_.empty() && blocks_.front()->step == Step::kDeflated);
    });
    if (closing_ || failure_) return;
    auto block = std::move(blocks_.front());
    blocks_.pop_front();
    changed_.notify_all();
    lock.unlock();
    const auto passed = block->failure ? Result<void>(fail(*block->failure))
                                       : guarded([&] { return pass_on(*block, trailer, first); });
    first = false;
    lock.lock();
    if (!passed) {
      failure_ = passed.error();
      changed_.notify_all();
      return;
    }
    if (block->last) {
      written_ = true;
      changed_.notify_all();
      return;
    }
    block->out.clear();
    spare_.push_back(std::move(block));
  }
}

Result<void> GzipSink::pass_on(const Block& block, GzipTrailer& trailer, bool first) {
  if (first) OVL_CHECK(next_.write(gzip_header()));
  OVL_CHECK(next_.write(block.out));
  // The checksum and length are those of the plain input, and the last block's must be added
  // before the trailer is written.
  trailer.add(block.crc, block.input.size());
  if (block.last) OVL_CHECK(next_.write(trailer.bytes()));
  return {};
}

GunzipSink::GunzipSink(ZStream stream, ByteSink& next)
    : stream_(std::move(stream)), next_(next), out_(kOutPiece, '\0') {}

Result<std::unique_ptr<GunzipSink>> GunzipSink::start(ByteSink& next) {
  auto stream = OVL_TRY(new_inflate_stream());
  return std::unique_ptr<GunzipSink>(new GunzipSink(std::move(stream), next));
}

Result<void> GunzipSink::write(std::string_view bytes) {
  z_stream& z = *stream_;
  while (!bytes.empty()) {
    // Bytes after the stream's end are not the page's content.
    if (ended_) return fail(kDoesNotOpen);
    const std::size_t step = std::min(bytes.size(), kLargestIn);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
    z.avail_in = static_cast<uInt>(step);
    for (;;) {
      z.next_out = reinterpret_cast<Bytef*>(out_.data());
      z.avail_out = static_cast<uInt>(out_.size());
      const int rc = inflate(&z, Z_NO_FLUSH);
      // Z_BUF_ERROR only says that no progress was possible, as when the call before used up the
      // input and filled the output exactly.
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return fail(kDoesNotOpen);
      const std::size_t made = out_.size() - z.avail_out;
      if (made > 0) OVL_CHECK(next_.write(std::string_view(out_.data(), made)));
      if (rc == Z_STREAM_END) {
        // For gzip, zlib reports the end only after the trailer's CRC-32 and length have matched
        // the output.
        ended_ = true;
        break;
      }
      // A full output piece may leave more to come for the same input.
      if (z.avail_out > 0 && (z.avail_in == 0 || rc == Z_BUF_ERROR)) break;
    }
    const std::size_t used = step - z.avail_in;
    // Going on with no byte used and no end reached would repeat the same call forever.
    if (used == 0 && !ended_) return fail(kDoesNotOpen);
    bytes.remove_prefix(used);
  }
  return {};
}

Result<void> GunzipSink::finish() {
  // Input that merely stops early is no error in write, so a stream cut short is found out only
  // here.
  if (!ended_) return fail(kDoesNotOpen);
  return {};
}

}  // namespace ovl::backup
