// The stages a backup's bytes flow through (content, gzip, cipher, file and
// back), each handing its output to the next a piece at a time, so that no
// stage ever holds a whole document or the whole file.
#pragma once

#include <string_view>

#include "base/result.h"

namespace ovl::backup {

class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual Result<void> write(std::string_view bytes) = 0;
};

// Takes every byte and keeps none: what a proof decryption's output needs.
class DiscardSink final : public ByteSink {
 public:
  Result<void> write(std::string_view) override { return {}; }
};

// The one message for content that cannot be what a backup holds: a wrong
// password and a damaged file look the same from here.
inline constexpr const char* kDoesNotOpen = "That password doesn't open this backup.";

}  // namespace ovl::backup
