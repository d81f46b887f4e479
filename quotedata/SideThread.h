// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A thread for work beside the one that makes it, started on another processor. Linux puts a new
// thread on its maker's processor, where it waits while the maker works on until the scheduler
// moves one of them: a millisecond or two, as long as the work it was made for. Started elsewhere,
// it begins at once; from then on it runs wherever the scheduler puts it.

#include <pthread.h>

#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace vq {

class SideThread {
  public:
    SideThread() = default;
    // Runs work() on the new thread. Throws std::system_error when no thread is to be had.
    template <typename Work> explicit SideThread(Work work) {
        start([](void* w) { (*static_cast<Work*>(w))(); }, new Work(std::move(work)),
              [](void* w) { delete static_cast<Work*>(w); });
    }
    // Waits for the thread.
    ~SideThread() { join(); }

    SideThread(SideThread&& other) noexcept;
    SideThread& operator=(SideThread&& other) noexcept;
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;

    // Waits until the work is done; nothing when there is no thread.
    void join() noexcept;

  private:
    // Takes `work` over: the thread drops it when done, or this when no thread is made.
    void start(void (*run)(void*), void* work, void (*drop)(void*));

    pthread_t thread_{};
    bool joinable_ = false;
};

// work() on a side thread, its result (or what it threw) to come out of the future. The thread is
// waited for when the returned pair goes. Throws std::system_error when no thread is to be had.
template <typename Work> auto runAside(Work work) {
    using Result = std::invoke_result_t<Work&>;
    std::packaged_task<Result()> task(std::move(work));
    std::future<Result> result = task.get_future();
    return std::pair<std::future<Result>, SideThread>(
        std::move(result), SideThread([task = std::move(task)]() mutable { task(); }));
}

} // namespace vq
