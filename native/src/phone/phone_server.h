// The phone link's shared state: at most one open link, behind its own lock.
#pragma once

#include <memory>

#include "base/poison_lock.h"
#include "phone/phone_session.h"

namespace ovl {

struct PhoneServer {
  PoisonLock<std::unique_ptr<phone::PhoneSession>> running;
};

// Closes the open link, if any, without waiting for it.
inline Result<void> close_link(PhoneServer& server) {
  auto running = OVL_TRY(server.running.lock());
  phone::retire(std::move(*running));
  return {};
}

}  // namespace ovl
