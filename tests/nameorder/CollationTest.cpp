// SPDX-License-Identifier: GPL-3.0-or-later
// The lists' collation: case ignored and digits compared as text, in the locale's order; the ICU
// collator the sorts open for it orders by its sort keys exactly as QCollator does, and what it
// weighs as one is each locale's own.

#include "nameorder/Collation.h"
#include "nameorder/NameOrder.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

TEST(ListCollation, IgnoresCaseAndComparesNumbersAsText) {
    QStringList names{"beta [1]", "Alpha [9]", "alpha [10]", "Gamma [2]", "x [9]", "x [10]"};
    vq::sortDisplayNames(names);
    EXPECT_EQ(names, (QStringList{"alpha [10]", "Alpha [9]", "beta [1]", "Gamma [2]", "x [10]", "x [9]"}));
}

TEST(ListCollation, SortKeysOrderAsTheCollatorDoes) {
    // Keys kept one after another in one buffer, as the sorts keep them, some far longer than
    // their texts: a ligature that stands for a phrase, a thousand times over, and names that
    // differ only after it.
    const QString phrase(1000, QChar(0xFDFA));
    const QStringList names{"a",
                            "A",
                            "b",
                            "x [10]",
                            "x [9]",
                            QString::fromUtf8("\xc3\xa9"),
                            "e",
                            QString(QChar(0xFDFA)),
                            QString(QChar(0xFDFA)) + " a",
                            QString(QChar(0xFDFA)) + " b",
                            phrase,
                            phrase + "a",
                            phrase + "B",
                            phrase + "b"};
    const vq::IcuCollator collator = vq::openListCollator();
    ASSERT_TRUE(collator);
    std::vector<std::uint8_t> keys;
    std::vector<std::size_t> start;
    for (const QString& name : names) {
        start.push_back(keys.size());
        ASSERT_TRUE(vq::appendSortKey(collator.get(), name, keys)) << name.toStdString();
    }
    start.push_back(keys.size());
    const QCollator reference = vq::listCollator();
    const auto sign = [](int c) { return (c > 0) - (c < 0); };
    for (qsizetype i = 0; i < names.size(); ++i)
        for (qsizetype j = 0; j < names.size(); ++j) {
            const auto a = static_cast<std::size_t>(i), b = static_cast<std::size_t>(j);
            EXPECT_EQ(sign(vq::compareSortKeys(keys.data() + start[a], start[a + 1] - start[a],
                                               keys.data() + start[b], start[b + 1] - start[b])),
                      sign(reference.compare(names[i], names[j])))
                << i << " against " << j;
        }
}

TEST(ListCollation, WhatIsWeighedAsOneIsEachLocalesOwn) {
    // Listed once for each locale and kept: a locale asked for later gets its own list.
    const auto contractions = [](const char* locale) {
        QLocale::setDefault(QLocale(QString::fromLatin1(locale)));
        const vq::IcuCollator collator = vq::openListCollator();
        return collator ? vq::contractionsOf(collator.get()) : nullptr;
    };
    const auto holds = [](const std::vector<std::u32string>* strings, const std::u32string& string) {
        return std::find(strings->begin(), strings->end(), string) != strings->end();
    };
    const std::vector<std::u32string>* danish = contractions("da_DK");
    const std::vector<std::u32string>* czech = contractions("cs_CZ");
    const std::vector<std::u32string>* english = contractions("en_US");
    QLocale::setDefault(QLocale::c());
    ASSERT_TRUE(danish && czech && english);
    EXPECT_TRUE(holds(danish, U"aa"));
    EXPECT_FALSE(holds(danish, U"ch"));
    EXPECT_TRUE(holds(czech, U"ch"));
    EXPECT_FALSE(holds(czech, U"aa"));
    EXPECT_FALSE(holds(english, U"aa"));
    EXPECT_FALSE(holds(english, U"ch"));
    // Kept: asked again, the same list.
    EXPECT_EQ(contractions("da_DK"), danish);
    QLocale::setDefault(QLocale::c());
}

} // namespace
