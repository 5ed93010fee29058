/*
 * Joins two views of the system's network state: the kernel's routing table names the interfaces
 * that carry a default route, and getifaddrs supplies their addresses. A failure to read either
 * one returns the system's error text, while finding no match returns kNoLocalAddress.
 */
#include "phone/local_address.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

namespace ovl::phone {
namespace {

std::string strategy_error(int code) {
  return std::string("An error occurred executing the underlying strategy error.\n") +
         std::strerror(code);
}

struct IfaddrsFree {
  void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

// The interfaces of the default routes, in table order.
Result<std::vector<std::string>> default_route_interfaces() {
  std::ifstream table("/proc/net/route");
  // A failed stream open need not set errno, so ENOENT stands in for zero.
  if (!table) return fail(strategy_error(errno ? errno : ENOENT));
  std::vector<std::string> interfaces;
  std::string line;
  std::getline(table, line);  // the column names
  while (std::getline(table, line)) {
    std::istringstream fields(line);
    std::string name, destination;
    if (fields >> name >> destination && destination == "00000000") interfaces.push_back(name);
  }
  return interfaces;
}

}  // namespace

Result<std::string> local_address() {
#ifdef OVL_TEST_HOOKS
  if (const char* fixed = std::getenv("OVL_TEST_PHONE_ADDRESS"); fixed && *fixed) {
    return std::string(fixed);
  }
#endif
  const auto interfaces = OVL_TRY(default_route_interfaces());
  ifaddrs* raw = nullptr;
  if (::getifaddrs(&raw) != 0) return fail(strategy_error(errno));
  std::unique_ptr<ifaddrs, IfaddrsFree> list(raw);
  // Routes form the outer loop, so the first default route wins whatever order getifaddrs lists
  // the interfaces in.
  for (const auto& wanted : interfaces) {
    for (ifaddrs* entry = list.get(); entry; entry = entry->ifa_next) {
      // ifa_addr may be null for an interface without an address, so it is tested before its
      // family is read.
      if (!entry->ifa_addr || entry->ifa_addr->sa_family != AF_INET || !entry->ifa_name ||
          wanted != entry->ifa_name) {
        continue;
      }
      char text[INET_ADDRSTRLEN];
      const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
      if (::inet_ntop(AF_INET, &address->sin_addr, text, sizeof text)) return std::string(text);
    }
  }
  return fail(kNoLocalAddress);
}

}  // namespace ovl::phone
