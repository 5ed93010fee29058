// Whether the network is one that refuses incoming connections, and whether a
// firewall would refuse the phone link: the facts the phone link's help adapts to.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/json.h"
#include "base/result.h"

namespace ovl::voice {

struct NetworkStatus {
  bool public_network = false;
  bool blocked = false;
};

// {"publicNetwork", "blocked"} in this order.
Json network_status_json(const NetworkStatus& status);

// The next white-space separated word of `text` from `at` as a count: a
// decimal number from 0 to 4,294,967,295 with at most a leading "+"; any other
// word, or none, is 0.
uint32_t next_count(std::string_view text, size_t& at);

// Runs the probe script (with the phone link's port when one is open) for at
// most ten seconds; anything going wrong reads as false and false.
NetworkStatus probe_network(const std::filesystem::path& script, std::optional<int> port,
                            std::chrono::milliseconds limit = std::chrono::seconds(10));

// The script installed with the program.
Result<std::filesystem::path> installed_probe();

}  // namespace ovl::voice
