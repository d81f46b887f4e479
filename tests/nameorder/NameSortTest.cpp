// SPDX-License-Identifier: GPL-3.0-or-later
#include "nameorder/NameOrder.h"
#include "tests/nameorder/ByteNames.h"

#include <gtest/gtest.h>

#include <limits>

// Sorts short lists of names in two ways and checks the resulting order: sortDisplayNames
// rearranges a QStringList in place, while listOrder leaves its source alone and returns the
// names' indexes in sorted order.
TEST(NameSort, IgnoresCaseAndComparesNumbersAsText) {
    QStringList names{"beta [1]", "Alpha [9]", "alpha [10]", "Gamma [2]", "x [9]", "x [10]"};
    vq::sortDisplayNames(names);
    EXPECT_EQ(names, (QStringList{"alpha [10]", "Alpha [9]", "beta [1]", "Gamma [2]", "x [10]", "x [9]"}));
}

TEST(NameSort, DecodesBytesByTheFileEncoding) {
    // In Windows-1252 the bytes e9 and c9 are the small and capital accented e. The last two names
    // differ first at their third letter, so index 2 comes before index 0.
    const ByteNames names{"\xe9t\xe9 [0]", "abc [1]", "\xc9TA [2]"};
    EXPECT_EQ(vq::listOrder(names, vq::TextEncoding::Windows1252), (std::vector<std::uint32_t>{1, 2, 0}));
}

TEST(NameSort, EqualNamesKeepTheirOrderInOneGoAndInBuckets) {
    ByteNames names;
    for (int i = 0; i < 300; ++i)
        names.push_back(i % 3 == 0 ? "same" : i % 3 == 1 ? "Same" : "\xc3\xa9");
    // "\xc3\xa9" (an e with an accent) before the others, which differ only in case.
    std::vector<std::uint32_t> expected;
    // Indexes 2, 5, 8 and so on come first, then 0, 1, 3, 4: "same" and "Same" tie, so they stay
    // interleaved.
    for (std::uint32_t i = 2; i < 300; i += 3)
        expected.push_back(i);
    for (std::uint32_t i = 0; i < 300; ++i)
        if (i % 3 != 2)
            expected.push_back(i);
    for (const std::size_t budget : {std::numeric_limits<std::size_t>::max(), std::size_t{0}})
        EXPECT_EQ(vq::listOrder(names, vq::TextEncoding::Utf8, budget), expected) << "budget " << budget;
}
