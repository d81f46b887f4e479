// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ranks of characters at the collation's first level: numbers that order characters as their
// primary weights do, so that names can be compared character by character instead of by their
// full sort keys, which cost about a microsecond a name to build. A character has a rank only
// where its weights are the same wherever it stands: outside every contraction and tailoring of
// the locale that the names at hand could meet. AsciiRanks ranks plain ASCII, for names of any
// script; CharacterRanks ranks the characters that one list of names in other scripts holds.

#include <QChar>

#include <unicode/umachine.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

struct UCollator;

namespace vq {

namespace detail {

inline std::uint32_t code(QChar c) {
    return c.unicode();
}
inline std::uint32_t code(char c) {
    return static_cast<unsigned char>(c);
}

// Whether every byte is printable ASCII, from space to tilde: eight bytes at a time.
inline bool isPrintableAscii(std::string_view text) {
    constexpr std::uint64_t ones = 0x0101010101010101u, highs = 0x8080808080808080u;
    std::size_t k = 0;
    for (; k + 8 <= text.size(); k += 8) {
        std::uint64_t x = 0;
        std::memcpy(&x, text.data() + k, 8);
        // A byte below space gets its high bit when space is taken away, tilde + 1 (DEL) when one
        // is added; a byte of 128 or more has it already. A borrow or a carry between bytes
        // starts only at a byte that is out anyway.
        if (((x - ones * ' ') | (x + ones * (127 - '~')) | x) & highs)
            return false;
    }
    for (; k < text.size(); ++k)
        if (static_cast<unsigned char>(text[k] - ' ') > '~' - ' ')
            return false;
    return true;
}

} // namespace detail

// Most names are plain ASCII. When no contraction or tailoring of the locale touches an ASCII
// character, each such character stands for exactly one primary weight, so comparing the
// characters' ranks one by one orders two names as the collation's first level does. Only names
// with equal ranks (the same letters in another case) and names holding other characters need the
// full key.
class AsciiRanks {
  public:
    explicit AsciiRanks(const UCollator* collator);

    // The rank of one character: 0 when it has none. Names come as QStrings or as bytes: a byte
    // above 127 has no rank, so only plain ASCII bytes are ranked, and those read the same in every
    // encoding a quote file may have.
    template <typename Char> std::uint8_t of(Char ch) const {
        const std::uint32_t c = detail::code(ch);
        return c < 128 ? ranks_[c] : 0;
    }

    // The ranks of the first eight characters as one number that orders as they do (a shorter name
    // padded with zeros), or nothing when some character of the name has no rank.
    template <typename Text> std::optional<std::uint64_t> head(const Text& text) const {
        std::uint64_t word = 0;
        const auto length = static_cast<std::size_t>(text.size());
        if constexpr (std::is_same_v<Text, std::string_view>) {
            // Most names are printable ASCII. Where every such character has a rank, a name is
            // known to be ranked without looking its characters up one by one.
            if (printableRanked_ && detail::isPrintableAscii(text)) {
                for (std::size_t k = 0; k < 8 && k < length; ++k)
                    word |= std::uint64_t{of(text[k])} << (8 * (7 - k));
                return word;
            }
        }
        for (std::size_t k = 0; k < length; ++k) {
            const std::uint8_t rank = of(text[static_cast<qsizetype>(k)]);
            if (rank == 0)
                return std::nullopt;
            if (k < 8)
                word |= std::uint64_t{rank} << (8 * (7 - k));
        }
        return word;
    }

    // The ranks of characters 8 * depth to 8 * depth + 7 of a ranked name, as head() gives them.
    template <typename Text> std::uint64_t word(const Text& text, std::size_t depth) const {
        std::uint64_t w = 0;
        const std::size_t from = 8 * depth;
        const auto length = static_cast<std::size_t>(text.size());
        for (std::size_t k = 0; k < 8 && from + k < length; ++k)
            w |= std::uint64_t{of(text[static_cast<qsizetype>(from + k)])} << (8 * (7 - k));
        return w;
    }

    // The ranks of every character of the name, one byte each, so that two ranked names compare
    // as their rank strings do (a shorter one first when it is the other's beginning); false, with
    // `out` unfinished, when some character has no rank.
    template <typename Text> bool rankString(const Text& text, std::string& out) const {
        const auto length = static_cast<std::size_t>(text.size());
        out.resize(length);
        for (std::size_t k = 0; k < length; ++k) {
            const std::uint8_t rank = of(text[static_cast<qsizetype>(k)]);
            if (rank == 0)
                return false;
            out[k] = static_cast<char>(rank);
        }
        return true;
    }

  private:
    std::array<std::uint8_t, 128> ranks_{}; // 0: no rank
    bool printableRanked_ = false;          // every character from space to tilde has a rank
};

// The ranks of the characters one list of names holds, in any script, up to 65,534 distinct
// weights. A contraction or a prefix rule of the locale takes effect only where its later
// characters follow its first: a character that completes one gets no rank when the names hold its
// first character too. Ranks agree with full keys only while no character's weights begin
// another's (an expansion such as "\u00E6" into "a" and "e"), so such a list gets no ranks at all.
class CharacterRanks {
  public:
    // The ranks of `characters` (distinct, in ascending order); nothing when they cannot be given
    // or ICU cannot say.
    static std::optional<CharacterRanks> forCharacters(const UCollator* collator,
                                                       const std::vector<UChar32>& characters);

    // The rank of a character: 0 for none.
    std::uint16_t of(UChar32 c) const {
        if (c < 0x10000) {
            const std::uint16_t block = bmpBlock_[static_cast<std::size_t>(c) / 256];
            return block != 0 ? bmpRanks_[block - 1u][static_cast<std::size_t>(c) % 256] : std::uint16_t{0};
        }
        const auto at = std::lower_bound(ranked_.begin(), ranked_.end(), std::pair{c, std::uint16_t{0}});
        return at != ranked_.end() && at->first == c ? at->second : 0;
    }

    // Whether every character asked about has a rank.
    bool ranksAll() const { return ranksAll_; }

  private:
    CharacterRanks() = default;

    // The ranks of the BMP, 0 for none, in blocks of 256 characters that the names hold: the
    // block of character c is bmpRanks_[bmpBlock_[c / 256] - 1], none where that is 0.
    std::array<std::uint16_t, 256> bmpBlock_{};
    std::vector<std::array<std::uint16_t, 256>> bmpRanks_;
    std::vector<std::pair<UChar32, std::uint16_t>> ranked_; // beyond the BMP, by character
    bool ranksAll_ = false;
};

} // namespace vq
