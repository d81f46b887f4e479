// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quote file as the viewer holds it: the text, kept whole, and where each quote starts in it.
//
// The quote is the unit kept, not the line: a quote's lines are split out when it is shown or
// searched, its name is made when a list asks for it. So a file costs its own size and a few bytes a
// quote, whatever its lines, even when every quote is a single letter (three lines in seven
// bytes): about two bytes a quote where it starts (see QuoteStarts). Each file keeps its own
// numbers from 0; several can be held side by side, each with a text of its own or with its share
// of one block that they were read into together. Copies share the text, which never changes.

#include "quotedata/HugePageAllocator.h"
#include "quotedata/QuoteLayout.h"
#include "quotedata/QuoteStarts.h"
#include "quotedata/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>

namespace vq {

class QuoteFile {
  public:
    // The longest text a file may have: quotes are placed by 32-bit offsets.
    static constexpr std::size_t MaxText = std::numeric_limits<std::uint32_t>::max();

    // No text and no quotes.
    QuoteFile();
    // Indexes `text` in the layout it is written in (see LayoutDetector); nothing from its first
    // NUL byte on is kept. Throws std::length_error for a text longer than MaxText.
    //
    // Suite layout: the first non-empty line begins quote 0, and after it every run of two or more
    // empty lines ends a quote; the next non-empty line begins the next one.
    //
    // Fortune layout: every "%" line ends a quote. A quote runs from its first non-empty line to
    // its last one, the empty lines between them kept; a quote without a non-empty line is none.
    explicit QuoteFile(BigString text);
    explicit QuoteFile(std::string_view text) : QuoteFile(BigString(text)) {}
    // The same for bytes `offset` to `offset + size` of a text that several files were read into,
    // which the file keeps while it lasts.
    QuoteFile(std::shared_ptr<const BigString> block, std::size_t offset, std::size_t size);

    // The text, up to its first NUL byte, without the UTF-8 byte order mark it may begin with: the
    // mark tells how the file is written and is no character of its first quote.
    std::string_view text() const { return text_; }
    QuoteLayout layout() const { return layout_; }
    std::int32_t count() const { return static_cast<std::int32_t>(starts_.size() - 1); }

    // Where quote q begins in the text; the text's size for q == count().
    std::size_t startOf(std::int32_t q) const { return starts_[static_cast<std::size_t>(q)]; }

    // The bytes of quote q, its lines split by the rules of splitLines. In the suite's layout they
    // run up to the next quote, the empty lines after it included; in the fortune layout they end
    // with the quote's last non-empty line. A number outside 0 to count() - 1 (one left over from
    // an earlier file) has no bytes.
    std::string_view quote(std::int64_t q) const;

    // Whether the empty lines of a quote are part of what it shows: in fortune files they are, in
    // the suite's layout they only pair up to end quotes.
    bool showsEmptyLines() const { return layout_ == QuoteLayout::Fortune; }

    // Appends the name of quote q as the lists show it (see appendListName), with `number` as its
    // number: a file's own quote number, or its place among several files; `encoding` is that of
    // the text.
    void appendListName(std::string& out, std::int32_t q, std::int32_t number, TextEncoding encoding) const;

    // The memory the file holds, in bytes.
    std::size_t heldBytes() const;

  private:
    // Indexes text_.
    void index();

    std::shared_ptr<const BigString> block_; // what holds text_
    std::string_view text_;
    std::size_t heldText_ = 0; // the bytes of block_ the file answers for
    // Entry q is the offset of quote q's first line; one more entry holds the text's size.
    QuoteStarts starts_;
    QuoteLayout layout_ = QuoteLayout::Suite;
};

// Reads and indexes a file as the viewer does, a UTF-16 file as its UTF-8 text. Throws FileFailure
// as readQuoteFileText does, also for a file of more than QuoteFile::MaxText bytes.
QuoteFile readQuoteFile(const std::string& path);

} // namespace vq
