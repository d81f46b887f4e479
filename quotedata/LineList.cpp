#include "LineList.h"

#include "LineEnds.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vq {

void detail::adviseHugePages(const void* data, std::size_t bytes) {
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    const auto from = (reinterpret_cast<std::uintptr_t>(data) + huge - 1) & ~(huge - 1);
    const auto to = (reinterpret_cast<std::uintptr_t>(data) + bytes) & ~(huge - 1);
    if (to > from)
        ::madvise(reinterpret_cast<void*>(from), to - from,
                  MADV_HUGEPAGE); // advice only: failure is harmless
}

LineList splitLines(std::string_view text) {
    text = detail::textBeforeNul(text);

    // Counting first costs little and spares the list every reallocation.
    std::size_t count = 0;
    detail::forEachLine(text, [&](const char*, const char*) { ++count; });
    LineList lines;
    lines.reserve(count);
    detail::forEachLine(text, [&](const char* begin, const char* end) { lines.emplace_back(begin, end); });
    return lines;
}

std::string joinLines(const LineList& lines) {
    std::size_t size = 0;
    for (const auto& line : lines)
        size += line.size() + 2;
    std::string out;
    out.reserve(size);
    for (const auto& line : lines) {
        out += line;
        out += "\r\n";
    }
    return out;
}

std::string readFileBytes(const std::string& path) {
    const auto fail = [&] { throw std::runtime_error("Cannot open file " + path); };
    if (path.empty())
        fail();
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        fail();
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};

    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode))
        fail();

    // A regular file is read straight into a buffer of its size; anything else, or a file that
    // grows meanwhile, is read on in chunks until the end.
    std::string bytes;
    std::size_t filled = 0;
    if (S_ISREG(st.st_mode) && st.st_size > 0) {
        const auto size = static_cast<std::size_t>(st.st_size) + 1; // + 1: room to see the end at once
        bytes.reserve(size);
        detail::adviseHugePages(bytes.data(), size);
        bytes.resize(size);
    }
    for (;;) {
        if (filled == bytes.size())
            bytes.resize(filled + (1 << 16));
        const ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
        if (n == 0)
            break;
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail();
        }
        filled += static_cast<std::size_t>(n);
    }
    bytes.resize(filled);
    return bytes;
}

LineList readLineList(const std::string& path) {
    return splitLines(readFileBytes(path));
}

} // namespace vq
