// One gzip stream (RFC 1952) made of blocks deflated apart, as pigz makes
// it: each block is a raw deflate run primed with the 32 KiB before it and
// ended on a byte boundary (the last one ends the deflate stream), so blocks
// can be deflated side by side and joined in order under one header, their
// CRC-32s combined and the whole length in the trailer. Every gunzip reads
// the result as one ordinary stream.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "base/result.h"

typedef struct z_stream_s z_stream;

namespace ovl::backup {

struct ZStreamEnd {
  bool deflating;
  void operator()(z_stream* stream) const;
};
using ZStream = std::unique_ptr<z_stream, ZStreamEnd>;

// How far back deflate looks: what a block is primed with.
inline constexpr std::size_t kDictionaryBytes = 32 * 1024;

// The header zlib writes itself at its default level on this system.
std::string_view gzip_header();

// Deflates blocks one after another at zlib's default level; one per thread.
class BlockDeflater {
 public:
  static Result<BlockDeflater> start();
  // `out` becomes `input` deflated after `dictionary` (the bytes just before
  // it in the stream), ending on a byte boundary, or the stream's end when
  // `last`.
  Result<void> deflate(std::string_view dictionary, std::string_view input, bool last,
                       std::string& out);

 private:
  explicit BlockDeflater(ZStream stream) : stream_(std::move(stream)) {}
  ZStream stream_;
};

uint32_t crc_of(std::string_view bytes);

// The CRC-32 and length of the blocks joined so far, and the trailer they give.
class GzipTrailer {
 public:
  void add(uint32_t crc, uint64_t length);
  std::string bytes() const;

 private:
  uint32_t crc_ = 0;
  uint64_t length_ = 0;
};

}  // namespace ovl::backup
