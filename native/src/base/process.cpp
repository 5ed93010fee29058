#include "base/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <string.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <mutex>
#include <set>

#include "base/files.h"
#include "base/os_error.h"

extern char** environ;

namespace ovl {
namespace {

using Clock = std::chrono::steady_clock;

struct Pipe {
  files::Fd read;
  files::Fd write;
};

Result<Pipe> make_pipe() {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return fail(last_os_error());
  return Pipe{files::Fd(fds[0]), files::Fd(fds[1])};
}

// Spawn settings freed when they go.
struct SpawnSettings {
  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attributes;
  SpawnSettings() {
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_init(&attributes);
  }
  ~SpawnSettings() {
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
  }
};

constexpr const char* kEnding = "Ovalune is closing.";

// The process groups of the programs running now.
struct Running {
  std::mutex mutex;
  std::set<pid_t> groups;
  bool ending = false;
};

Running& running() {
  static Running* const list = new Running();  // outlives every thread that may use it
  return *list;
}

// The last `kept` bytes, from the start of a line where one begins there.
void keep_last_lines(std::string& text, std::size_t kept) {
  if (text.size() > kept) text.erase(0, text.size() - kept);
  const std::size_t line = text.find('\n');
  if (line != std::string::npos && line + 1 < text.size()) text.erase(0, line + 1);
}

}  // namespace

std::string signal_name(int signal) {
  const char* abbreviation = ::sigabbrev_np(signal);
  return abbreviation ? std::string("SIG") + abbreviation : "signal " + std::to_string(signal);
}

Result<ProcessOutcome> run_process(const std::vector<std::string>& argv,
                                   std::chrono::milliseconds limit, const OutputLimits& limits) {
  if (argv.empty() || argv[0].empty() || argv[0][0] != '/') {
    return fail(os_error_text(ENOENT));
  }
  auto out = OVL_TRY(make_pipe());
  auto err = OVL_TRY(make_pipe());

  SpawnSettings settings;
  posix_spawn_file_actions_addopen(&settings.actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&settings.actions, out.write.get(), 1);
  posix_spawn_file_actions_adddup2(&settings.actions, err.write.get(), 2);
  sigset_t none;
  sigemptyset(&none);
  sigset_t defaults;
  sigfillset(&defaults);
  posix_spawnattr_setsigmask(&settings.attributes, &none);
  posix_spawnattr_setsigdefault(&settings.attributes, &defaults);
  posix_spawnattr_setpgroup(&settings.attributes, 0);
  posix_spawnattr_setflags(&settings.attributes,
                           POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  {
    // Started and noted at once, so that the program's end finds every one.
    std::lock_guard lock(running().mutex);
    if (running().ending) return fail(kEnding);
    const int rc = ::posix_spawn(&pid, argv[0].c_str(), &settings.actions, &settings.attributes,
                                 args.data(), environ);
    if (rc != 0) return fail(os_error_text(rc));
    running().groups.insert(pid);
  }
  // Only the child writes now: our copies of the write ends would keep the
  // pipes open after it ends.
  (void)out.write.close();
  (void)err.write.close();

  ProcessOutcome outcome;
  bool stopped = false;
  const auto stop = [&] {
    if (stopped) return;
    stopped = true;
    ::kill(-pid, SIGKILL);
  };
  const auto deadline = Clock::now() + limit;
  pollfd watched[2] = {{out.read.get(), POLLIN, 0}, {err.read.get(), POLLIN, 0}};
  std::size_t taken[2] = {0, 0};
  bool err_cut = false;  // its start was let go
  int open = 2;
  while (open > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0 && !stopped) {
      outcome.timed_out = true;
      stop();
    }
    const int ready = ::poll(watched, 2, stopped ? 1000 : static_cast<int>(left));
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (ready == 0 && stopped) break;  // something else holds the pipes open
    for (int i = 0; i < 2; ++i) {
      if (watched[i].fd < 0 || !(watched[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t got = ::read(watched[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        taken[i] += static_cast<std::size_t>(got);
        if (taken[i] > (i == 0 ? limits.out_bytes : limits.err_bytes)) {
          if (!stopped) outcome.wrote_too_much = true;
          stop();
        }
        if (stopped) continue;  // what comes after is only drained
        if (i == 0) {
          outcome.out.append(buffer, static_cast<size_t>(got));
        } else {
          outcome.err.append(buffer, static_cast<size_t>(got));
          if (outcome.err.size() > 2 * limits.err_kept) {
            outcome.err.erase(0, outcome.err.size() - limits.err_kept);
            err_cut = true;
          }
        }
      } else if (got == 0 || errno != EINTR) {
        watched[i].fd = -1;
        --open;
      }
    }
  }
  if (err_cut || outcome.err.size() > limits.err_kept) {
    keep_last_lines(outcome.err, limits.err_kept);
  }

  // Outputs closed: the program is ending, or must still be held to the limit.
  // It is waited for without being reaped, and taken off the list before it
  // is, so that its group's number is never signalled once it may be reused.
  for (;;) {
    siginfo_t info{};
    const int rc =
        ::waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOWAIT | (stopped ? 0 : WNOHANG));
    if (rc < 0 && errno == EINTR) continue;
    if (rc < 0 || info.si_pid == pid) break;
    if (Clock::now() >= deadline) {
      outcome.timed_out = true;
      stop();
    } else {
      ::usleep(20000);
    }
  }
  {
    std::lock_guard lock(running().mutex);
    running().groups.erase(pid);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
  return outcome;
}

void end_running_processes() {
  std::lock_guard lock(running().mutex);
  running().ending = true;
  for (const pid_t group : running().groups) ::kill(-group, SIGKILL);
}

}  // namespace ovl
