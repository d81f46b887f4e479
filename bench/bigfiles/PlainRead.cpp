// SPDX-License-Identifier: GPL-3.0-or-later
// The floor under the viewer's time to its first quote: the file read into one buffer of its size
// with read(2), timed from the start of main as the viewer's run is. Prints the seconds.

#include <chrono>
#include <cstdio>
#include <fcntl.h>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

int main(int argc, char** argv) {
    const auto start = std::chrono::steady_clock::now();
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    const int fd = ::open(argv[1], O_RDONLY | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || ::fstat(fd, &st) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    const auto size = static_cast<std::size_t>(st.st_size);
    // Not zeroed: its pages are first touched by the read, as the viewer's are.
    const std::unique_ptr<char[]> bytes(new char[size]);
    for (std::size_t filled = 0; filled < size;) {
        const ssize_t n = ::read(fd, bytes.get() + filled, size - filled);
        if (n <= 0) {
            std::perror(argv[1]);
            return 1;
        }
        filled += static_cast<std::size_t>(n);
    }
    ::close(fd);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("%.3f\n", seconds);
    return 0;
}
