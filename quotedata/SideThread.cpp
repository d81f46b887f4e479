// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/SideThread.h"

#include <memory>
#include <sched.h>
#include <system_error>

namespace vq {

namespace {

// Makes a thread that begins away from its maker's processor and then gets the maker's whole set
// of processors back. SideThread::start packs the work and its two functions into a Start, which
// runThread takes over and frees. Until pthread_create has succeeded, the maker owns both and
// frees them on failure. joinable_ tells whether a thread is still to be joined.
struct Start {
    void (*run)(void*);
    void* work;
    void (*drop)(void*);
    cpu_set_t allowed; // the maker's processors, for the thread once it runs
    bool restrict = false;
};

void* runThread(void* argument) {
    const std::unique_ptr<Start> start(static_cast<Start*>(argument));
    if (start->restrict)
        ::pthread_setaffinity_np(::pthread_self(), sizeof start->allowed, &start->allowed);
    start->run(start->work);
    // Dropped before the thread ends, so join() also waits for the work's destructor.
    start->drop(start->work);
    return nullptr;
}

} // namespace

void SideThread::start(void (*run)(void*), void* work, void (*drop)(void*)) {
    // From here on an exception drops the work.
    std::unique_ptr<void, void (*)(void*)> owned(work, drop);
    auto start = std::make_unique<Start>(Start{run, work, drop, {}, false});
    pthread_attr_t attributes;
    if (const int failure = ::pthread_attr_init(&attributes); failure != 0)
        throw std::system_error(failure, std::generic_category(), "thread attributes");
    cpu_set_t away;
    const int here = ::sched_getcpu();
    // When either call fails, the thread is made with default attributes.
    if (here >= 0 &&
        ::pthread_getaffinity_np(::pthread_self(), sizeof start->allowed, &start->allowed) == 0) {
        away = start->allowed;
        // With processors 0 to 3 allowed and the maker on 2, the thread may start on 0, 1 or 3.
        CPU_CLR(here, &away);
        // On a single processor there is nowhere else to go.
        start->restrict =
            CPU_COUNT(&away) > 0 && ::pthread_attr_setaffinity_np(&attributes, sizeof away, &away) == 0;
    }
    pthread_t thread{};
    const int failure = ::pthread_create(&thread, &attributes, runThread, start.get());
    ::pthread_attr_destroy(&attributes);
    if (failure != 0)
        throw std::system_error(failure, std::generic_category(), "thread");
    // The new thread owns both now and may already have freed them, so neither is touched again.
    start.release();
    owned.release();
    thread_ = thread;
    joinable_ = true;
}

SideThread::SideThread(SideThread&& other) noexcept
    : thread_(other.thread_), joinable_(std::exchange(other.joinable_, false)) {}

SideThread& SideThread::operator=(SideThread&& other) noexcept {
    if (this != &other) {
        // The old thread has to be joined before its handle is overwritten; the assignment blocks
        // until its work is done.
        join();
        thread_ = other.thread_;
        joinable_ = std::exchange(other.joinable_, false);
    }
    return *this;
}

void SideThread::join() noexcept {
    if (joinable_) {
        ::pthread_join(thread_, nullptr);
        // A thread may be joined only once; this makes later calls, the destructor's included, do
        // nothing.
        joinable_ = false;
    }
}

} // namespace vq
