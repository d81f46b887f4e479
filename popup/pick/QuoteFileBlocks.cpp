// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/QuoteFileBlocks.h"

#include "quotedata/LineEnds.h"
#include "quotedata/TextEncoding.h"
#include "quotedata/Utf16Text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <utility>

namespace vq {

void splitLineViews(std::string_view text, LineViews& lines) {
    detail::forEachLine(detail::textBeforeNul(text), [&](const char* begin, const char* end) {
        lines.emplace_back(begin, static_cast<std::size_t>(end - begin));
    });
}

QuoteFileBlocks::QuoteFileBlocks(const std::string& path, std::size_t bufferSize) : file_(path) {
    if (!file_.isOpen())
        fail();
    buffer_.resize(std::max<std::size_t>(bufferSize, 1));
    char mark[Utf16MarkSize];
    // Only within the bytes the file held when it was opened.
    if (file_.size() >= sizeof mark &&
        ::pread(file_.descriptor(), mark, sizeof mark, 0) == static_cast<ssize_t>(sizeof mark))
        utf16_ = utf16OrderMark(std::string_view(mark, sizeof mark));
    if (utf16_) {
        // The text begins after the byte order mark.
        decoder_.emplace(*utf16_);
        if (!file_.seek(Utf16MarkSize))
            fail();
    }
}

void QuoteFileBlocks::fail() const {
    // The name alone, without the system's reason, as the popup has always said it.
    file_.fail({});
}

bool QuoteFileBlocks::next(std::string_view& block) {
    for (;;) {
        const std::string_view unread(buffer_.data() + begin_, end_ - begin_);
        std::size_t cut = 0;
        if (atEnd_) {
            cut = unread.size();
        } else if (const auto lf = unread.rfind('\n'); lf != std::string_view::npos) {
            cut = lf + 1;
        } else if (unread.size() > 1) {
            // A CR as the very last byte may yet be followed by the LF of its pair.
            if (const auto cr = unread.rfind('\r', unread.size() - 2); cr != std::string_view::npos)
                cut = cr + 1;
        }
        if (cut > 0) {
            block = unread.substr(0, cut);
            begin_ += cut;
            // A UTF-8 byte order mark that opens the text, as read or decoded from UTF-16, is none
            // of it. The first block holds the whole first line, and so the whole mark.
            if (std::exchange(atStart_, false) && block.starts_with(Utf8OrderMark)) {
                block.remove_prefix(Utf8OrderMark.size());
                if (block.empty())
                    continue;
            }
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
        if (end_ == buffer_.size())
            buffer_.resize(buffer_.size() * 2);
        const ssize_t n = readText();
        if (n < 0)
            fail();
        if (n == 0)
            atEnd_ = true;
        end_ += static_cast<std::size_t>(n);
    }
}

ssize_t QuoteFileBlocks::readText() {
    if (!decoder_)
        return file_.read(buffer_.data() + end_, buffer_.size() - end_);
    // UTF-16 is read into a buffer of its own, no more of it than surely fits once decoded.
    if (buffer_.size() - end_ < Utf16Decoder::maxOutput(2))
        buffer_.resize(end_ + Utf16Decoder::maxOutput(2));
    raw_.resize((buffer_.size() - end_ - Utf16Decoder::maxOutput(0)) / 3 * 2);
    for (;;) {
        const ssize_t n = file_.read(raw_.data(), raw_.size());
        if (n < 0)
            return n;
        char* const at = buffer_.data() + end_;
        char* const written =
            n == 0 ? decoder_->finish(at) : decoder_->feed(std::string_view(raw_.data(), std::size_t(n)), at);
        // A lone byte or a high surrogate gives no text until the rest of its character is read.
        if (written > at || n == 0)
            return written - at;
    }
}

void QuoteFileBlocks::rewind() {
    atEnd_ = false;
    atStart_ = true;
    begin_ = end_ = 0;
    if (!file_.seek(utf16_ ? Utf16MarkSize : 0))
        fail();
    if (utf16_)
        decoder_.emplace(*utf16_);
}

} // namespace vq
