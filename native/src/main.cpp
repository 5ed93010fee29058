// Ovalune: starts the window, or with --serve the loopback browser shell.
#include <sys/stat.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <string>

#include "app/startup.h"
#include "shell/loopback/loopback_backend.h"
#include "shell/window/window_backend.h"

namespace {

// Returns 2 so that a bad command line can be told from a failed start, which exits with 1.
int usage() {
  std::cerr << "usage: ovalune [--serve [--port N]]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Every file the program writes holds medical records: this user's alone.
  ::umask(077);

  bool serve = false;
  // Stays 0 unless --port is given; the parser below refuses an explicit 0.
  int port = 0;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--serve") {
      // A --port that comes last has no value to read, so it falls through to the usage text.
      serve = true;
    } else if (arg == "--port" && i + 1 < argc) {
      char* end = nullptr;
      long value = std::strtol(argv[++i], &end, 10);
      // "80x" leaves *end at "x"; an empty value reads as 0; a number too big for long is clamped
      // and so exceeds 65535.
      if (*end || value <= 0 || value > 65535) return usage();
      port = static_cast<int>(value);
    } else {
      return usage();
    }
  }

  std::unique_ptr<ovl::shell::Backend> backend;
  if (serve) {
    auto made = ovl::shell::make_loopback_backend(port);
    if (!made) {
      std::cerr << "Ovalune could not start: " << made.error() << std::endl;
      return 1;
    }
    backend = std::move(*made);
  } else {
    backend = ovl::shell::make_window_backend(&argc, &argv);
    if (!backend) return 1;
  }
  ovl::run(std::move(backend));
}
