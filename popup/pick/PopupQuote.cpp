// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/PopupQuote.h"

#include "quotedata/LineEnds.h"
#include "quotedata/QuoteRandom.h"

#include <algorithm>
#include <memory>

namespace vq {

RandomDraw clockSeededDraw() {
    auto random = std::make_shared<QuoteRandom>();
    random->seedFromClock();
    return [random](std::size_t n) { return random->below(n); };
}

bool PopupCaptionBuilder::addLine(std::string_view line) {
    const std::size_t i = next_++;
    const bool empty = line.empty();
    if (i <= r_ && i >= 2 && !empty && previousEmpty_) {
        caption_.clear();
        textSeen_ = endFound_ = false;
    }
    previousEmpty_ = empty;
    if (!endFound_) {
        if (!empty)
            textSeen_ = true;
        else if (textSeen_)
            endFound_ = true;
        caption_ += "\n\r";
        caption_ += line;
    }
    return !(i >= r_ && endFound_);
}

bool FortuneCaptionBuilder::addLine(std::string_view line) {
    if (done_)
        return false;
    const std::size_t i = next_++;
    if (isFortuneSeparator(line)) {
        endQuote();
        // A "%" line at or after r ends the quote that holds r.
        if (i >= r_ && !quote_.empty())
            done_ = true;
        else if (i >= r_ && !above_.empty()) {
            // If the quote of r has no text and none above has, done_ stays false and reading goes
            // on to the first quote with text below.
            quote_ = std::move(above_);
            done_ = true;
        }
        if (!done_)
            quote_.clear();
        return !done_;
    }
    if (line.empty()) {
        if (quoteHasText_)
            ++emptyLinesHeld_;
        return true;
    }
    // Empty lines are written only once text follows, so those at a quote's end never reach the
    // caption.
    for (; emptyLinesHeld_ > 0; --emptyLinesHeld_)
        quote_ += "\n\r";
    quote_ += "\n\r";
    quote_ += line;
    quoteHasText_ = true;
    return true;
}

// next_ is already one past the "%" line, so next_ <= r_ means that line stands before r. A "%" on
// r itself leaves the quote in quote_ for addLine to keep.
void FortuneCaptionBuilder::endQuote() {
    // Before r, a quote with text is the one shown should the quote of r have none.
    if (quoteHasText_ && next_ <= r_)
        above_.swap(quote_);
    quoteHasText_ = false;
    emptyLinesHeld_ = 0;
}

const std::string& FortuneCaptionBuilder::caption() {
    // Setting done_ makes a second call return the same caption.
    if (!done_) {
        // The end of the file ends the last quote like a "%" line.
        const bool hasText = quoteHasText_;
        endQuote();
        if (!hasText)
            quote_ = std::move(above_);
        done_ = true;
    }
    return quote_;
}

std::string popupCaption(const LineViews& lines, std::size_t r) {
    if (lines.empty())
        return {};
    // The builders know no line count: past the end, each would take the file's end for r's quote.
    r = std::min(r, lines.size() - 1);
    if (detectLayout(lines) == QuoteLayout::Fortune) {
        FortuneCaptionBuilder builder(r);
        for (const auto line : lines)
            if (!builder.addLine(line))
                break;
        return builder.caption();
    }
    PopupCaptionBuilder builder(r);
    for (const auto line : lines)
        if (!builder.addLine(line))
            break;
    return builder.caption();
}

std::string popupCaption(QuoteFileBlocks& file, QuoteLayout layout, std::size_t r) {
    const auto build = [&](auto builder) {
        file.rewind();
        LineViews lines;
        std::string_view block;
        bool wanted = true;
        while (wanted && file.next(block)) {
            lines.clear();
            splitLineViews(block, lines);
            for (const auto line : lines)
                if (!(wanted = builder.addLine(line)))
                    break;
            // The reader would go on to give the bytes after the NUL, which are not text.
            if (block.find('\0') != std::string_view::npos)
                break;
        }
        // Copied, because the builder that owns the caption ends with this call.
        return std::string(builder.caption());
    };
    if (layout == QuoteLayout::Fortune)
        return build(FortuneCaptionBuilder(r));
    return build(PopupCaptionBuilder(r));
}

PopupQuoteChoice choosePopupQuote(const std::string& path, const RandomDraw& draw, std::size_t bufferSize) {
    QuoteFileBlocks file(path, bufferSize);
    std::string_view block;

    std::size_t lineCount = 0;
    LayoutDetector layout;
    bool utf8 = true;
    bool textEnded = false; // at a NUL byte; the encoding still looks at every byte
    while (file.next(block)) {
        utf8 = utf8 && isValidUtf8(block);
        if (textEnded)
            continue;
        const std::string_view text = detail::textBeforeNul(block);
        textEnded = text.size() < block.size();
        detail::forEachLine(text, [&](const char* begin, const char* end) {
            ++lineCount;
            layout.addLine(std::string_view(begin, static_cast<std::size_t>(end - begin)));
        });
    }

    // An empty file draws below 0, which gives r = 0 and an empty caption.
    const std::size_t r = draw(lineCount);
    std::string caption = popupCaption(file, layout.layout(), r);
    return {lineCount, layout.layout(), r, std::move(caption),
            utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252};
}

} // namespace vq
