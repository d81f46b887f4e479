// SPDX-License-Identifier: GPL-3.0-or-later
#include "nameorder/CharacterRankOrder.h"

#include "nameorder/CharacterRanks.h"
#include "nameorder/Collation.h"
#include "nameorder/RadixSort.h"
#include "quotedata/HugePageAllocator.h"
#include "quotedata/SideThread.h"
#include "quotedata/Windows1252Characters.h"
#include "quotedata/WorkInPieces.h"

#include <unicode/utf8.h>

#include <algorithm>
#include <array>
#include <future>
#include <limits>
#include <memory>
#include <numeric>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <unordered_map>
#include <utility>

namespace vq {

namespace {

// Names made and walked on one thread below this many a thread: a thread costs tens of
// microseconds to start, what some thousands of names take.
constexpr std::size_t NamesPerThread = 4096;

// How many threads share the work on n names: on a machine of one or two processors, or for a
// short list, one or two.
std::size_t threadsFor(std::size_t n) {
    const std::size_t processors = std::max(1u, std::thread::hardware_concurrency());
    return std::max<std::size_t>(1, std::min<std::size_t>({processors, 8, n / NamesPerThread}));
}

// A table of ranks taken from huge pages, like the other large tables.
struct LargeBlock {
    std::size_t bytes = 0;
    void operator()(std::uint16_t* block) const noexcept { detail::freeLarge(block, bytes); }
};
using RankText = std::unique_ptr<std::uint16_t[], LargeBlock>;

// A file's names, made on several threads and taken apart into characters, and their order by
// the ranks of those characters.
class CharacterRankSort {
  public:
    CharacterRankSort(const FileNames& names, const UCollator* collator) : collator_(collator) {
        const std::size_t n = names.count;
        encoding_ = names.encoding;
        if (encoding_ != TextEncoding::Utf8 && encoding_ != TextEncoding::Windows1252)
            return;
        // Making the names and noting their characters takes most of the time here: long lists are
        // shared out among threads, each asking a source of its own, when the source has them.
        std::vector<std::unique_ptr<NameSource>> sources;
        for (std::size_t p = 1; p < threadsFor(n); ++p) {
            std::unique_ptr<NameSource> source = names.source.sourceForThread();
            if (!source)
                break;
            sources.push_back(std::move(source));
        }
        std::vector<Piece> pieces(sources.size() + 1);
        workInPieces(n, pieces.size(), [&](std::size_t p, std::size_t begin, std::size_t end) {
            pieces[p].make(p == 0 ? names.source : *sources[p - 1], begin, end, encoding_);
        });
        std::size_t size = 0;
        for (const Piece& piece : pieces) {
            // A byte that is no UTF-8 is a character QString and ICU may read otherwise: not taken
            // apart here.
            if (piece.stray)
                return;
            size += piece.text.size();
        }
        if (size >= std::numeric_limits<std::uint32_t>::max())
            return;
        // Each piece keeps its text: name i's bytes are at nameStart_[i] as if the texts were one.
        nameStart_.reserve(n + 1);
        std::uint32_t base = 0;
        for (Piece& piece : pieces) {
            for (std::size_t w = 0; w < seenBmp_.size(); ++w)
                seenBmp_[w] |= piece.seenBmp[w];
            seenBeyond_.insert(seenBeyond_.end(), piece.seenBeyond.begin(), piece.seenBeyond.end());
            firstName_.push_back(static_cast<std::uint32_t>(nameStart_.size()));
            firstByte_.push_back(base);
            for (const std::uint32_t start : piece.starts)
                nameStart_.push_back(base + start);
            base += static_cast<std::uint32_t>(piece.text.size());
            texts_.push_back(std::move(piece.text));
        }
        nameStart_.push_back(base);
        std::sort(seenBeyond_.begin(), seenBeyond_.end());
        seenBeyond_.erase(std::unique(seenBeyond_.begin(), seenBeyond_.end()), seenBeyond_.end());
        usable_ = rankCharacters();
    }

    bool usable() const { return usable_; }

