#include "shell/bridge/sent_parts.h"

#include <charconv>

namespace ovl::shell {
namespace {

// Reads "NUMBER" up to `end` of `text`; nothing when it is not one.
std::optional<std::size_t> number_in(std::string_view text) {
  std::size_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

// The token and what follows it after `marker`; nothing when `text` does not
// start with the marker or holds no ':' after the token.
std::optional<std::pair<std::string_view, std::string_view>> token_and_rest(
    std::string_view text, std::string_view marker) {
  if (text.substr(0, marker.size()) != marker) return std::nullopt;
  text.remove_prefix(marker.size());
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos || colon == 0) return std::nullopt;
  return std::pair{text.substr(0, colon), text.substr(colon + 1)};
}

}  // namespace

bool SentParts::keep(std::string_view text, Clock::time_point now) {
  const auto found = token_and_rest(text, kPartSent);
  if (!found) return false;
  const auto [token, rest] = *found;
  const std::size_t colon = rest.find(':');
  if (colon == std::string_view::npos) return false;
  const auto index = number_in(rest.substr(0, colon));
  if (!index) return false;
  std::erase_if(held_, [now](const Held& held) { return now - held.since > kHeldFor; });
  auto held = held_.begin();
  while (held != held_.end() && held->token != token) ++held;
  if (held == held_.end()) {
    if (held_.size() == kHeld) held_.pop_front();
    held = held_.insert(held_.end(), Held{std::string(token), {}, now});
  }
  held->parts[*index] = std::string(rest.substr(colon + 1));
  return true;
}

std::optional<std::string> SentParts::whole(std::string_view text) {
  const auto found = token_and_rest(text, kPartsSent);
  if (!found) return std::nullopt;
  const auto count = number_in(found->second);
  auto held = held_.begin();
  while (held != held_.end() && held->token != found->first) ++held;
  if (!count || held == held_.end()) return std::nullopt;
  std::optional<std::string> message;
  if (held->parts.size() == *count && (*count == 0 || held->parts.rbegin()->first == *count - 1)) {
    std::size_t size = 0;
    for (const auto& [index, part] : held->parts) size += part.size();
    message.emplace();
    message->reserve(size);
    for (const auto& [index, part] : held->parts) *message += part;
  }
  held_.erase(held);
  return message;
}

}  // namespace ovl::shell
