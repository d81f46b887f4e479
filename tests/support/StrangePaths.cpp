// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/StrangePaths.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <sys/fsuid.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace vqtest {

// Makes the paths that are no quote file, and guards tests that open them. strangePaths can run
// again in the same folder: an existing pipe is accepted and an old socket file removed before
// bind, which would fail on it. strangePath makes the whole set and picks one. The two guard
// classes change state of the process or thread, an alarm and a file-access user, and undo it when
// destroyed.
std::vector<StrangePath> strangePaths(const std::string& folder) {
    const std::string pipe = folder + "/pipe.txt";
    if (::mkfifo(pipe.c_str(), 0644) != 0 && errno != EEXIST)
        throw std::runtime_error("no named pipe");

    const std::string socketPath = folder + "/socket.txt";
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // An equal length is refused too, as strcpy also writes the closing null.
    if (socketPath.size() >= sizeof(address.sun_path))
        throw std::runtime_error("socket path too long");
    std::strcpy(address.sun_path, socketPath.c_str());
    const int s = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ::unlink(socketPath.c_str());
    const bool bound = s >= 0 && ::bind(s, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (s >= 0)
        ::close(s);
    if (!bound)
        throw std::runtime_error("no socket");

    const std::string subfolder = folder + "/folder.txt";
    ::mkdir(subfolder.c_str(), 0755);

    return {
        {"missing", folder + "/missing.txt", std::strerror(ENOENT)},
        {"folder", subfolder, "Is a folder, not a file"},
        {"named_pipe", pipe, "Is a named pipe, not a file"},
        {"socket", socketPath, "Is a socket, not a file"},
        {"endless_device", "/dev/zero", "Is a device, not a file"},
    };
}

StrangePath strangePath(const std::string& folder, const std::string& kind) {
    for (const auto& made : strangePaths(folder))
        if (made.kind == kind)
            return made;
    throw std::logic_error("no strange path of the kind " + kind);
}

// A process has a single alarm, so a second Watchdog replaces the first one's time.
Watchdog::Watchdog(unsigned seconds) {
    ::alarm(seconds);
}

Watchdog::~Watchdog() {
    ::alarm(0);
}

// Only the calling thread's file-access user changes; the effective user stays 0, which is how the
// destructor knows to switch back.
ReadsAsOrdinaryUser::ReadsAsOrdinaryUser() {
    if (::geteuid() == 0)
        ::setfsuid(65534);
}

ReadsAsOrdinaryUser::~ReadsAsOrdinaryUser() {
    if (::geteuid() == 0)
        ::setfsuid(0);
}

} // namespace vqtest
