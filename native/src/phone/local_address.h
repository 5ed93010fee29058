// The address a phone on the home network reaches this computer at.
#pragma once

#include <string>

#include "base/result.h"

namespace ovl::phone {

inline constexpr const char* kNoLocalAddress =
    "The Local IP Address wasn't available in the network interfaces list/table";

// The first IPv4 address of the interface that carries the default route. The
// failure is the reason text the user sees inside the "not on a network"
// message. Test builds may name the address with OVL_TEST_PHONE_ADDRESS.
Result<std::string> local_address();

}  // namespace ovl::phone
