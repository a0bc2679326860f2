#pragma once

// Child processes for tests of what another process or another user of the machine can do to
// a file: a body run in a child, optionally as the unprivileged user "nobody", which a test
// running as root can switch to (a test that cannot skips).

#include <grp.h>
#include <signal.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace tessaly::test {

inline constexpr uid_t kOtherUser = 65534;
inline constexpr gid_t kOtherGroup = 65534;

inline bool CanActAsOtherUser() { return ::geteuid() == 0; }

// Starts `body` in a child process, which exits 0 when the body returns.
template <typename Body>
pid_t StartChild(Body body) {
  const pid_t child = ::fork();
  if (child == 0) {
    body();
    _exit(0);
  }
  return child;
}

// Starts `body` in a child that has become the other user first (exit 99 when it could not).
template <typename Body>
pid_t StartAsOtherUser(Body body) {
  return StartChild([&] {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kOtherGroup, kOtherGroup, kOtherGroup) != 0 ||
        ::setresuid(kOtherUser, kOtherUser, kOtherUser) != 0)
      _exit(99);
    body();
  });
}

// The child's exit status; -1 when it did not exit (a signal ended it).
inline int WaitFor(pid_t child) {
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

inline int StopChild(pid_t child) {
  ::kill(child, SIGKILL);
  return WaitFor(child);
}

// A one-byte signal from a child that it is ready.
class ReadySignal {
 public:
  ReadySignal() { (void)::pipe(m_fds); }
  ~ReadySignal() {
    ::close(m_fds[0]);
    ::close(m_fds[1]);
  }
  ReadySignal(const ReadySignal&) = delete;
  ReadySignal& operator=(const ReadySignal&) = delete;

  void Give() const { (void)::write(m_fds[1], "r", 1); }
  bool Await() const {
    char byte = 0;
    return ::read(m_fds[0], &byte, 1) == 1;
  }

 private:
  int m_fds[2] = {-1, -1};
};

}  // namespace tessaly::test
