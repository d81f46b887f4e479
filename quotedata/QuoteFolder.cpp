// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteFolder.h"

#include "FileFailure.h"
#include "RegularFile.h"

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

// Lists the quote files of one folder and checks single paths. listQuoteFolder looks at what each
// entry leads to and collects candidates or passed-over entries; only after sorting the candidates
// does it drop index files and pick one name per file, since both choices depend on the whole set
// and its order. quoteSourceProblem is a lighter check that opens a folder without reading its
// entries.
struct Candidate {
    std::string name;
    bool isLink;
    std::pair<dev_t, ino_t> file; // what the name leads to
};

struct CloseFolder {
    void operator()(DIR* folder) const { ::closedir(folder); }
};

bool isHidden(std::string_view name) {
    return !name.empty() && name.front() == '.';
}

// NAME.dat beside NAME, among names sorted in byte order.
bool isIndexBesideItsFile(std::string_view name, const std::vector<Candidate>& sorted) {
    constexpr std::string_view Ending = ".dat";
    if (name.size() <= Ending.size() || !name.ends_with(Ending))
        return false;
    const std::string_view base = name.substr(0, name.size() - Ending.size());
    // The binary search relies on the byte order listQuoteFolder sorts in; for "art.dat" it looks
    // up "art".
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
        // Saved first, because close may change errno. Once fdopendir succeeds, the stream owns
        // the descriptor and closedir closes it.
        const int error = errno;
        ::close(descriptor);
        fail(error);
    }

    QuoteFolder listing{path, {}, {}};
    std::vector<Candidate> candidates;
    for (;;) {
        // readdir returns null both at the end and on an error; only errno, cleared before each
        // call, tells them apart.
        errno = 0;
        const dirent* entry = ::readdir(folder.get());
        if (!entry) {
            if (errno != 0)
                fail(errno);
            break;
        }
        const std::string_view name = entry->d_name;
        if (isHidden(name)) // ".", ".." and every hidden file
            continue;
        struct stat target {};
        // Flag 0 follows links, so the type, device and inode are those of the file reached.
        if (::fstatat(descriptor, entry->d_name, &target, 0) != 0) {
            // A link to nothing, or to a place this user may not look into.
            listing.passedOver.push_back(
                {std::string(name), PassedOverFile::Why::Unreadable, systemReason(errno)});
            continue;
        }
        if (!S_ISREG(target.st_mode))
            continue;
        bool isLink = entry->d_type == DT_LNK;
        // Some file systems give no entry type, so the entry itself is looked at without following
        // it.
        if (entry->d_type == DT_UNKNOWN) {
            struct stat own {};
            isLink =
                ::fstatat(descriptor, entry->d_name, &own, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(own.st_mode);
        }
        candidates.push_back({std::string(name), isLink, {target.st_dev, target.st_ino}});
    }

    std::sort(candidates.begin(), candidates.end(),
              [](const Candidate& a, const Candidate& b) { return a.name < b.name; });
    // Of the names that lead to one file, the first that is no link, else the first of all.
    std::map<std::pair<dev_t, ino_t>, const Candidate*> kept;
    for (const Candidate& candidate : candidates) {
        if (isIndexBesideItsFile(candidate.name, candidates))
            continue;
        // With "a" a link to "b", "a" is taken first and "b" then replaces it; of two hard links
        // the earlier name stays. The map points into candidates, which must not change from here
        // on.
        const auto [at, first] = kept.try_emplace(candidate.file, &candidate);
        if (!first && at->second->isLink && !candidate.isLink)
            at->second = &candidate;
    }
    // The map is ordered by device and inode, so walking the candidates again restores name order.
    for (const Candidate& candidate : candidates)
        if (const auto at = kept.find(candidate.file); at != kept.end() && at->second == &candidate)
            listing.names.push_back(candidate.name);
    std::sort(listing.passedOver.begin(), listing.passedOver.end(),
              [](const PassedOverFile& a, const PassedOverFile& b) { return a.name < b.name; });
    return listing;
}

} // namespace vq
