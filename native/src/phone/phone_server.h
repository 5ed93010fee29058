// The phone link's shared state: at most one running link, behind its own lock.
#pragma once

#include <memory>

#include "base/poison_lock.h"

namespace ovl {

// A running link. The phone server is not built yet, so none is ever made.
struct PhoneLink {};

struct PhoneServer {
  PoisonLock<std::unique_ptr<PhoneLink>> running;
};

// Closes the running link, if any.
inline Result<void> close_link(PhoneServer& server) {
  auto running = OVL_TRY(server.running.lock());
  running->reset();
  return {};
}

}  // namespace ovl
