// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/robustness/ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace vqtest {

namespace {
// Close-on-exec does not act at fork, so a forked child inherits both ends and has to close the
// one it must not hold.
void makePipe(int& readEnd, int& writeEnd) {
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("no pipe");
    readEnd = fds[0];
    writeEnd = fds[1];
}

// Setting -1 makes a second call harmless, as when the destructor follows release().
void closeIfOpen(int& fd) {
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}
} // namespace

StartLine::StartLine() {
    makePipe(read_, write_);
}

StartLine::~StartLine() {
    closeIfOpen(read_);
    closeIfOpen(write_);
}

void StartLine::release() {
    closeIfOpen(write_); // every reader sees the end of the pipe at once
}

// No byte is written to this pipe: read() returns 0 once the last copy of the write end is closed,
// and that ends the wait.
void StartLine::wait() const {
    char byte;
    while (::read(read_, &byte, 1) < 0 && errno == EINTR) {
    }
}

// The child's inherited write end would keep the pipe open, and its own wait() would never return.
void StartLine::closeInChild() const {
    ::close(write_);
}

ChildProcess::ChildProcess(const std::function<void()>& work, const StartLine* start) {
    int begunWrite = -1;
    makePipe(begun_, begunWrite);
    pid_ = ::fork();
    if (pid_ < 0)
        throw std::runtime_error("cannot fork");
    if (pid_ == 0) {
        ::close(begun_);
        if (start) {
            start->closeInChild();
            start->wait();
        }
        // Sent only after the start line, so begun() cannot return for a child still held there.
        const char byte = 'b';
        if (::write(begunWrite, &byte, 1) != 1)
            ::_exit(3);
        int code = 0;
        try {
            work();
        } catch (...) {
            code = 1;
        }
        // No exit handlers or destructors of the test process run in the child.
        ::_exit(code);
    }
    ::close(begunWrite);
}

ChildProcess::~ChildProcess() {
    if (!ended_ && pid_ > 0) {
        ::kill(pid_, SIGKILL);
        int status;
        ::waitpid(pid_, &status, 0);
    }
    closeIfOpen(begun_);
}

// The parent's clock is read once the byte arrives, or once the pipe ends because the child died
// before sending it.
Clock::time_point ChildProcess::begun() {
    char byte;
    while (::read(begun_, &byte, 1) < 0 && errno == EINTR) {
    }
    return Clock::now();
}

void ChildProcess::kill() {
    ::kill(pid_, SIGKILL);
}

bool ChildProcess::waitUntil(Clock::time_point deadline, int& status) {
    for (;;) {
        const pid_t done = ::waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            // Once reaped, the pid may be reused, so the destructor must not signal it.
            ended_ = true;
            return true;
        }
        if (Clock::now() >= deadline) {
            ::kill(pid_, SIGKILL);
            ::waitpid(pid_, &status, 0);
            ended_ = true;
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void sleepUntil(Clock::time_point moment) {
    // Slack is in nanoseconds; 0 would restore the default instead. The static makes the call
    // once.
    static const bool fineSlack = ::prctl(PR_SET_TIMERSLACK, 1UL, 0UL, 0UL, 0UL) == 0;
    (void)fineSlack;
    const auto sinceEpoch = std::chrono::duration_cast<std::chrono::nanoseconds>(moment.time_since_epoch());
    // An absolute time, so a sleep resumed after a signal does not run longer: 5.25 s becomes 5
    // and 250000000.
    timespec at{};
    at.tv_sec = static_cast<time_t>(sinceEpoch.count() / 1000000000);
    at.tv_nsec = static_cast<long>(sinceEpoch.count() % 1000000000);
    // steady_clock is CLOCK_MONOTONIC here.
    while (::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr) == EINTR) {
    }
}

} // namespace vqtest
