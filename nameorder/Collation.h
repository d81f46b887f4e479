// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lists' collation and what ICU says about it: the locale's order with case ignored,
// punctuation counted and digits compared as text, as QCollator gives it and as the ICU collator
// opened for it gives it in sort keys; the characters a tailoring of the locale touches, and the
// strings it weighs as one. The sorts of many names build on these and only these, so that any
// shortcut they take can be checked against QCollator's own order.

#include <QCollator>
#include <QString>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct UCollator;

namespace vq {

// The order itself: QCollator's, which is ICU's collation of the locale with case ignored,
// punctuation counted and digits compared as text.
QCollator listCollator();

struct CollatorCloser {
    void operator()(UCollator* c) const;
};
using IcuCollator = std::unique_ptr<UCollator, CollatorCloser>;

// The collator QCollator opens for listCollator(), opened on ICU directly so that sorting can work
// on raw sort keys; null when ICU cannot open it.
IcuCollator openListCollator();

// Appends the sort key of `text` to `buffer`; false when ICU gives none.
bool appendSortKey(const UCollator* collator, const QString& text, std::vector<std::uint8_t>& buffer);

// Orders two sort keys as the collation orders their texts: a key that begins the other first.
inline int compareSortKeys(const std::uint8_t* a, std::size_t aLength, const std::uint8_t* b,
                           std::size_t bLength) {
    if (const int c = std::memcmp(a, b, std::min(aLength, bLength)); c != 0)
        return c;
    return aLength < bLength ? -1 : (aLength > bLength ? 1 : 0);
}

// The weights of one character at the collation's first level, as the character's key alone gives
// them: empty for a character the first level ignores, nothing when ICU gives no key.
std::optional<std::vector<std::uint8_t>> primaryWeights(const UCollator* collator, char32_t c);

// The characters of ASCII that some tailoring of the locale touches, on their own or in a string
// (the "c" and "h" of a Czech "ch"); all of them when ICU cannot say.
std::array<bool, 128> tailoredAscii(const UCollator* collator);

// The strings of two characters or more that the collator weighs as one (contractions, prefix
// rules, and those its locale tailors), each as its characters; nothing when ICU cannot say.
// Asked once for each locale: ICU builds them anew at every call, which costs milliseconds.
// Safe on any thread.
const std::vector<std::u32string>* contractionsOf(const UCollator* collator);

} // namespace vq
