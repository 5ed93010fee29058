/*
 * Runs a shell script and reads the first two words of its output as counts, the public network
 * first and the blocking firewall second. Each count above zero becomes a true flag, which
 * network_status_json writes out.
 */
#include "voice/network_probe.h"

#include <cctype>
#include <chrono>

#include "base/paths.h"
#include "base/process.h"

namespace ovl::voice {

Json network_status_json(const NetworkStatus& status) {
  Json reply = Json::object();
  reply["publicNetwork"] = status.public_network;
  reply["blocked"] = status.blocked;
  return reply;
}

uint32_t next_count(std::string_view text, size_t& at) {
  while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  const size_t start = at;
  while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  std::string_view word = text.substr(start, at - start);
  if (!word.empty() && word.front() == '+') word.remove_prefix(1);
  // Ten digits at most keep the sum far below the 64-bit limit, so the range check after the loop
  // sees the true value.
  if (word.empty() || word.size() > 10) return 0;
  uint64_t value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return 0;
    value = value * 10 + static_cast<uint64_t>(c - '0');
  }
  return value > 4294967295ull ? 0 : static_cast<uint32_t>(value);
}

NetworkStatus probe_network(const std::filesystem::path& script, std::optional<int> port,
                            std::chrono::milliseconds limit) {
  std::vector<std::string> argv = {"/bin/sh", script.string()};
  if (port) argv.push_back(std::to_string(*port));
  auto ran = run_process(argv, limit);
  if (!ran || ran->timed_out) return {};
  size_t at = 0;
  // The order of the two calls matters, as both move `at`. A refused word is still passed over: "x
  // 2" gives false, then true.
  const uint32_t public_count = next_count(ran->out, at);
  const uint32_t blocked_count = next_count(ran->out, at);
  return {public_count > 0, blocked_count > 0};
}

Result<std::filesystem::path> installed_probe() {
  return OVL_TRY(resource_dir()) / "network-status.sh";
}

}  // namespace ovl::voice
