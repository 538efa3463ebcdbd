#pragma once
// A bound on a check that must end at once: when it has not ended in time (an open that waits
// for a pipe's other end, a read of a device without end), the test program stops with a
// message and a failing status instead of hanging.
#include <csignal>
#include <unistd.h>

class Deadline {
public:
    explicit Deadline(unsigned seconds = 10)
    {
        struct sigaction action {};
        action.sa_handler = &expired;
        sigemptyset(&action.sa_mask);
        sigaction(SIGALRM, &action, &previous_);
        ::alarm(seconds);
    }
    ~Deadline()
    {
        ::alarm(0);
        sigaction(SIGALRM, &previous_, nullptr);
    }
    Deadline(const Deadline&) = delete;
    Deadline& operator=(const Deadline&) = delete;

private:
    static void expired(int)
    {
        static constexpr char message[] = "\nA check that must end at once did not end in time: it waits or reads without end.\n";
        [[maybe_unused]] const auto written = ::write(STDERR_FILENO, message, sizeof message - 1);
        ::_exit(3);
    }

    struct sigaction previous_ {};
};
