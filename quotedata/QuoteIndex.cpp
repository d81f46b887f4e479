// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteIndex.h"

#include "quotedata/LineEnds.h"
#include "quotedata/QuoteStartFinder.h"
#include "quotedata/WorkInPieces.h"

#include <algorithm>
#include <cstdint>
#include <thread>
#include <vector>

namespace vq {

namespace {

// More threads gain little: the walk then waits on memory.
constexpr std::size_t MostIndexThreads = 8;
// The stretch of a piece whose starts tell how many the whole piece holds.
constexpr std::size_t SampleBytes = std::size_t{1} << 20;

std::size_t indexThreads(std::size_t pieces) {
    const std::size_t processors =
        std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, MostIndexThreads);
    return std::clamp<std::size_t>(pieces, 1, processors);
}

struct PieceIndex {
    QuoteStarts suite;
    QuoteStarts fortune;
    LayoutDetector counts;
};

// Where a piece may begin: just after a line that is neither empty nor "%", the first such line
// that begins at `from` or later and ends by `bound`; none when there is no such line, and the
// piece then joins the one before. So no search looks further than its own piece, even in a
// text of one line.
struct Cut {
    std::size_t at = 0;
    std::string_view lineBefore;
};
constexpr std::size_t NoCut = std::string_view::npos;

Cut cutBetween(std::string_view text, std::size_t from, std::size_t bound) {
    // One byte more, so that a CR at the bound is seen with the LF that may follow it.
    const std::string_view near = text.substr(0, std::min(bound + 1, text.size()));
    Cut cut{NoCut, {}};
    detail::forEachLine(near.substr(detail::lineStartAtOrAfter(near, from)), ByteUnits{},
                        [&](const char* begin, const char* end, const char* next) {
                            const auto after = static_cast<std::size_t>(next - text.data());
                            if (next == end || after > bound)
                                return false; // ends beyond the bound
                            const std::string_view line(begin, static_cast<std::size_t>(end - begin));
                            if (line.empty() || isFortuneSeparator(line))
                                return true;
                            cut = {after, line};
                            return false;
                        });
    return cut;
}

// Finds where quotes start in the lines from cut `from` to `to`, by the rules of both layouts, as
// the layout is known only once every piece is done. A file holds many quotes by one rule and few
// by the other, so the table kept for the layout it is not in stays small.
void indexPiece(std::string_view text, const Cut& from, std::size_t to, PieceIndex& out) {
    QuoteStartFinder finder;
    // In the state every such line leaves; the starts it may give belong to the piece before.
    if (from.at != 0)
        finder.addLine(from.lineBefore);
    // The tables get the room the piece's first megabyte says they will need, so that they do not
    // grow, each time into fresh memory, while millions of starts come in.
    const char* const begin = text.data() + from.at;
    const char* sampleEnd = to - from.at > SampleBytes ? begin + SampleBytes : nullptr;
    detail::forEachLine(text.substr(from.at, to - from.at), [&](const char* line, const char* lineEnd) {
        if (sampleEnd && line >= sampleEnd) {
            const auto walked = static_cast<std::size_t>(line - begin);
            const auto expected = [&](std::size_t found) {
                return found * (to - from.at) / walked / 4 * 5 + 64;
            };
            out.suite.reserve(expected(out.suite.size()));
            out.fortune.reserve(expected(out.fortune.size()));
            sampleEnd = nullptr;
        }
        const auto starts = finder.addLine(std::string_view(line, static_cast<std::size_t>(lineEnd - line)));
        const auto offset = static_cast<std::uint32_t>(line - text.data());
        if (starts.suite)
            out.suite.push_back(offset);
        if (starts.fortune)
            out.fortune.push_back(offset);
    });
    out.counts = finder.layoutCounts();
}

} // namespace

QuoteIndex indexQuotes(std::string_view text) {
    const std::size_t threads = indexThreads(text.size() / SmallestIndexPiece);
    return indexQuotesInPieces(text, std::max(SmallestIndexPiece, text.size() / threads + 1));
}

QuoteIndex indexQuotesInPieces(std::string_view text, std::size_t pieceSize) {
    pieceSize = std::max<std::size_t>(pieceSize, 1);
    const std::size_t pieces =
        std::max<std::size_t>(text.size() / pieceSize + (text.size() % pieceSize != 0), 1);
    std::vector<PieceIndex> found(pieces);
    const std::size_t threads = indexThreads(pieces);
    std::vector<Cut> cuts(pieces + 1, Cut{NoCut, {}});
    cuts.front() = {0, {}};
    cuts.back() = {text.size(), {}};
    workInPieces(pieces - 1, threads, [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t k = first + 1; k <= last; ++k)
            cuts[k] = cutBetween(text, k * pieceSize, std::min((k + 1) * pieceSize, text.size()));
    });
    // A piece without a cut of its own is walked by the one before, up to the next cut there is.
    std::vector<std::size_t> ends(pieces);
    for (std::size_t k = pieces, end = text.size(); k-- > 0;) {
        ends[k] = end;
        if (cuts[k].at != NoCut)
            end = cuts[k].at;
    }
    workInPieces(pieces, threads, [&](std::size_t, std::size_t first, std::size_t last) {
        for (std::size_t k = first; k < last; ++k)
            if (cuts[k].at != NoCut)
                indexPiece(text, cuts[k], ends[k], found[k]);
    });
    LayoutDetector counts;
    for (const PieceIndex& piece : found)
        counts.addCountsOf(piece.counts);
    QuoteIndex index;
    index.layout = counts.layout();
    const bool fortune = index.layout == QuoteLayout::Fortune;
    if (pieces == 1) {
        index.starts = std::move(fortune ? found.front().fortune : found.front().suite);
        return index;
    }
    std::vector<const QuoteStarts*> tables;
    for (const PieceIndex& piece : found)
        tables.push_back(fortune ? &piece.fortune : &piece.suite);
    index.starts = QuoteStarts::joined(tables, threads);
    return index;
}

} // namespace vq
