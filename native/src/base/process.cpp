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

namespace {

// Standard input from /dev/null, the outputs into the pipes, the signals as a
// new program has them, and a process group of its own.
void set_up(SpawnSettings& settings, const Pipe& out, const Pipe& err) {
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
}

// Started and noted at once, so that the program's end finds every one.
Result<pid_t> start_noted(const std::vector<std::string>& argv, const SpawnSettings& settings) {
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  pid_t pid = 0;
  std::lock_guard lock(running().mutex);
  if (running().ending) return fail(kEnding);
  const int rc = ::posix_spawn(&pid, argv[0].c_str(), &settings.actions, &settings.attributes,
                               args.data(), environ);
  if (rc != 0) return fail(os_error_text(rc));
  running().groups.insert(pid);
  return pid;
}

// A program started, and whether it has been stopped.
struct Child {
  pid_t pid = 0;
  Clock::time_point deadline;
  bool stopped = false;

  void stop() {
    if (stopped) return;
    stopped = true;
    ::kill(-pid, SIGKILL);
  }
};

// What a read of one output brought: kept while the program is not stopped,
// and only drained after.
void take_output(Child& child, int which, const char* bytes, std::size_t got,
                 const OutputLimits& limits, std::size_t taken[2], bool& err_cut,
                 ProcessOutcome& outcome) {
  taken[which] += got;
  if (taken[which] > (which == 0 ? limits.out_bytes : limits.err_bytes)) {
    if (!child.stopped) outcome.wrote_too_much = true;
    child.stop();
  }
  if (child.stopped) return;
  if (which == 0) {
    outcome.out.append(bytes, got);
    return;
  }
  outcome.err.append(bytes, got);
  if (outcome.err.size() > 2 * limits.err_kept) {
    outcome.err.erase(0, outcome.err.size() - limits.err_kept);
    err_cut = true;
  }
}

// Both outputs read until they close, or until the program, stopped, leaves
// them open to another that holds them.
void read_outputs(Child& child, const Pipe& out, const Pipe& err, const OutputLimits& limits,
                  ProcessOutcome& outcome) {
  pollfd watched[2] = {{out.read.get(), POLLIN, 0}, {err.read.get(), POLLIN, 0}};
  std::size_t taken[2] = {0, 0};
  bool err_cut = false;  // its start was let go
  int open = 2;
  while (open > 0) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(child.deadline - Clock::now())
            .count();
    if (left <= 0 && !child.stopped) {
      outcome.timed_out = true;
      child.stop();
    }
    const int ready = ::poll(watched, 2, child.stopped ? 1000 : static_cast<int>(left));
    if (ready < 0) {
      if (errno == EINTR) continue;
      break;
    }
    if (ready == 0 && child.stopped) break;  // something else holds the pipes open
    for (int i = 0; i < 2; ++i) {
      if (watched[i].fd < 0 || !(watched[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      char buffer[65536];
      const ssize_t got = ::read(watched[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        take_output(child, i, buffer, static_cast<std::size_t>(got), limits, taken, err_cut,
                    outcome);
      } else if (got == 0 || errno != EINTR) {
        watched[i].fd = -1;
        --open;
      }
    }
  }
  if (err_cut || outcome.err.size() > limits.err_kept) {
    keep_last_lines(outcome.err, limits.err_kept);
  }
}

// Outputs closed: the program is ending, or must still be held to the limit.
// It is waited for without being reaped, and taken off the list before it
// is, so that its group's number is never signalled once it may be reused.
void wait_for_end(Child& child, ProcessOutcome& outcome) {
  for (;;) {
    siginfo_t info{};
    const int rc = ::waitid(P_PID, static_cast<id_t>(child.pid), &info,
                            WEXITED | WNOWAIT | (child.stopped ? 0 : WNOHANG));
    if (rc < 0 && errno == EINTR) continue;
    if (rc < 0 || info.si_pid == child.pid) break;
    if (Clock::now() >= child.deadline) {
      outcome.timed_out = true;
      child.stop();
    } else {
      ::usleep(20000);
    }
  }
  {
    std::lock_guard lock(running().mutex);
    running().groups.erase(child.pid);
  }
  int status = 0;
  while (::waitpid(child.pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (WIFEXITED(status)) outcome.exit_code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
}

}  // namespace

Result<ProcessOutcome> run_process(const std::vector<std::string>& argv,
                                   std::chrono::milliseconds limit, const OutputLimits& limits) {
  if (argv.empty() || argv[0].empty() || argv[0][0] != '/') {
    return fail(os_error_text(ENOENT));
  }
  auto out = OVL_TRY(make_pipe());
  auto err = OVL_TRY(make_pipe());
  SpawnSettings settings;
  set_up(settings, out, err);
  Child child;
  child.pid = OVL_TRY(start_noted(argv, settings));
  child.deadline = Clock::now() + limit;
  // Only the child writes now: our copies of the write ends would keep the
  // pipes open after it ends.
  (void)out.write.close();
  (void)err.write.close();

  ProcessOutcome outcome;
  read_outputs(child, out, err, limits, outcome);
  wait_for_end(child, outcome);
  return outcome;
}

void end_running_processes() {
  std::lock_guard lock(running().mutex);
  running().ending = true;
  for (const pid_t group : running().groups) ::kill(-group, SIGKILL);
}

}  // namespace ovl
