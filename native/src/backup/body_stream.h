// The encrypted body between a file and the stages: written out as the
// cipher makes it, and read back a piece at a time with its tag held apart.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "backup/backup_work.h"
#include "backup/byte_sink.h"
#include "base/result.h"

namespace ovl::backup {

// The size of the pieces read from a drive.
inline constexpr std::size_t kReadPiece = 1 << 20;

// Writes everything to an open file; a failure is worded by `failed`.
class FileSink final : public ByteSink {
 public:
  using Wording = std::function<std::string(const std::string& error)>;
  FileSink(int fd, Wording failed) : fd_(fd), failed_(std::move(failed)) {}
  Result<void> write(std::string_view bytes) override;
  uint64_t written() const { return written_; }

 private:
  int fd_;
  Wording failed_;
  uint64_t written_ = 0;
};

// Feeds the file's bytes from `offset` to `end`, but for the last 16 (the
// tag), to the sink, and answers the tag. The sink takes them on a thread of
// its own and has taken them all by the answer. A read error is worded by
// `failed`; the sink's failures pass through.
Result<std::string> feed_body(int fd, uint64_t offset, uint64_t end, ByteSink& sink,
                              BackupWork& work, const FileSink::Wording& failed);

}  // namespace ovl::backup
