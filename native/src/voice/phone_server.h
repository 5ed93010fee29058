// The phone link's shared state: at most one running link, behind its own lock.
#pragma once

#include <memory>

#include "lib/poison_lock.h"

namespace ovl {

// A running link. The phone server is not built yet, so none is ever made.
struct PhoneLink {};

struct PhoneServer {
  PoisonLock<std::unique_ptr<PhoneLink>> running;
};

}  // namespace ovl
