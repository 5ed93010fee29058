#include "backup/gzip_blocks.h"

#include <zlib.h>

namespace ovl::backup {
namespace {

// Raw deflate: no wrapper of zlib's own, the blocks are joined under ours.
constexpr int kRawWindow = -15;
// A deflated block seldom outgrows its bound; when it does, it grows by this.
constexpr std::size_t kMoreRoom = 64 * 1024;

void put_le32(std::string& out, uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((value >> (8 * i)) & 0xff));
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

std::string_view gzip_header() {
  // Magic, deflate, no flags, no time, no extra flags at the default level, Unix.
  static constexpr char kHeader[] = {'\x1f', '\x8b', '\x08', 0, 0, 0, 0, 0, 0, '\x03'};
  return std::string_view(kHeader, sizeof kHeader);
}

Result<BlockDeflater> BlockDeflater::start() {
  ZStream stream(new z_stream{}, ZStreamEnd{true});
  if (deflateInit2(stream.get(), Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawWindow, 8,
                   Z_DEFAULT_STRATEGY) != Z_OK) {
    // Nothing to end: the stream was never set up.
    delete stream.release();
    return fail("The backup's compression could not be set up.");
  }
  return BlockDeflater(std::move(stream));
}

Result<void> BlockDeflater::deflate(std::string_view dictionary, std::string_view input, bool last,
                                    std::string& out) {
  z_stream& z = *stream_;
  if (deflateReset(&z) != Z_OK) return fail("The backup could not be compressed.");
  if (!dictionary.empty() &&
      deflateSetDictionary(&z, reinterpret_cast<const Bytef*>(dictionary.data()),
                           static_cast<uInt>(dictionary.size())) != Z_OK) {
    return fail("The backup could not be compressed.");
  }
  // Room for the block and the few bytes of its flush, most often enough at once.
  out.resize(deflateBound(&z, static_cast<uLong>(input.size())) + 16);
  z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
  z.avail_in = static_cast<uInt>(input.size());
  std::size_t made = 0;
  for (;;) {
    if (made == out.size()) out.resize(out.size() + kMoreRoom);
    z.next_out = reinterpret_cast<Bytef*>(out.data() + made);
    z.avail_out = static_cast<uInt>(out.size() - made);
    const int rc = ::deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
    if (rc == Z_STREAM_ERROR) return fail("The backup could not be compressed.");
    made = out.size() - z.avail_out;
    // A full output may hide more of the flush; a sync flush is whole once
    // deflate leaves room unused.
    if (last ? rc == Z_STREAM_END : z.avail_out > 0) break;
  }
  out.resize(made);
  return {};
}

uint32_t crc_of(std::string_view bytes) {
  return static_cast<uint32_t>(
      crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

void GzipTrailer::add(uint32_t crc, uint64_t length) {
  crc_ = static_cast<uint32_t>(crc32_combine(crc_, crc, static_cast<z_off_t>(length)));
  length_ += length;
}

std::string GzipTrailer::bytes() const {
  std::string out;
  put_le32(out, crc_);
  // The length modulo 2^32, as gzip keeps it.
  put_le32(out, static_cast<uint32_t>(length_));
  return out;
}

}  // namespace ovl::backup
