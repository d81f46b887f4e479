// SPDX-License-Identifier: GPL-3.0-or-later
#include "FuzzSupport.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace vqfuzz {

namespace {
std::string makeScratchFolder() {
    std::string base = "/dev/shm";
    if (::access(base.c_str(), W_OK) != 0) {
        const char* tmp = std::getenv("TMPDIR");
        base = tmp && *tmp ? tmp : "/tmp";
    }
    std::string pattern = base + "/vekquote-fuzz-XXXXXX";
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
        std::filesystem::remove_all(path, ignored);
    }
};
} // namespace

const std::string& scratchFolder() {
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
        FUZZ_CHECK(n > 0);
        done += static_cast<std::size_t>(n);
    }
    ::close(fd);
}

std::optional<std::string> readFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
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
    std::sort(names.begin(), names.end());
    return names;
}

bool referenceIsFortune(const vq::LineList& lines) {
    std::size_t separators = 0, runs = 0, emptyInRow = 0;
    for (const auto& line : lines) {
        if (line.empty()) {
            runs += ++emptyInRow == 2;
            continue;
        }
        emptyInRow = 0;
        separators += line == "%";
    }
    return separators > runs;
}

} // namespace vqfuzz
