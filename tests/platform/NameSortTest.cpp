// SPDX-License-Identifier: GPL-3.0-or-later
#include "NameSort.h"

#include <gtest/gtest.h>

// Sorts display names without regard to case and digit by digit, so "[10]" comes before "[9]". The
// later tests give listOrder raw names and an encoding and get back the original indexes in sorted
// order.
TEST(NameSort, IgnoresCaseAndComparesNumbersAsText) {
    QStringList names{"beta [1]", "Alpha [9]", "alpha [10]", "Gamma [2]", "x [9]", "x [10]"};
    vq::sortDisplayNames(names);
    EXPECT_EQ(names, (QStringList{"alpha [10]", "Alpha [9]", "beta [1]", "Gamma [2]", "x [10]", "x [9]"}));
}

// In this encoding the bytes are é and É; the third letter then puts "A" before "é".
TEST(NameSort, DecodesBytesByTheFileEncoding) {
    vq::NameTable names;
    for (const char* name : {"\xe9t\xe9 [0]", "abc [1]", "\xc9TA [2]"})
        names.push_back(name);
    EXPECT_EQ(vq::listOrder(names, vq::TextEncoding::Windows1252), (std::vector<std::uint32_t>{1, 2, 0}));
}

TEST(NameSort, AbsurdlyLongNamesSortAsTheListShowsThem) {
    // Cut to the list's length, the two names differ only in their numbers.
    vq::NameTable names;
    names.push_back(std::string(2000, 'b') + "z [0]");
    names.push_back(std::string(2000, 'b') + "a [1]");
    EXPECT_EQ(vq::listOrder(names, vq::TextEncoding::Utf8), (std::vector<std::uint32_t>{0, 1}));
}
