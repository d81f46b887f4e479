// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paths that name no quote file, as a user may hand one to the programs: a file that is not there, a
// folder, a named pipe nobody writes into, a socket and an endless device; each with the reason the
// user is told. And a watchdog for the tests that would hang were a program to wait on one of them.

#include <string>
#include <vector>

namespace vqtest {

struct StrangePath {
    const char* kind;
    std::string path;
    std::string reason;
};

// Made in `folder`, which must exist; the device is /dev/zero. One of each kind, in this order.
std::vector<StrangePath> strangePaths(const std::string& folder);
inline constexpr const char* StrangeKinds[] = {"missing", "folder", "named_pipe", "socket", "endless_device"};
// The same without the folder, for where a folder of quote files is taken too.
inline constexpr const char* NoQuoteSourceKinds[] = {"missing", "named_pipe", "socket", "endless_device"};

// The one of `kind`, made in `folder`.
StrangePath strangePath(const std::string& folder, const std::string& kind);

// Ends the test process with SIGALRM unless it is gone within `seconds`: a read that blocks shows
// as a failed test instead of a run that never ends.
class Watchdog {
  public:
    explicit Watchdog(unsigned seconds);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;
};

// While this lives, files are opened with the rights of an ordinary user (65534) even when the
// tests run as root, where permissions alone stop no read.
class ReadsAsOrdinaryUser {
  public:
    ReadsAsOrdinaryUser();
    ~ReadsAsOrdinaryUser();
    ReadsAsOrdinaryUser(const ReadsAsOrdinaryUser&) = delete;
    ReadsAsOrdinaryUser& operator=(const ReadsAsOrdinaryUser&) = delete;
};

} // namespace vqtest
