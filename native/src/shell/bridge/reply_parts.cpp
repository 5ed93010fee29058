/*
 * Holds long replies under random tokens and hands out their parts in whatever order they are
 * asked for. Holding a text fixes where its parts end, and the short note that goes out instead
 * carries the token and the count. Each part can be taken once, and the last one taken frees the
 * text.
 */
#include "shell/bridge/reply_parts.h"

#include "base/json.h"
#include "base/random.h"
#include "shell/bridge/part_names.h"

namespace ovl::shell {
namespace {

bool continues_character(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

std::vector<std::size_t> part_ends(std::string_view text, std::size_t bytes) {
  std::vector<std::size_t> ends;
  std::size_t start = 0;
  while (start < text.size()) {
    // For "aé" and 2 bytes, the cut at 2 falls inside "é" and steps back to 1, so the ends are 1
    // and 3.
    std::size_t end = std::min(text.size(), start + bytes);
    while (end < text.size() && end > start && continues_character(text[end])) --end;
    // A part shorter than one character takes that character whole.
    if (end == start) {
      end = start + 1;
      while (end < text.size() && continues_character(text[end])) ++end;
    }
    ends.push_back(end);
    start = end;
  }
  return ends;
}

Result<std::string> ReplyParts::hold(std::string&& text, Clock::time_point now) {
  // Expired texts go first, so that they take up none of the kHeld places counted below.
  std::erase_if(held_, [now](const Held& held) { return now - held.since > kHeldFor; });
  Held held;
  held.since = now;
  // The token is made before the text is moved, so a failure here leaves the caller's text whole.
  held.token = OVL_TRY(random_hex(16));
  held.ends = part_ends(text, kPartBytes);
  held.taken.assign(held.ends.size(), false);
  held.left = held.ends.size();
  held.text = std::move(text);
  const Json note{{"token", held.token}, {"parts", held.ends.size()}};
  if (held_.size() == kHeld) held_.pop_front();
  held_.push_back(std::move(held));
  return std::string(kPartsReply) + note.dump();
}

bool ReplyParts::take(std::string_view ask, const std::function<void(std::string_view)>& use) {
  const auto name = part_name(ask, kPartAsk);
  if (!name || name->text) return false;
  const std::size_t index = name->number;
  const std::string_view token = name->token;
  for (auto it = held_.begin(); it != held_.end(); ++it) {
    if (it->token != token) continue;
    // A repeated ask is refused, which keeps `left` equal to the parts still untaken.
    if (index >= it->ends.size() || it->taken[index]) return false;
    const std::size_t start = index == 0 ? 0 : it->ends[index - 1];
    // The view points into the held text, which may be erased just below, so `use` must not keep
    // it.
    use(std::string_view(it->text).substr(start, it->ends[index] - start));
    it->taken[index] = true;
    if (--it->left == 0) held_.erase(it);
    return true;
  }
  return false;
}

}  // namespace ovl::shell
