// A long message from the window's page, sent in parts all at once and then
// named whole: WebKit carries several strings of a couple of megabytes many
// times faster than one of tens of megabytes. Parts are held until the page
// names their message whole, or for a minute at most.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace ovl::shell {

// One part: the marker, the page's token for the message, ':', the part's
// number from 0, ':', then the part's text.
inline constexpr std::string_view kPartSent = "ovl-send:";
// The message named whole: the marker, the token, ':' and the count of parts.
inline constexpr std::string_view kPartsSent = "ovl-sent:";

class SentParts {
 public:
  using Clock = std::chrono::steady_clock;
  static constexpr auto kHeldFor = std::chrono::minutes(1);
  // However many messages are sent at once, the newest this many are held.
  static constexpr std::size_t kHeld = 64;

  // Keeps a part; false when the text is not a part.
  bool keep(std::string_view text, Clock::time_point now = Clock::now());

  // The message its parts make, which are then forgotten; nothing when the
  // text is not a whole message's name or a part is missing.
  std::optional<std::string> whole(std::string_view text);

 private:
  struct Held {
    std::string token;
    std::map<std::size_t, std::string> parts;
    Clock::time_point since;
  };
  std::deque<Held> held_;
};

}  // namespace ovl::shell
