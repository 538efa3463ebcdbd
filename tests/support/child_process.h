#pragma once
// Runs a piece of a test in a child process of its own, for what would harm the test program
// itself (a file-size limit, a mount of its own). The child sees the parent's state as it was at
// the fork and reports through its exit status.
#include <cstdio>
#include <functional>
#include <csignal>
#include <poll.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace test_support {

// The exit status of body run in a child (what it returns, 0 to 255), or -1 when the child died
// of a signal, could not be started or did not end within the seconds given (it is then killed).
inline int runInChild(const std::function<int()>& body, int seconds = 60)
{
    std::fflush(nullptr);
    const pid_t pid = ::fork();
    if (pid < 0)
        return -1;
    if (pid == 0) {
        int status = 1;
        try {
            status = body();
        } catch (...) {
            std::fputs("the child's check threw\n", stderr);
        }
        std::fflush(nullptr);
        ::_exit(status);
    }
    const int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    bool ended = true;
    if (pidfd >= 0) {
        pollfd wait{pidfd, POLLIN, 0};
        ended = ::poll(&wait, 1, seconds * 1000) == 1;
        ::close(pidfd);
    }
    if (!ended) {
        std::fputs("the child did not end in time\n", stderr);
        ::kill(pid, SIGKILL);
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        ;
    return ended && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// In a child: writes that would take any file past bytes fail with EFBIG instead of ending the
// process.
inline bool limitFileSize(rlim_t bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{bytes, bytes};
    return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
}

} // namespace test_support
