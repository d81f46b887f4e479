#include "LineList.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vq {

namespace {
// Calls `line(begin, end)` for every line of `text`. Line ends are found with memchr, one search
// for CR and one for LF, each resumed only once the other has passed it.
template <typename LineFn> void forEachLine(std::string_view text, LineFn&& line) {
    const char* p = text.data();
    const char* const end = p + text.size();
    const auto next = [end](const char* from, char c) {
        const void* hit = std::memchr(from, c, static_cast<std::size_t>(end - from));
        return hit ? static_cast<const char*>(hit) : end;
    };
    const char* cr = next(p, '\r');
    const char* lf = next(p, '\n');
    while (p < end) {
        if (cr < p)
            cr = next(p, '\r');
        if (lf < p)
            lf = next(p, '\n');
        const char* eol = cr < lf ? cr : lf;
        line(p, eol);
        if (eol == end)
            break;
        p = eol + ((eol == cr && eol + 1 == lf) ? 2 : 1);
    }
}
} // namespace

LineList splitLines(std::string_view text) {
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);

    // Counting first costs little and spares the list every reallocation.
    std::size_t count = 0;
    forEachLine(text, [&](const char*, const char*) { ++count; });
    LineList lines;
    lines.reserve(count);
    forEachLine(text, [&](const char* begin, const char* end) { lines.emplace_back(begin, end); });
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
    if (S_ISREG(st.st_mode) && st.st_size > 0)
        bytes.resize(static_cast<std::size_t>(st.st_size) + 1); // + 1: room to see the end at once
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
