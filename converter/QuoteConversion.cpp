#include "QuoteConversion.h"

#include "AtomicFile.h"

#include <algorithm>
#include <cstring>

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

// Calls `visit` with every line of `text` by the rules of splitLines, without copying a line.
template <typename Visit> void forEachLine(std::string_view text, Visit&& visit) {
    if (text.empty())
        return;
    const char* p = text.data();
    const char* const end = p + text.size();
    // The next LF is remembered, so a file of CR-only line ends is not rescanned line by line.
    const auto findLf = [end](const char* from) {
        const void* lf = std::memchr(from, '\n', static_cast<std::size_t>(end - from));
        return lf ? static_cast<const char*>(lf) : end;
    };
    const char* nextLf = findLf(p);
    while (p < end) {
        if (nextLf < p)
            nextLf = findLf(p);
        const void* cr = std::memchr(p, '\r', static_cast<std::size_t>(nextLf - p));
        const char* eol = cr ? static_cast<const char*>(cr) : nextLf;
        visit(std::string_view(p, static_cast<std::size_t>(eol - p)));
        if (eol == end)
            break;
        p = eol + ((*eol == '\r' && eol + 1 < end && eol[1] == '\n') ? 2 : 1);
    }
}

} // namespace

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
    if (const auto nul = text.find('\0'); nul != std::string_view::npos)
        text = text.substr(0, nul);

    // Upper bounds, so neither buffer ever grows: a line costs its text and at most two more bytes
    // for its CR LF, and layout 0 adds four bytes per line, layout 1 at most two.
    const auto lineEnds = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n') +
                                                   std::count(text.begin(), text.end(), '\r'));
    const std::size_t backupSize = text.size() + 2 * lineEnds + 2;
    const std::size_t maxLines = lineEnds + 1;
    std::size_t resultSize = backupSize;
    if (layout == InputLayout::OneQuotePerLine)
        resultSize += 4 * maxLines;
    else if (layout == InputLayout::BlankLineSeparated)
        resultSize += 2 * maxLines;

    ConvertedFile converted;
    converted.backup.reserve(backupSize);
    converted.result.reserve(resultSize);
    BytesOut backup{converted.backup};
    BytesOut out{converted.result};
    LayoutConverter<BytesOut> converter(layout, out, progress);
    forEachLine(text, [&](std::string_view line) {
        backup.text(line);
        converter.line(line);
    });
    converted.quoteCounter = converter.counter();
    return converted;
}

std::int64_t convertQuoteFile(const std::string& path, InputLayout layout,
                              const ConversionProgress& progress) {
    ConvertedFile converted;
    {
        const std::string bytes = readFileBytes(path);
        converted = convertQuoteText(bytes, layout, progress);
    }
    writeFileAtomically(path + ".bak", converted.backup);
    writeFileAtomically(path, converted.result);
    return converted.quoteCounter;
}

std::string progressText(std::int64_t quoteCounter) {
    return "Quotes " + std::to_string(quoteCounter);
}

std::string convertedText(std::int64_t quoteCounter, const std::string& fileName) {
    return progressText(quoteCounter) + ", File Converted:" + fileName;
}

} // namespace vq
