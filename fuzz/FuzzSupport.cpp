// SPDX-License-Identifier: GPL-3.0-or-later
#include "fuzz/FuzzSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace vqfuzz {

namespace {
// Prefers the memory-backed /dev/shm, then a non-empty TMPDIR, then /tmp. Aborts when no folder
// can be made, as no file check could run without one.
std::string makeScratchFolder() {
    std::string base = "/dev/shm";
    if (::access(base.c_str(), W_OK) != 0) {
        const char* tmp = std::getenv("TMPDIR");
        base = tmp && *tmp ? tmp : "/tmp";
    }
    std::string pattern = base + "/vekquote-fuzz-XXXXXX";
    // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
    if (!::mkdtemp(pattern.data())) {
        std::fprintf(stderr, "cannot make a scratch folder in %s: %s\n", base.c_str(), std::strerror(errno));
        std::abort();
    }
    return pattern;
}

struct ScratchFolder {
    std::string path = makeScratchFolder();
    ~ScratchFolder() {
        std::error_code ignored;
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path, ignored);
    }
};
} // namespace

const std::string& scratchFolder() {
    // Made on the first call and shared by the whole process, so files stay between inputs unless
    // overwritten or removed. The destructor runs at normal exit, not after an abort.
    static const ScratchFolder folder;
    return folder.path;
}

std::string scratchFile(const std::string& name) {
    return scratchFolder() + "/" + name;
}

void writeFile(const std::string& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    FUZZ_CHECK(fd >= 0);
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        // A write may take only part of the bytes, hence the loop; a result of 0 is refused too,
        // since it would repeat forever.
        FUZZ_CHECK(n > 0);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::optional<std::string> readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        // Only a missing file gives nullopt. An existing empty file gives an empty string, so
        // callers can tell the two apart.
        FUZZ_CHECK(errno == ENOENT);
        return std::nullopt;
    }
    std::string bytes;
    char buffer[1 << 14];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        FUZZ_CHECK(n >= 0);
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return bytes;
}

void removeFile(const std::string& path) {
    FUZZ_CHECK(::unlink(path.c_str()) == 0 || errno == ENOENT);
}

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    FUZZ_CHECK(dir != nullptr);
    while (const dirent* entry = ::readdir(dir)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    // readdir promises no order; sorting lets callers compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
}

bool referenceIsFortune(const vq::LineList& lines) {
    std::size_t separators = 0, runs = 0, emptyInRow = 0;
    for (const auto& line : lines) {
        if (line.empty()) {
            // Counts a run of empty lines once, when its second line is met: three in a row add 1,
            // a single one adds 0.
            runs += ++emptyInRow == 2;
            continue;
        }
        emptyInRow = 0;
        separators += line == "%";
    }
    // A tie is not enough: "a", "%", "b", "", "", "c" has one separator and one run, so the answer
    // is false. An empty list gives false too.
    return separators > runs;
}

std::optional<vq::Utf16Order> referenceUtf16Mark(std::string_view bytes) {
    // substr clamps, so a text shorter than two bytes simply fails both comparisons.
    if (bytes.substr(0, 2) == "\xFF\xFE")
        return vq::Utf16Order::LittleEndian;
    if (bytes.substr(0, 2) == "\xFE\xFF")
        return vq::Utf16Order::BigEndian;
    return std::nullopt;
}

namespace {
std::vector<unsigned> unitsOf(std::string_view bytes, vq::Utf16Order order) {
    std::vector<unsigned> units;
    // An odd last byte forms no unit and is left out here; both callers handle it themselves.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        // Without the unsigned char cast, bytes from 0x80 up could turn negative and spoil the
        // sum.
        const unsigned a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        units.push_back(order == vq::Utf16Order::LittleEndian ? a + 256 * b : 256 * a + b);
    }
    return units;
}

// Division and remainder by 64 stand for the six-bit shifts. U+20AC is 8364: 8364 / 4096 = 2 gives
// E2, 130 % 64 = 2 gives 82, 8364 % 64 = 44 gives AC.
void appendUtf8(std::string& out, unsigned c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 + c / 64);
        out += static_cast<char>(0x80 + c % 64);
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 + c / 4096);
        out += static_cast<char>(0x80 + c / 64 % 64);
        out += static_cast<char>(0x80 + c % 64);
    } else {
        out += static_cast<char>(0xF0 + c / 262144);
        out += static_cast<char>(0x80 + c / 4096 % 64);
        out += static_cast<char>(0x80 + c / 64 % 64);
        out += static_cast<char>(0x80 + c % 64);
    }
}
} // namespace

std::string referenceUtf16ToUtf8(std::string_view bytes, vq::Utf16Order order) {
    const std::vector<unsigned> units = unitsOf(bytes, order);
    const auto high = [](unsigned u) { return u >= 0xD800 && u < 0xDC00; };
    const auto low = [](unsigned u) { return u >= 0xDC00 && u < 0xE000; };
    std::string out;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (high(units[i]) && i + 1 < units.size() && low(units[i + 1])) {
            // D83D DE00 gives 0x10000 + 0x3D * 1024 + 0x200 = 0x1F600. The extra ++i skips the low
            // half.
            appendUtf8(out, 0x10000 + (units[i] - 0xD800) * 1024 + (units[i + 1] - 0xDC00));
            ++i;
        } else {
            // An unpaired surrogate becomes one U+FFFD, and the unit after it is still read on its
            // own.
            appendUtf8(out, high(units[i]) || low(units[i]) ? 0xFFFD : units[i]);
        }
    }
    // A cut-off last unit also shows as one U+FFFD.
    if (bytes.size() % 2 != 0)
        appendUtf8(out, 0xFFFD);
    return out;
}

std::vector<std::string> referenceUtf16Lines(std::string_view bytes, vq::Utf16Order order) {
    const std::vector<unsigned> units = unitsOf(bytes, order);
    std::vector<std::string> lines;
    std::string current;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] != '\r' && units[i] != '\n') {
            // Unit i starts at byte 2 * i. Lines keep their source bytes and byte order, so
            // unpaired surrogates survive unchanged.
            current.append(bytes.substr(2 * i, 2));
            continue;
        }
        lines.push_back(current);
        current.clear();
        // CR LF is one line end; without the skip it would add an empty line.
        if (units[i] == '\r' && i + 1 < units.size() && units[i + 1] == '\n')
            ++i;
    }
    // The odd byte belongs to the last line, even when a line end came just before it.
    if (bytes.size() % 2 != 0)
        current += bytes.back();
    // A text that ends with a line end gets no extra empty line.
    if (!current.empty())
        lines.push_back(current);
    return lines;
}

std::string referenceUtf16Written(const std::vector<std::string>& lines, vq::Utf16Order order) {
    const bool little = order == vq::Utf16Order::LittleEndian;
    std::string out;
    for (const auto& line : lines) {
        out += line;
        // Pads a line of odd length, so 3 bytes become 4 and the line end falls on a unit
        // boundary.
        if (line.size() % 2 != 0)
            out += '\0';
        // The length 4 is needed because the literals contain NULs, where a plain C string would
        // end. The last line gets a CR LF as well, whether or not the source had one.
        out += little ? std::string("\r\0\n\0", 4) : std::string("\0\r\0\n", 4);
    }
    return out;
}

} // namespace vqfuzz
