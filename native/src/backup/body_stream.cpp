/*
 * Moves the encrypted body to and from an open file. FileSink writes and counts what arrives;
 * feed_body reads the body in order, passes it through a HandOffSink to the next stage, and
 * returns the tag only after that stage has finished.
 */
#include "backup/body_stream.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "backup/backup_cipher.h"
#include "backup/hand_off_sink.h"
#include "base/files.h"
#include "base/os_error.h"

namespace ovl::backup {

Result<void> FileSink::write(std::string_view bytes) {
  if (auto wrote = files::write_all(fd_, bytes); !wrote) return fail(failed_(wrote.error()));
  written_ += bytes.size();
  return {};
}

Result<std::string> feed_body(int fd, uint64_t offset, uint64_t end, ByteSink& sink,
                              BackupWork& work, const FileSink::Wording& failed) {
  // Checked first because the subtraction below is unsigned and would wrap. With a 16-byte tag,
  // offset 200 and end 1216 put the tag at 1200 and leave 1000 bytes of body.
  if (end < offset + kTagBytes) return fail(kDoesNotOpen);
  const uint64_t tag_at = end - kTagBytes;
  ::posix_fadvise(fd, static_cast<off_t>(offset), 0, POSIX_FADV_SEQUENTIAL);
  // The drive is read here while the pieces before are decrypted.
  HandOffSink next(sink);
  std::string piece(kReadPiece, '\0');
  for (uint64_t at = offset; at < tag_at;) {
    const std::size_t want = static_cast<std::size_t>(std::min<uint64_t>(kReadPiece, tag_at - at));
    const ssize_t got = ::pread(fd, piece.data(), want, static_cast<off_t>(at));
    if (got < 0) {
      if (errno == EINTR) continue;
      return fail(failed(last_os_error()));
    }
    if (got == 0) return fail(failed("the file ended early"));
    OVL_CHECK(next.write(std::string_view(piece.data(), static_cast<std::size_t>(got))));
    // pread may return less than was asked for, so the position moves by what came and the next
    // round asks for the rest.
    at += static_cast<uint64_t>(got);
    OVL_CHECK(work.advance(static_cast<uint64_t>(got)));
  }
  OVL_CHECK(next.finish());
  std::string tag(kTagBytes, '\0');
  std::size_t got = 0;
  while (got < kTagBytes) {
    const ssize_t n =
        ::pread(fd, tag.data() + got, kTagBytes - got, static_cast<off_t>(tag_at + got));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(failed(last_os_error()));
    if (n == 0) return fail(failed("the file ended early"));
    got += static_cast<std::size_t>(n);
  }
  return tag;
}

}  // namespace ovl::backup
