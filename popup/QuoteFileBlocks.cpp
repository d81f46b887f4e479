// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteFileBlocks.h"

#include "LineEnds.h"
#include "LineList.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

namespace vq {

// Reads a file in blocks of whole lines, so a large file need not be held in memory. The
// constructor opens the file, next() hands out its blocks in order, and rewind() starts again from
// the first. A regular file is read piecewise into one buffer, anything else is left to
// readFileBytes. A block is a view that the following next() may overwrite.
void splitLineViews(std::string_view text, LineViews& lines) {
    detail::forEachLine(detail::textBeforeNul(text), [&](const char* begin, const char* end) {
        lines.emplace_back(begin, static_cast<std::size_t>(end - begin));
    });
}

QuoteFileBlocks::QuoteFileBlocks(const std::string& path, std::size_t bufferSize) : path_(path) {
    if (path.empty())
        fail();
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd_ < 0)
        fail();
    struct stat st {};
    // open() accepts a directory for reading, so it is turned away here. The descriptor is closed
    // by hand because a constructor that throws runs no destructor.
    if (::fstat(fd_, &st) != 0 || S_ISDIR(st.st_mode)) {
        ::close(fd_);
        fd_ = -1;
        fail();
    }
    seekable_ = S_ISREG(st.st_mode);
    if (!seekable_) {
        ::close(fd_);
        fd_ = -1;
        whole_ = readFileBytes(path);
        return;
    }
    // At least one byte, since doubling zero would never make room.
    buffer_.resize(std::max<std::size_t>(bufferSize, 1));
}

QuoteFileBlocks::~QuoteFileBlocks() {
    if (fd_ >= 0)
        ::close(fd_);
}

void QuoteFileBlocks::fail() const {
    throw std::runtime_error("Cannot open file " + path_);
}

bool QuoteFileBlocks::next(std::string_view& block) {
    if (!seekable_) {
        if (atEnd_ || whole_.empty())
            return false;
        atEnd_ = true;
        block = whole_;
        return true;
    }
    for (;;) {
        const std::string_view unread(buffer_.data() + begin_, end_ - begin_);
        std::size_t cut = 0;
        if (atEnd_) {
            cut = unread.size();
        } else if (const auto lf = unread.rfind('\n'); lf != std::string_view::npos) {
            // With "ab\r\ncd" unread, the block is the first 4 bytes and "cd" waits for more.
            cut = lf + 1;
        } else if (unread.size() > 1) {
            // A CR as the very last byte may yet be followed by the LF of its pair.
            if (const auto cr = unread.rfind('\r', unread.size() - 2); cr != std::string_view::npos)
                cut = cr + 1;
        }
        if (cut > 0) {
            block = unread.substr(0, cut);
            begin_ += cut;
            return true;
        }
        if (atEnd_)
            return false;

        // No whole line yet: keep the unread bytes, make room and read on.
        if (begin_ > 0) {
            std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
            end_ -= begin_;
            begin_ = 0;
        }
        // One line fills the whole buffer; a read() of zero bytes would pass for the end of the
        // file.
        if (end_ == buffer_.size())
            buffer_.resize(buffer_.size() * 2);
        const ssize_t n = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail();
        }
        // The loop runs once more, to hand out a last line that has no line end.
        if (n == 0)
            atEnd_ = true;
        end_ += static_cast<std::size_t>(n);
    }
}

void QuoteFileBlocks::rewind() {
    atEnd_ = false;
    begin_ = end_ = 0;
    if (seekable_ && ::lseek(fd_, 0, SEEK_SET) != 0)
        fail();
}

} // namespace vq
