// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/pick/ShownQuotes.h"

namespace vq {

TextLength textLength(std::string_view line) {
    // Every byte but the continuation bytes of a UTF-8 sequence begins a character. A plain loop,
    // so that the compiler counts many bytes a step: the whole file passes through here.
    std::size_t continuing = 0;
    for (const char c : line)
        continuing += (static_cast<unsigned char>(c) & 0xC0) == 0x80;
    return {line.size(), line.size() - continuing};
}

namespace {

constexpr TextLength LineBreaks(std::size_t n) {
    return {n, n};
}

} // namespace

std::optional<ShownQuote> SuiteShownQuotes::addLine(std::string_view line, TextLength length,
                                                    bool startsQuote) {
    const std::size_t number = next_++;
    if (line.empty())
        return finish();
    if (inBlock_) {
        block_.length += LineBreaks(1);
        block_.length += length;
        return std::nullopt;
    }
    inBlock_ = true;
    counted_ = blocks_ == Blocks::All || startsQuote;
    block_ = {number, length};
    return std::nullopt;
}

std::optional<ShownQuote> SuiteShownQuotes::finish() {
    const bool ended = inBlock_ && counted_;
    inBlock_ = false;
    return ended ? std::optional(block_) : std::nullopt;
}

std::optional<ShownQuote> FortuneShownQuotes::addLine(std::string_view line, TextLength length) {
    const std::size_t number = next_++;
    if (isFortuneSeparator(line))
        return finish();
    if (line.empty()) {
        if (hasText_)
            ++emptyLinesHeld_;
        return std::nullopt;
    }
    if (!hasText_) {
        hasText_ = true;
        quote_ = {number, length};
    } else {
        quote_.length += LineBreaks(emptyLinesHeld_ + 1);
        quote_.length += length;
    }
    emptyLinesHeld_ = 0;
    return std::nullopt;
}

std::optional<ShownQuote> FortuneShownQuotes::finish() {
    const bool ended = hasText_;
    hasText_ = false;
    emptyLinesHeld_ = 0;
    return ended ? std::optional(quote_) : std::nullopt;
}

} // namespace vq
