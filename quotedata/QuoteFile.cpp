// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteFile.h"

#include "files/TranslatableText.h"
#include "quotedata/LineEnds.h"
#include "quotedata/QuoteFileText.h"
#include "quotedata/QuoteIndex.h"
#include "quotedata/QuoteName.h"

#include <stdexcept>

namespace vq {

// Holds one text in a shared block and finds its quotes through a table of start offsets. Both
// filling constructors point text_ into block_ and then call index(), which trims the view and
// builds the table; quote() and appendListName() cut their pieces out of that view.
QuoteFile::QuoteFile() {
    starts_.push_back(0);
}

QuoteFile::QuoteFile(BigString text) {
    text.resize(detail::textBeforeNul(text).size());
    if (text.size() < text.capacity() / 2)
        text.shrink_to_fit(); // a NUL early in a big file: the rest of it is no text
    // Read before the move below, which takes the buffer away from text.
    heldText_ = text.capacity();
    block_ = std::make_shared<const BigString>(std::move(text));
    text_ = *block_;
    index();
}

QuoteFile::QuoteFile(std::shared_ptr<const BigString> block, std::size_t offset, std::size_t size)
    : block_(std::move(block)), text_(detail::textBeforeNul(std::string_view(*block_).substr(offset, size))),
      heldText_(size) {
    index();
}

void QuoteFile::index() {
    if (text_.starts_with(Utf8OrderMark))
        text_.remove_prefix(Utf8OrderMark.size());
    // Checked once the mark is gone, so the limit applies to just the bytes that the offsets
    // count.
    if (text_.size() > MaxText)
        throw std::length_error(VQ_TRANSLATE_NOOP("vq::FileFailure", "text too long for a quote file"));
    QuoteIndex found = indexQuotes(text_);
    starts_ = std::move(found.starts);
    layout_ = found.layout;
    // Gives the last quote an end like the others: "a\n\n\nb" in the suite's layout yields 0, 4,
    // 5, so count() is 2 and quote 0 is bytes 0 to 3.
    starts_.push_back(static_cast<std::uint32_t>(text_.size()));
}

std::string_view QuoteFile::quote(std::int64_t q) const {
    if (q < 0 || q >= count())
        return {};
    const std::size_t begin = starts_[static_cast<std::size_t>(q)];
    const std::string_view upToNext = text_.substr(begin, starts_[static_cast<std::size_t>(q) + 1] - begin);
    if (layout_ == QuoteLayout::Suite)
        return upToNext;
    // Up to the end of the last non-empty line before the next "%" line.
    std::size_t end = 0;
    detail::forEachLine(upToNext, [&](const char* lineBegin, const char* lineEnd) {
        const std::string_view line(lineBegin, static_cast<std::size_t>(lineEnd - lineBegin));
        if (isFortuneSeparator(line))
            return false;
        if (!line.empty())
            end = static_cast<std::size_t>(lineEnd - upToNext.data());
        return true;
    });
    // In a fortune file "a\n\n%\nb", quote 0 is cut from "a\n\n%\n"; end stays at 1, which leaves
    // "a".
    return upToNext.substr(0, end);
}

void QuoteFile::appendListName(std::string& out, std::int32_t q, std::int32_t number,
                               TextEncoding encoding) const {
    vq::appendListName(out, text_.substr(startOf(q)), number, encoding);
}

std::size_t QuoteFile::heldBytes() const {
    return heldText_ + starts_.heldBytes();
}

QuoteFile readQuoteFile(const std::string& path) {
    return QuoteFile(readQuoteFileText(path, QuoteFile::MaxText).text);
}

} // namespace vq
