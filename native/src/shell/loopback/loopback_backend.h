// The loopback browser shell: the same program, serving its page and bridging
// its commands over HTTP on 127.0.0.1, for end-to-end tests and for machines
// without a display.
//
//   GET  /PATH            the page files, HTML with the policy header and the bridge
//   POST /ipc/NAME        X-Ovl-Key: KEY, the arguments -> the reply (shell/bridge/envelope.h)
//   POST /events?after=N  X-Ovl-Key: KEY -> {"next":M,"events":[{"event","payload"}]}
#pragma once

#include <memory>

#include "base/result.h"
#include "shell/backend.h"

namespace ovl::shell {

// port 0 lets the system choose.
Result<std::unique_ptr<Backend>> make_loopback_backend(int port);

}  // namespace ovl::shell