    // The positions 0 to n - 1 in list order.
    std::vector<std::uint32_t> order() {
        const std::size_t n = nameStart_.size() - 1;
        std::vector<std::uint32_t> order(n);
        std::iota(order.begin(), order.end(), std::uint32_t{0});
        if (!unranked_.empty()) {
            writeRanks([](std::uint32_t) {});
            std::sort(order.begin(), order.end(),
                      [&](std::uint32_t a, std::uint32_t b) { return less(a, b); });
            return order;
        }
        // Every name ranked: sorted four ranks at a time, each run that shares them by the next
        // four, as the ranks of ASCII names are, and names of equal ranks by their keys.
        // The entries of asciiRankOrder, their head and words ahead holding four ranks each.
        // Filled as each name's ranks are written, while they are in the cache.
        BigVector<SortEntry> entries(n);
        writeRanks([&](std::uint32_t i) {
            static_assert(WordsAhead == 2);
            entries[i] = {wordOf(i, 0), {wordOf(i, 1), wordOf(i, 2)}, i, i, 1};
        });
        radixSortByHead(entries);
        // The runs that share the first four ranks are sorted on by the next four, and so on: each
        // on its own, so the runs are shared out among threads. Names of equal ranks wait for
        // their keys, which are made on this thread.
        std::vector<Run> runs, ties;
        splitRuns(entries, {0, n, 0}, runs, ties);
        const std::size_t pieces = std::clamp<std::size_t>(runs.size(), 1, threadsFor(n));
        std::vector<std::vector<Run>> tiesOf(pieces);
        // Each thread takes the runs that begin in its share of the entries.
        workInPieces(n, pieces, [&](std::size_t p, std::size_t begin, std::size_t end) {
            const auto startsBefore = [](const Run& run, std::size_t at) { return run.begin < at; };
            std::vector<Run> stack(std::lower_bound(runs.begin(), runs.end(), begin, startsBefore),
                                   std::lower_bound(runs.begin(), runs.end(), end, startsBefore));
            while (!stack.empty()) {
                const Run run = stack.back();
                stack.pop_back();
                for (std::size_t i = run.begin; i < run.end; ++i)
                    entries[i].head = run.depth <= WordsAhead ? entries[i].ahead[run.depth - 1]
                                                              : wordOf(entries[i].position, run.depth);
                std::sort(entries.begin() + static_cast<std::ptrdiff_t>(run.begin),
                          entries.begin() + static_cast<std::ptrdiff_t>(run.end),
                          [](const SortEntry& a, const SortEntry& b) { return a.head < b.head; });
                splitRuns(entries, run, stack, tiesOf[p]);
            }
        });
        for (const std::vector<Run>& more : tiesOf)
            ties.insert(ties.end(), more.begin(), more.end());
        for (const Run& tie : ties)
            std::sort(entries.begin() + static_cast<std::ptrdiff_t>(tie.begin),
                      entries.begin() + static_cast<std::ptrdiff_t>(tie.end),
                      [&](const SortEntry& a, const SortEntry& b) { return less(a.position, b.position); });
        for (std::size_t i = 0; i < n; ++i)
            order[i] = entries[i].position;
        return order;
    }

    bool failed() const { return failed_; }

  private:
    // Entries begin to end - 1, sorted by their heads (ranks 4 * depth to 4 * depth + 3).
    struct Run {
        std::size_t begin, end, depth;
    };

    // Notes the runs of entries within `run` that share their heads: in `next`, to be sorted by
    // their next four ranks, or in `ties` when the names end there, ranking alike.
    static void splitRuns(const BigVector<SortEntry>& entries, const Run& run, std::vector<Run>& next,
                          std::vector<Run>& ties) {
        for (std::size_t i = run.begin; i < run.end;) {
            std::size_t j = i + 1;
            while (j < run.end && entries[j].head == entries[i].head)
                ++j;
            if (j - i > 1) {
                // A word that ends in a zero holds the end of its names.
                if ((entries[i].head & 0xFFFF) == 0)
                    ties.push_back({i, j, run.depth});
                else
                    next.push_back({i, j, run.depth + 1});
            }
            i = j;
        }
    }

    // The names of one run of positions, made on one thread: their text, where each begins in it,
    // and the characters they hold (stray when a byte is no UTF-8). Fresh memory costs a page
    // fault a page: the characters of the BMP, which most names stay in, are noted in a bitmap of
    // two pages.
    struct Piece {
        std::string text;
        std::vector<std::uint32_t> starts;
        std::array<std::uint64_t, 0x10000 / 64> seenBmp{};
        std::vector<UChar32> seenBeyond; // with repeats
        bool stray = false;

