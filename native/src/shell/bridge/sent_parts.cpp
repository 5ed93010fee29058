/*
 * Puts a message sent in parts back together: keep files each part under its message's token and
 * number, and whole joins them in number order, whatever order they came in. Neither takes a lock
 * on the deque they share, so calls must not overlap.
 */
#include "shell/bridge/sent_parts.h"

#include "shell/bridge/part_names.h"

namespace ovl::shell {

bool SentParts::keep(std::string_view text, Clock::time_point now) {
  const auto name = part_name(text, kPartSent);
  if (!name || !name->text) return false;
  const std::string_view token = name->token;
  // The minute runs from a message's first part, as later parts leave `since` alone.
  std::erase_if(held_, [now](const Held& held) { return now - held.since > kHeldFor; });
  auto held = held_.begin();
  while (held != held_.end() && held->token != token) ++held;
  if (held == held_.end()) {
    if (held_.size() == kHeld) held_.pop_front();
    held = held_.insert(held_.end(), Held{std::string(token), {}, now});
  }
  held->parts[name->number] = std::string(*name->text);
  return true;
}

std::optional<std::string> SentParts::whole(std::string_view text) {
  const auto name = part_name(text, kPartsSent);
  if (!name) return std::nullopt;
  auto held = held_.begin();
  while (held != held_.end() && held->token != name->token) ++held;
  if (name->text || held == held_.end()) return std::nullopt;
  const std::size_t count = name->number;
  std::optional<std::string> message;
  // The map's keys are distinct and sorted, so these two tests rule out a gap: for a count of 3,
  // parts 0, 1 and 3 pass the first but end in 3, not 2.
  if (held->parts.size() == count && (count == 0 || held->parts.rbegin()->first == count - 1)) {
    std::size_t size = 0;
    for (const auto& [index, part] : held->parts) size += part.size();
    message.emplace();
    message->reserve(size);
    for (const auto& [index, part] : held->parts) *message += part;
  }
  // Forgotten even when a part was missing, so a message can be named only once.
  held_.erase(held);
  return message;
}

}  // namespace ovl::shell
