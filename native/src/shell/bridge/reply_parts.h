// A long reply handed to the window's page in parts that the page asks for
// all at once: WebKit carries several strings of a couple of megabytes many
// times faster than one of tens of megabytes. The whole text is held until
// its last part is taken, or for a minute at most (a page reloaded before it
// asked never will).
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace ovl::shell {

// The reply that stands for a held text: the marker, then {"token":T,"parts":N}.
inline constexpr std::string_view kPartsReply = "ovl-parts:";
// The page's ask for one part: the marker, then the token, ':' and the part's
// number from 0.
inline constexpr std::string_view kPartAsk = "ovl-part:";

// Where the parts of `text` end: each at most `bytes` long (one character
// longer when a character is), and none ending inside a UTF-8 character, so
// that every part is text of its own.
std::vector<std::size_t> part_ends(std::string_view text, std::size_t bytes);

class ReplyParts {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr std::size_t kPartBytes = std::size_t{2} << 20;
  static constexpr auto kHeldFor = std::chrono::minutes(1);
  // However many commands answer at once, the newest this many are held.
  static constexpr std::size_t kHeld = 64;

  // Whether a reply this long goes in parts.
  static bool wanted(std::size_t bytes) { return bytes > 2 * kPartBytes; }

  // Holds the text and answers the reply that stands for it. The text is
  // left as it was when that fails.
  Result<std::string> hold(std::string&& text, Clock::time_point now = Clock::now());

  // Calls `use` with the part the ask names and forgets the text once every
  // part was taken; false, and nothing called, when there is no such part.
  bool take(std::string_view ask, const std::function<void(std::string_view)>& use);

 private:
  struct Held {
    std::string token;
    std::string text;
    std::vector<std::size_t> ends;
    std::vector<bool> taken;
    std::size_t left = 0;
    Clock::time_point since;
  };
  std::deque<Held> held_;
};

}  // namespace ovl::shell