        void make(const NameSource& source, std::size_t begin, std::size_t end, TextEncoding encoding) {
            // Names of a line's length, mostly: room that is never written to costs nothing, a
            // move while the text grows copies all of it.
            text.reserve((end - begin) * 160);
            starts.reserve(end - begin);
            std::string name;
            for (std::size_t i = begin; i < end; ++i) {
                const std::size_t at = text.size();
                if (at >= std::numeric_limits<std::uint32_t>::max()) {
                    stray = true; // too long to be held: not taken apart here either
                    return;
                }
                starts.push_back(static_cast<std::uint32_t>(at));
                // The characters are noted while the name is at hand.
                name.clear();
                source.appendName(i, name);
                text += name;
                forEachCharacterOf(name, encoding, [&](UChar32 c) {
                    if (c < 0)
                        stray = true;
                    else if (c < 0x10000)
                        seenBmp[static_cast<std::size_t>(c) / 64] |= std::uint64_t{1} << (c % 64);
                    else
                        seenBeyond.push_back(c);
                });
            }
        }
    };

    std::string_view name(std::uint32_t i) const {
        const auto p = static_cast<std::size_t>(std::upper_bound(firstName_.begin(), firstName_.end(), i) -
                                                firstName_.begin() - 1);
        return std::string_view(texts_[p]).substr(nameStart_[i] - firstByte_[p],
                                                  nameStart_[i + 1] - nameStart_[i]);
    }
    QString decoded(std::uint32_t i) const { return decodeText(name(i), encoding_); }

    template <typename Each> void forEachCharacter(std::string_view text, Each each) const {
        forEachCharacterOf(text, encoding_, each);
    }

    template <typename Each>
    static void forEachCharacterOf(std::string_view text, TextEncoding encoding, Each each) {
        if (encoding == TextEncoding::Windows1252) {
            for (const char c : text)
                each(static_cast<UChar32>(windows1252Character(static_cast<unsigned char>(c))));
            return;
        }
        for (std::int32_t at = 0, size = static_cast<std::int32_t>(text.size()); at < size;) {
            UChar32 c = 0;
            U8_NEXT(text.data(), at, size, c);
            each(c);
        }
    }

    bool rankCharacters() {
        // The characters the names hold, in order.
        std::vector<UChar32> distinct;
        for (std::size_t w = 0; w < seenBmp_.size(); ++w)
            for (std::uint64_t bits = seenBmp_[w]; bits != 0; bits &= bits - 1)
                distinct.push_back(
                    static_cast<UChar32>(w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))));
        distinct.insert(distinct.end(), seenBeyond_.begin(), seenBeyond_.end());
        ranks_ = CharacterRanks::forCharacters(collator_, distinct);
        if (!ranks_)
            return false;

        // The names with a character of no rank, where there is one.
        if (!ranks_->ranksAll()) {
            const std::size_t n = nameStart_.size() - 1;
            for (std::uint32_t i = 0; i < n; ++i) {
                bool whole = true;
                forEachCharacter(name(i), [&](UChar32 c) { whole = whole && rankOf(c) != 0; });
                if (!whole)
                    unranked_.push_back(i);
            }
        }
        return true;
    }

    // The ranks of ranked name i, one after the other: `next(rank)` returns false to stop.
    template <typename Next> void forEachRank(std::uint32_t i, Next next) const {
        const std::string_view text = name(i);
        if (encoding_ == TextEncoding::Windows1252) {
            for (const char c : text)
                if (!next(rankOf(static_cast<UChar32>(windows1252Character(static_cast<unsigned char>(c))))))
                    return;
            return;
        }
        for (std::int32_t at = 0, size = static_cast<std::int32_t>(text.size()); at < size;) {
            UChar32 c = 0;
            U8_NEXT(text.data(), at, size, c);
            if (!next(rankOf(c)))
                return;
        }
    }

    // The ranks of every name, one after the other where its bytes are (nameStart_): a name has no
    // more characters than bytes, and the places its characters leave over hold zeros. Walking
    // each name once here spares walking it from its start for every word a sort looks at: names
    // that begin alike are compared far into them.
    // `written(i)` is called on the thread that wrote name i's ranks, as soon as they are.
    template <typename Written> void writeRanks(const Written& written) {
        rankText_ =
            RankText(static_cast<std::uint16_t*>(detail::allocateLarge(2 * std::size_t{nameStart_.back()})),
                     LargeBlock{2 * std::size_t{nameStart_.back()}});
        const std::size_t n = nameStart_.size() - 1;
        workInPieces(n, threadsFor(n), [&](std::size_t, std::size_t begin, std::size_t end) {
            for (auto i = static_cast<std::uint32_t>(begin); i < end; ++i) {
                std::uint16_t* out = rankText_.get() + nameStart_[i];
                forEachRank(i, [&](std::uint16_t rank) {
                    *out++ = rank;
                    return true;
                });
                std::fill(out, rankText_.get() + nameStart_[i + 1], std::uint16_t{0});
                written(i);
            }
        });
    }

