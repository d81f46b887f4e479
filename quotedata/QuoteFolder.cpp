// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteFolder.h"

#include "files/FileFailure.h"
#include "files/RegularFile.h"

#include <algorithm>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <map>
#include <memory>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace vq {

namespace {

struct Candidate {
    std::string name;
    bool isLink;
    std::pair<dev_t, ino_t> file; // what the name leads to
    off_t size;
};

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

bool isHidden(std::string_view name) {
    return !name.empty() && name.front() == '.';
}

constexpr std::string_view IndexEnding = ".dat";

bool isIndexName(std::string_view name) {
    return name.size() > IndexEnding.size() && name.ends_with(IndexEnding);
}

// NAME.dat beside NAME, among quote files sorted in byte order.
bool isIndexBesideItsFile(std::string_view name, const std::vector<Candidate>& sorted) {
    const std::string_view base = name.substr(0, name.size() - IndexEnding.size());
    const auto at = std::lower_bound(sorted.begin(), sorted.end(), base,
                                     [](const Candidate& c, std::string_view n) { return c.name < n; });
    return at != sorted.end() && at->name == base;
}

} // namespace

std::string QuoteFolder::pathOf(const std::string& name) const {
    if (!path.empty() && path.back() == '/')
        return path + name;
    return path + "/" + name;
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string quoteSourceProblem(const std::string& path) {
    if (!isFolder(path))
        return quoteFileProblem(path);
    // Opening tests the right to list the folder, which the stat in isFolder does not.
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return systemReason(errno);
    ::close(descriptor);
    return {};
}

QuoteFolder listQuoteFolder(const std::string& path) {
    const auto fail = [&](int error) { throw FileFailure("Cannot open file " + path, systemReason(error)); };
    if (path.empty())
        fail(ENOENT);
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        fail(errno);
    const std::unique_ptr<DIR, CloseFolder> folder(::fdopendir(descriptor));
    if (!folder) {
        const int error = errno;
        ::close(descriptor);
        fail(error);
    }

    struct Entry {
        std::string name;
        unsigned char type; // d_type: DT_UNKNOWN where the file system does not tell
    };
    std::vector<Entry> entries;
    for (;;) {
        errno = 0;
        const dirent* entry = ::readdir(folder.get());
        if (!entry) {
            if (errno != 0)
                fail(errno);
            break;
        }
        if (!isHidden(entry->d_name)) // ".", ".." and every hidden file
            entries.push_back({entry->d_name, entry->d_type});
    }
    // In byte order NAME comes before NAME.dat, so each index beside its file is known by its name
    // when it comes, and is not looked at itself: a folder of collections has one for nearly every
    // file.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });

    QuoteFolder listing{path, {}, {}};
    std::vector<Candidate> candidates; // in byte order
    for (const Entry& entry : entries) {
        if (isIndexName(entry.name) && isIndexBesideItsFile(entry.name, candidates))
            continue;
        struct stat target {};
        if (::fstatat(descriptor, entry.name.c_str(), &target, 0) != 0) {
            // A link to nothing, or to a place this user may not look into.
            listing.passedOver.push_back({entry.name, PassedOverFile::Why::Unreadable, systemReason(errno)});
            continue;
        }
        if (!S_ISREG(target.st_mode))
            continue;
        bool isLink = entry.type == DT_LNK;
        if (entry.type == DT_UNKNOWN) {
            struct stat own {};
            isLink = ::fstatat(descriptor, entry.name.c_str(), &own, AT_SYMLINK_NOFOLLOW) == 0 &&
                     S_ISLNK(own.st_mode);
        }
        candidates.push_back({entry.name, isLink, {target.st_dev, target.st_ino}, target.st_size});
    }
    // Of the names that lead to one file, the first that is no link, else the first of all.
    std::map<std::pair<dev_t, ino_t>, const Candidate*> kept;
    for (const Candidate& candidate : candidates) {
        const auto [at, first] = kept.try_emplace(candidate.file, &candidate);
        if (!first && at->second->isLink && !candidate.isLink)
            at->second = &candidate;
    }
    for (const Candidate& candidate : candidates)
        if (const auto at = kept.find(candidate.file); at != kept.end() && at->second == &candidate) {
            listing.names.push_back(candidate.name);
            listing.bytes += static_cast<std::uint64_t>(candidate.size);
        }
    std::sort(listing.passedOver.begin(), listing.passedOver.end(),
              [](const PassedOverFile& a, const PassedOverFile& b) { return a.name < b.name; });
    return listing;
}

} // namespace vq
