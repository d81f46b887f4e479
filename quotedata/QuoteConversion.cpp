// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteConversion.h"

#include "quotedata/LineSplitter.h"
#include "quotedata/Utf16Lines.h"

#include <memory>
#include <optional>

namespace vq {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

// The rules of the three layouts, shared by the line-list and the byte path so both give the same
// result. `Out` takes text lines (text) and the two empty lines between quotes (gap).
template <typename Out> class LayoutConverter {
  public:
    LayoutConverter(InputLayout layout, Out& out, const ConversionProgress& progress)
        : layout_(layout), out_(out), progress_(progress) {}

    void line(std::string_view text) {
        switch (layout_) {
        case InputLayout::OneQuotePerLine:
            out_.text(text);
            out_.gap();
            ++counter_;
            break;
        case InputLayout::BlankLineSeparated:
            if (previousEmpty_ && !text.empty()) {
                ++counter_;
                out_.gap();
            }
            previousEmpty_ = text.empty();
            if (!text.empty())
                out_.text(text);
            break;
        case InputLayout::PercentLineSeparated:
            if (text == "%%") {
                out_.gap();
                ++counter_;
            } else if (!text.empty()) {
                out_.text(text);
            }
            break;
        }
        // The same text again would change nothing on screen, so only a new value is reported.
        if (counter_ % 10 == 0 && counter_ != reported_) {
            reported_ = counter_;
            if (progress_)
                progress_(counter_);
        }
    }

    std::int64_t counter() const { return counter_; }

  private:
    InputLayout layout_;
    Out& out_;
    const ConversionProgress& progress_;
    std::int64_t counter_ = 0;
    std::int64_t reported_ = -1;
    bool previousEmpty_ = false;
};

struct ListOut {
    LineList& lines;
    void text(std::string_view t) { lines.emplace_back(t); }
    void gap() {
        lines.emplace_back();
        lines.emplace_back();
    }
};

// Appends into one buffer reserved up front, so no line costs an allocation.
struct BytesOut {
    std::string& bytes;
    void text(std::string_view t) {
        bytes.append(t);
        bytes.append(kLineEnd);
    }
    void gap() { bytes.append("\r\n\r\n"); }
};

// One file's conversion, given the file's bytes in pieces: every line goes to the copy as read and
// through the layout rules into the result. The first two bytes tell a UTF-16 file by its byte
// order mark: its lines are split on 16-bit units and go to the copy in UTF-16 (the mark kept in
// front), and to the layout rules, and so to the result, as UTF-8 without the mark.
class FileConversion {
  public:
    FileConversion(InputLayout layout, std::string& backup, std::string& result,
                   const ConversionProgress& progress)
        : backup_{backup}, out_{result}, converter_(layout, out_, progress) {}

    void feed(std::string_view piece) {
        if (decided_) {
            split(piece);
        } else if (head_.empty() && piece.size() >= Utf16MarkSize) {
            decide(piece);
        } else {
            head_.append(piece);
            if (head_.size() >= Utf16MarkSize)
                decide(std::string(std::move(head_)));
        }
    }

    void finish() {
        if (!decided_)
            decide(std::string(std::move(head_)));
        if (units_)
            units_->finish([this](std::string_view l) { unitLine(l); });
        else
            bytes_.finish([this](std::string_view l) { byteLine(l); });
    }

    std::int64_t counter() const { return converter_.counter(); }

  private:
    void decide(std::string_view start) {
        decided_ = true;
        utf16_ = utf16OrderMark(start);
        if (utf16_) {
            backup_.bytes.append(start.substr(0, Utf16MarkSize));
            start.remove_prefix(Utf16MarkSize);
            units_.emplace(*utf16_);
        }
        split(start);
    }

    void split(std::string_view piece) {
        if (units_)
            units_->feed(piece, [this](std::string_view l) { unitLine(l); });
        else
            bytes_.feed(piece, [this](std::string_view l) { byteLine(l); });
    }

    void byteLine(std::string_view line) {
        backup_.text(line);
        converter_.line(line);
    }

    void unitLine(std::string_view line) {
        appendUtf16Line(backup_.bytes, line, *utf16_);
        Utf16Decoder decoder(*utf16_);
        utf8Line_.resize(Utf16Decoder::maxOutput(line.size()));
        const char* end = decoder.finish(decoder.feed(line, utf8Line_.data()));
        converter_.line(std::string_view(utf8Line_.data(), static_cast<std::size_t>(end - utf8Line_.data())));
    }

    BytesOut backup_;
    BytesOut out_;
    LayoutConverter<BytesOut> converter_;
    bool decided_ = false;
    std::string head_; // the first bytes, while there are too few to tell the encoding by
    std::optional<Utf16Order> utf16_;
    LineSplitter<ByteUnits> bytes_; // NUL is a byte of its line, as in splitLines(NulByte::InLine)
    std::optional<Utf16LineSplitter> units_;
    std::string utf8Line_;
};

} // namespace

class PiecewiseConversion::Conversion : public FileConversion {
    using FileConversion::FileConversion;
};

ConvertedQuotes convertQuotes(const LineList& source, InputLayout layout,
                              const ConversionProgress& progress) {
    ConvertedQuotes converted;
    ListOut out{converted.lines};
    LayoutConverter<ListOut> converter(layout, out, progress);
    for (const auto& line : source)
        converter.line(line);
    converted.quoteCounter = converter.counter();
    return converted;
}

ConvertedFile convertQuoteText(std::string_view text, InputLayout layout,
                               const ConversionProgress& progress) {
    ConvertedFile converted;
    FileConversion conversion(layout, converted.backup, converted.result, progress);
    conversion.feed(text);
    conversion.finish();
    converted.quoteCounter = conversion.counter();
    return converted;
}

PiecewiseConversion::PiecewiseConversion(InputLayout layout, std::string& backup, std::string& result,
                                         const ConversionProgress& progress)
    : conversion_(std::make_unique<Conversion>(layout, backup, result, progress)) {}

PiecewiseConversion::~PiecewiseConversion() = default;

void PiecewiseConversion::feed(std::string_view piece) {
    conversion_->feed(piece);
}

void PiecewiseConversion::finish() {
    conversion_->finish();
}

std::int64_t PiecewiseConversion::quoteCounter() const {
    return conversion_->counter();
}

} // namespace vq
