#include "backup/gzip_stream.h"

#include <zlib.h>

#include <algorithm>

namespace ovl::backup {
namespace {

// zlib's window bits with 16 added: a gzip wrapper instead of zlib's own.
constexpr int kGzipWindow = 15 + 16;
constexpr std::size_t kOutPiece = 256 * 1024;
// zlib counts in uInt; a caller's piece is split when larger.
constexpr std::size_t kLargestIn = 1 << 30;

Result<ZStream> new_stream(bool deflating) {
  ZStream stream(new z_stream{}, ZStreamEnd{deflating});
  const int rc = deflating ? deflateInit2(stream.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED,
                                          kGzipWindow, 8, Z_DEFAULT_STRATEGY)
                           : inflateInit2(stream.get(), kGzipWindow);
  if (rc != Z_OK) {
    // Nothing to end: the stream was never set up.
    delete stream.release();
    return fail("The backup's compression could not be set up.");
  }
  return stream;
}

}  // namespace

void ZStreamEnd::operator()(z_stream* stream) const {
  if (deflating) {
    deflateEnd(stream);
  } else {
    inflateEnd(stream);
  }
  delete stream;
}

GzipSink::GzipSink(ZStream stream, ByteSink& next)
    : stream_(std::move(stream)), next_(next), out_(kOutPiece, '\0') {}

Result<std::unique_ptr<GzipSink>> GzipSink::start(ByteSink& next) {
  auto stream = OVL_TRY(new_stream(true));
  return std::unique_ptr<GzipSink>(new GzipSink(std::move(stream), next));
}

Result<void> GzipSink::write(std::string_view bytes) {
  while (bytes.size() > kLargestIn) {
    OVL_CHECK(run(bytes.substr(0, kLargestIn), false));
    bytes.remove_prefix(kLargestIn);
  }
  return run(bytes, false);
}

Result<void> GzipSink::finish() {
  return run({}, true);
}

Result<void> GzipSink::run(std::string_view bytes, bool last) {
  z_stream& z = *stream_;
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  z.avail_in = static_cast<uInt>(bytes.size());
  for (;;) {
    z.next_out = reinterpret_cast<Bytef*>(out_.data());
    z.avail_out = static_cast<uInt>(out_.size());
    const int rc = deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
    if (rc == Z_STREAM_ERROR) return fail("The backup could not be compressed.");
    const std::size_t made = out_.size() - z.avail_out;
    if (made > 0) OVL_CHECK(next_.write(std::string_view(out_.data(), made)));
    if (last ? rc == Z_STREAM_END : (z.avail_in == 0 && z.avail_out > 0)) return {};
  }
}

GunzipSink::GunzipSink(ZStream stream, ByteSink& next)
    : stream_(std::move(stream)), next_(next), out_(kOutPiece, '\0') {}

Result<std::unique_ptr<GunzipSink>> GunzipSink::start(ByteSink& next) {
  auto stream = OVL_TRY(new_stream(false));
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
      if (rc != Z_OK && rc != Z_STREAM_END && rc != Z_BUF_ERROR) return fail(kDoesNotOpen);
      const std::size_t made = out_.size() - z.avail_out;
      if (made > 0) OVL_CHECK(next_.write(std::string_view(out_.data(), made)));
      if (rc == Z_STREAM_END) {
        ended_ = true;
        break;
      }
      // A full output piece may leave more to come for the same input.
      if (z.avail_out > 0 && (z.avail_in == 0 || rc == Z_BUF_ERROR)) break;
    }
    const std::size_t used = step - z.avail_in;
    if (used == 0 && !ended_) return fail(kDoesNotOpen);
    bytes.remove_prefix(used);
  }
  return {};
}

Result<void> GunzipSink::finish() {
  if (!ended_) return fail(kDoesNotOpen);
  return {};
}

}  // namespace ovl::backup
