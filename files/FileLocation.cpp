// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/FileLocation.h"

#include "files/FileFailure.h"

#include <cerrno>
#include <deque>
#include <fcntl.h>
#include <sys/stat.h>
#include <utility>

namespace vq {

namespace {

// As many links as the kernel itself follows in one path before it gives up with ELOOP.
constexpr int MostLinksFollowed = 40;

// Owns one descriptor, -1 for none, and closes it when it goes out of scope, so that the walk
// below can throw at any step without leaking one.
class Descriptor {
  public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    ~Descriptor() { reset(); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }
    void reset(int fd = -1) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = fd;
    }

  private:
    int fd_;
};

// Empty parts are dropped, "." and ".." are kept: "/a//b/../c" gives a, b, "..", c, and "/" gives
// nothing.
std::deque<std::string> partsOf(const std::string& path) {
    std::deque<std::string> parts;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::size_t end = slash == std::string::npos ? path.size() : slash;
        if (end > start)
            parts.emplace_back(path, start, end - start);
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    return parts;
}

int openRoot() {
    return ::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC);
}

// Reads the target of the link that is itself open as `linkFd`, hence the empty path. Empty on
// failure, with errno left for the caller.
std::string linkTarget(int linkFd) {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(linkFd, "", target.data(), target.size());
        if (n < 0)
            return {};
        // readlinkat cuts a long target without saying so; a completely filled buffer may be such
        // a cut, so it is doubled and read again.
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            return target;
        }
        target.resize(target.size() * 2);
    }
}

} // namespace

bool linkIsTrusted(uid_t linkOwner, uid_t user) {
    return linkOwner == user || linkOwner == 0;
}

std::string linkOfAnotherUserReason(const std::string& linkPath) {
    return withArgument(LinkOfAnotherUser, linkPath);
}

// Walks the path part by part, opening each from the descriptor of the folder before it, so a
// folder renamed or swapped meanwhile cannot lead the walk elsewhere. It ends with the last folder
// open and the final name in name_, or throws.
FileLocation::FileLocation(const std::string& path, const std::string& failureMessage, LastPart lastPart,
                           uid_t user)
    : path_(path), failureMessage_(failureMessage), user_(user) {
    // Past this check the path has at least one part, so the loop ends only with name_ set or by a
    // throw.
    if (path.empty() || path.back() == '/')
        fail(systemReason(path.empty() ? ENOENT : EISDIR));
    Descriptor folder(path.front() == '/' ? openRoot() : ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() < 0)
        fail(systemReason(errno));

    std::deque<std::string> parts = partsOf(path);
    // The folders walked so far, as the user would write them, to name a refused link.
    std::string walked = path.front() == '/' ? "/" : "";
    // Counted over the whole path, links within links included, so two links that point at each
    // other end in ELOOP at the 41st step.
    int linksFollowed = 0;
    while (!parts.empty()) {
        const std::string part = std::move(parts.front());
        parts.pop_front();
        const bool last = parts.empty();
        if (part == "." && !last)
            continue;
        const std::string partPath = walked + part;
        // O_PATH with O_NOFOLLOW opens a link itself, so what is looked at is what is followed.
        Descriptor opened(::openat(folder.get(), part.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (opened.get() < 0) {
            // Only the last part may be missing; a missing folder on the way is a failure. A link
            // to a name that does not exist yet gets here too, and the file's place is then where
            // the link points.
            if (last && errno == ENOENT) {
                name_ = part; // a file yet to be made
                break;
            }
            fail(systemReason(errno));
        }
        struct stat st {};
        if (::fstat(opened.get(), &st) != 0)
            fail(systemReason(errno));
        // With LastPart::NoLink a link at the end is not followed: its own name becomes name_.
        if (S_ISLNK(st.st_mode) && !(last && lastPart == LastPart::NoLink)) {
            if (!linkIsTrusted(st.st_uid, user))
                fail(linkOfAnotherUserReason(partPath));
            if (++linksFollowed > MostLinksFollowed)
                fail(systemReason(ELOOP));
            const std::string target = linkTarget(opened.get());
            if (target.empty())
                fail(systemReason(errno ? errno : ENOENT));
            std::deque<std::string> targetParts = partsOf(target);
            if (target.back() == '/' && last)
                fail(systemReason(EISDIR));
            // The target's parts go before what is left, and `folder` has not moved, so a relative
            // target counts from the link's own folder: in a/link/f with link pointing to ../x,
            // the walk goes on from a with "..", x, f.
            parts.insert(parts.begin(), targetParts.begin(), targetParts.end());
            if (target.front() == '/') {
                folder.reset(openRoot());
                walked.assign(1, '/');
                if (folder.get() < 0)
                    fail(systemReason(errno));
            }
            if (parts.empty())
                fail(systemReason(EISDIR)); // a link to "/"
            continue;
        }
        if (last) {
            name_ = part; // whatever it is: its reader or writer says why it is no file
            break;
        }
        if (!S_ISDIR(st.st_mode))
            fail(systemReason(ENOTDIR));
        // release() hands the descriptor over; otherwise `opened` would close the folder the next
        // part is looked up in.
        folder.reset(opened.release());
        walked = partPath + "/";
    }
    // Neither names an entry that a file could be made or renamed as.
    if (name_ == "." || name_ == "..")
        fail(systemReason(EISDIR));
    // An O_PATH descriptor serves for lookups but cannot be flushed, so the folder is opened again
    // for reading. Without read permission this stays -1, which is no failure. Nothing may throw
    // from here on: the destructor does not run for a half-made object.
    readableFolder_ = ::openat(folder.get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    folder_ = folder.release();
}

FileLocation::~FileLocation() {
    if (readableFolder_ >= 0)
        ::close(readableFolder_);
    if (folder_ >= 0)
        ::close(folder_);
}

// The source is left with -1 in both, so that its destructor does not close the descriptors that
// now belong here.
FileLocation::FileLocation(FileLocation&& other) noexcept
    : path_(std::move(other.path_)), failureMessage_(std::move(other.failureMessage_)),
      folder_(std::exchange(other.folder_, -1)), readableFolder_(std::exchange(other.readableFolder_, -1)),
      name_(std::move(other.name_)), user_(other.user_) {}

void FileLocation::fail(const std::string& reason) const {
    throw FileFailure(failureMessage_, reason);
}

} // namespace vq
