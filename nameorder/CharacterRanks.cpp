// SPDX-License-Identifier: GPL-3.0-or-later
#include "nameorder/CharacterRanks.h"

#include "nameorder/Collation.h"

namespace vq {

AsciiRanks::AsciiRanks(const UCollator* collator) {
    const std::array<bool, 128> excluded = tailoredAscii(collator);
    std::array<std::vector<std::uint8_t>, 128> primaries;
    std::vector<int> candidates;
    for (int c = 0; c < 128; ++c) {
        if (excluded[static_cast<std::size_t>(c)])
            continue;
        std::optional<std::vector<std::uint8_t>> primary = primaryWeights(collator, static_cast<char32_t>(c));
        if (!primary || primary->empty())
            continue; // no key, or ignorable: it has no primary weight to rank
        primaries[static_cast<std::size_t>(c)] = std::move(*primary);
        candidates.push_back(c);
    }
    std::sort(candidates.begin(), candidates.end(),
              [&](int a, int b) { return primaries[std::size_t(a)] < primaries[std::size_t(b)]; });
    std::uint8_t rank = 0;
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto c = static_cast<std::size_t>(candidates[i]);
        if (i == 0 || primaries[c] != primaries[static_cast<std::size_t>(candidates[i - 1])])
            ++rank;
        ranks_[c] = rank;
    }
    constexpr std::ptrdiff_t space = ' ', tilde = '~';
    printableRanked_ =
        std::all_of(ranks_.begin() + space, ranks_.begin() + tilde + 1, [](std::uint8_t r) { return r; });
}

std::optional<CharacterRanks> CharacterRanks::forCharacters(const UCollator* collator,
                                                            const std::vector<UChar32>& characters) {
    // Those that complete a contraction or a prefix rule of the locale get no rank (a prefix rule
    // is written as the prefix and the character). Names without any of its later characters, or
    // without its first, are weighed character by character. A single character tailored has a key
    // of its own like any other.
    const std::vector<std::u32string>* contractions = contractionsOf(collator);
    if (!contractions)
        return std::nullopt;
    std::vector<UChar32> contextual;
    const auto held = [&](char32_t c) {
        return std::binary_search(characters.begin(), characters.end(), static_cast<UChar32>(c));
    };
    for (const std::u32string& contraction : *contractions)
        if (held(contraction.front()))
            for (std::size_t k = 1; k < contraction.size(); ++k)
                if (held(contraction[k]))
                    contextual.push_back(static_cast<UChar32>(contraction[k]));
    std::sort(contextual.begin(), contextual.end());

    // Each other character's weights at the first level, from its key alone.
    struct Weighed {
        UChar32 c;
        std::vector<std::uint8_t> primary;
    };
    std::vector<Weighed> weighed;
    for (const UChar32 c : characters) {
        if (c < 0 || std::binary_search(contextual.begin(), contextual.end(), c))
            continue;
        std::optional<std::vector<std::uint8_t>> primary = primaryWeights(collator, static_cast<char32_t>(c));
        if (!primary)
            return std::nullopt;
        if (!primary->empty()) // an ignorable character has nothing to rank by
            weighed.push_back({c, std::move(*primary)});
    }
    std::sort(weighed.begin(), weighed.end(),
              [](const Weighed& a, const Weighed& b) { return a.primary < b.primary; });
    // Weights that begin another character's would make the ranks disagree with the keys; in
    // sorted order such a character comes right before one that begins with its weights.
    for (std::size_t i = 0; i + 1 < weighed.size(); ++i) {
        const auto& a = weighed[i].primary;
        const auto& b = weighed[i + 1].primary;
        if (a.size() < b.size() && std::equal(a.begin(), a.end(), b.begin()))
            return std::nullopt;
    }
    if (weighed.size() >= 0xFFFF)
        return std::nullopt;
    CharacterRanks ranks;
    std::uint16_t rank = 0;
    for (std::size_t i = 0; i < weighed.size(); ++i) {
        if (i == 0 || weighed[i].primary != weighed[i - 1].primary)
            ++rank;
        if (const auto c = static_cast<std::size_t>(weighed[i].c); c < 0x10000) {
            std::uint16_t& block = ranks.bmpBlock_[c / 256];
            if (block == 0) {
                ranks.bmpRanks_.emplace_back();
                block = static_cast<std::uint16_t>(ranks.bmpRanks_.size());
            }
            ranks.bmpRanks_[block - 1u][c % 256] = rank;
        } else
            ranks.ranked_.emplace_back(weighed[i].c, rank);
    }
    std::sort(ranks.ranked_.begin(), ranks.ranked_.end());
    ranks.ranksAll_ = weighed.size() == characters.size();
    return ranks;
}

} // namespace vq
