// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Real processes for the robustness tests: a child runs a piece of the suite's own code, reports the
// moment it begins, and can be held at a start line, killed or waited for with a deadline.
//
// Children are forked from the test process, which has no threads and no application object, so
// the child may run any code of the suite.

#include <chrono>
#include <functional>
#include <sys/types.h>

namespace vqtest {

using Clock = std::chrono::steady_clock;

// Holds any number of children until release() lets them all go at once.
class StartLine {
  public:
    StartLine();
    ~StartLine();
    StartLine(const StartLine&) = delete;
    StartLine& operator=(const StartLine&) = delete;

    void release();
    // In a child: blocks until released.
    void wait() const;
    void closeInChild() const;

  private:
    int read_ = -1;
    int write_ = -1;
};

class ChildProcess {
  public:
    // Forks a child that waits at `start` (when given), tells the parent it begins, runs `work` and
    // ends with 0, or with 1 when `work` threw.
    explicit ChildProcess(const std::function<void()>& work, const StartLine* start = nullptr);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Blocks until the child has begun its work, and gives that moment.
    Clock::time_point begun();
    void kill();
    // Waits for the child to end and gives its wait status; kills it, and gives nothing, when it
    // has not ended by `deadline`.
    bool waitUntil(Clock::time_point deadline, int& status);

  private:
    pid_t pid_ = -1;
    int begun_ = -1;
    bool ended_ = false;
};

// Sleeps until `moment` with the finest timer slack the system allows: the kills must land at
// moments spread finely over writes that take a few milliseconds, and spinning instead would take
// a processor from the child being timed on a busy machine.
void sleepUntil(Clock::time_point moment);

} // namespace vqtest
