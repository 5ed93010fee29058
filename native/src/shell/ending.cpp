/*
 * Turns an ending signal into an ordinary callback, through a pipe that a detached thread reads,
 * and separately lets any thread run the stored closing steps once and end the process.
 */
#include "shell/ending.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace ovl::shell {
namespace {

int ending_pipe_write = -1;

std::mutex ending_mutex;
std::function<void(int)> ending;
bool ending_started = false;

}  // namespace

void watch_ending_signals(std::function<void()> ask_to_end) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return;
  // Set before the handlers are installed, since they write to it.
  ending_pipe_write = fds[1];
  struct sigaction action {};
  action.sa_handler = [](int) {
    // The handler may interrupt code that has yet to read errno from its own failed call.
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(ending_pipe_write, &byte, 1);
    errno = saved;
  };
  sigemptyset(&action.sa_mask);
  for (const int signal : {SIGTERM, SIGINT, SIGHUP, SIGQUIT}) ::sigaction(signal, &action, nullptr);
  std::thread([ask = std::move(ask_to_end), read_end = fds[0]] {
    char byte;
    while (::read(read_end, &byte, 1) < 0 && errno == EINTR) {
    }
    ask();
  }).detach();
}

void set_ending(std::function<void(int)> end) {
  std::lock_guard lock(ending_mutex);
  ending = std::move(end);
}

void end_now(int code) {
  std::function<void(int)> end;
  {
    std::lock_guard lock(ending_mutex);
    if (ending_started) {
      // Another thread is closing the records: the process ends with it.
      for (;;) ::pause();
    }
    ending_started = true;
    // Taken out so that it runs without the lock; a second caller can then get in and pause. The
    // steps must not call end_now themselves, or they would pause too.
    end = std::move(ending);
  }
  if (end) end(code);
  // Runs no static destructors or atexit handlers, so whatever must be closed belongs in the
  // stored steps.
  std::_Exit(code);
}

}  // namespace ovl::shell