    // Ranks 4 * depth to 4 * depth + 3 of ranked name i, sixteen bits each, as one number that
    // orders as they do; a name that ends before them is padded with zeros.
    std::uint64_t wordOf(std::uint32_t i, std::size_t depth) const {
        std::uint64_t word = 0;
        const std::size_t from = nameStart_[i] + 4 * depth, end = nameStart_[i + 1];
        for (std::size_t k = 0; k < 4 && from + k < end; ++k)
            word |= std::uint64_t{rankText_[from + k]} << (16 * (3 - k));
        return word;
    }

    std::uint16_t rankOf(UChar32 c) const { return ranks_->of(c); }

    bool isRanked(std::uint32_t i) const {
        return !std::binary_search(unranked_.begin(), unranked_.end(), i);
    }

    const std::vector<std::uint8_t>& keyOf(std::uint32_t i) {
        auto [at, added] = keys_.try_emplace(i);
        if (added && !appendSortKey(collator_, decoded(i), at->second))
            failed_ = true;
        return at->second;
    }

    bool less(std::uint32_t a, std::uint32_t b) {
        if (isRanked(a) && isRanked(b)) {
            // The names' rank strings, compared word by word until one differs or both end.
            for (std::size_t depth = 0;; ++depth) {
                const std::uint64_t x = wordOf(a, depth), y = wordOf(b, depth);
                if (x != y)
                    return x < y;
                if ((x & 0xFFFF) == 0)
                    break;
            }
        }
        const auto& x = keyOf(a);
        const auto& y = keyOf(b);
        if (const int c = compareSortKeys(x.data(), x.size(), y.data(), y.size()); c != 0)
            return c < 0;
        return a < b;
    }

    const UCollator* collator_;
    TextEncoding encoding_ = TextEncoding::Utf8;
    std::vector<std::string> texts_;       // the names, made in pieces (Piece)
    std::vector<std::uint32_t> firstName_; // the first name of each piece
    std::vector<std::uint32_t> firstByte_; // where its text begins in nameStart_'s count
    std::vector<std::uint32_t> nameStart_;
    RankText rankText_;                                 // the ranks of the names (writeRanks)
    std::array<std::uint64_t, 0x10000 / 64> seenBmp_{}; // a bit for every character of the BMP the names hold
    std::vector<UChar32> seenBeyond_;                   // and those beyond it
    std::optional<CharacterRanks> ranks_;               // of the characters the names hold
    std::vector<std::uint32_t> unranked_;               // names with a character of no rank, in order
    std::unordered_map<std::uint32_t, std::vector<std::uint8_t>> keys_;
    bool usable_ = false;
    bool failed_ = false;
};

} // namespace

std::optional<std::vector<std::uint32_t>> characterRankOrder(const FileNames& names, std::size_t budget) {
    // It holds every name at once, as a table of sort entries would.
    if (names.count > budget / SortBytesPerName || names.count < 2)
        return std::nullopt;
    // Names of ASCII are ordered faster by the ranks of ASCII (asciiRankOrder), which also place a few
    // with a tab or a control character among them, and a file whose first names are ASCII
    // mostly holds such names: either way gives the same order.
    bool asciiFirst = true;
    for (std::size_t i = 0; i < std::min<std::size_t>(names.count, 64) && asciiFirst; ++i) {
        const std::string_view name = names.rankable(i);
        asciiFirst = std::none_of(name.begin(), name.end(),
                                  [](char c) { return static_cast<unsigned char>(c) >= 0x80; });
    }
    if (asciiFirst)
        return std::nullopt;
    const IcuCollator collator = openListCollator();
    if (!collator)
        return std::nullopt;
    // ICU takes milliseconds to list its contractions the first time: listed beside the making of
    // the names, which takes as long. The ranks wait for the list where they need it.
    std::pair<std::future<const std::vector<std::u32string>*>, SideThread> listed;
    try {
        listed = runAside([&collator] { return contractionsOf(collator.get()); });
    } catch (const std::system_error&) {
        // No thread to be had: listed when needed.
    }
    CharacterRankSort sort(names, collator.get());
    if (!sort.usable())
        return std::nullopt;
    std::vector<std::uint32_t> order = sort.order();
    if (sort.failed())
        return std::nullopt;
    return order;
}

} // namespace vq
