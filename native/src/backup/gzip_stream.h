// gzip streams (RFC 1952) through zlib, a piece at a time: compression at
// zlib's default level, and decompression that accepts one whole stream with
// nothing after it.
#pragma once

#include <memory>
#include <string>

#include "backup/byte_sink.h"
#include "base/result.h"

typedef struct z_stream_s z_stream;

namespace ovl::backup {

struct ZStreamEnd {
  bool deflating;
  void operator()(z_stream* stream) const;
};
using ZStream = std::unique_ptr<z_stream, ZStreamEnd>;

class GzipSink final : public ByteSink {
 public:
  static Result<std::unique_ptr<GzipSink>> start(ByteSink& next);
  Result<void> write(std::string_view bytes) override;
  Result<void> finish();

 private:
  GzipSink(ZStream stream, ByteSink& next);
  Result<void> run(std::string_view bytes, bool last);

  ZStream stream_;
  ByteSink& next_;
  std::string out_;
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
