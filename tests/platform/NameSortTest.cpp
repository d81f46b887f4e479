#include "NameSort.h"

#include <gtest/gtest.h>

TEST(NameSort, IgnoresCaseAndComparesNumbersAsText) {
    QStringList names{"beta [1]", "Alpha [9]", "alpha [10]", "Gamma [2]", "x [9]", "x [10]"};
    vq::sortDisplayNames(names);
    EXPECT_EQ(names, (QStringList{"alpha [10]", "Alpha [9]", "beta [1]", "Gamma [2]", "x [10]", "x [9]"}));
}

TEST(NameSort, DecodesBytesByTheFileEncoding) {
    const auto names = vq::sortedDisplayNames({"\xe9t\xe9 [0]", "abc [1]"}, vq::TextEncoding::Windows1252);
    EXPECT_EQ(names, (QStringList{"abc [1]", QString::fromUtf8("\xc3\xa9t\xc3\xa9 [0]")}));
}
