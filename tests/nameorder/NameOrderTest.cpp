// SPDX-License-Identifier: GPL-3.0-or-later
// Putting many names in list order: a file's names decoded by its encoding, names that collate
// alike kept in their order, long lists sorted in one go, a bucket at a time, and on several
// threads, and always the collator's order.

#include "nameorder/NameOrder.h"
#include "tests/nameorder/ByteNames.h"
#include "tests/nameorder/CollatorOrder.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <atomic>
#include <limits>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace {

TEST(NameOrder, DecodesBytesByTheFileEncoding) {
    const ByteNames names{"\xe9t\xe9 [0]", "abc [1]", "\xc9TA [2]"};
    EXPECT_EQ(vq::listOrder(names, vq::TextEncoding::Windows1252), (std::vector<std::uint32_t>{1, 2, 0}));
}

TEST(NameOrder, EqualNamesKeepTheirOrderInOneGoAndInBuckets) {
    ByteNames names;
    for (int i = 0; i < 300; ++i)
        names.push_back(i % 3 == 0 ? "same" : i % 3 == 1 ? "Same" : "\xc3\xa9");
    // "\xc3\xa9" (an e with an accent) before the others, which differ only in case.
    std::vector<std::uint32_t> expected;
    for (std::uint32_t i = 2; i < 300; i += 3)
        expected.push_back(i);
    for (std::uint32_t i = 0; i < 300; ++i)
        if (i % 3 != 2)
            expected.push_back(i);
    for (const std::size_t budget : {std::numeric_limits<std::size_t>::max(), std::size_t{0}})
        EXPECT_EQ(vq::listOrder(names, vq::TextEncoding::Utf8, budget), expected) << "budget " << budget;
}

TEST(NameOrderOfLongLists, IsTheCollatorsOrderToo) {
    // Past 65,536 names the sort takes other steps; names that share long beginnings make it use
    // all of them.
    const QStringList pieces{"time ", "Time ", "life ", "love, ", "work ", "truth. ", "mind ", "x"};
    std::mt19937 random(7);
    QStringList names;
    for (int i = 0; i < 70'000; ++i) {
        QString name;
        for (int k = 0; k < 12; ++k)
            name += pieces[static_cast<qsizetype>(random() % pieces.size())];
        names.push_back(name + " [" + QString::number(i % 97) + "]");
    }
    QStringList sorted = names;
    vq::sortDisplayNames(sorted);
    const QStringList expected = collatorOrder(names, QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_TRUE(sorted == expected);

    // As a file's names too big for one table: buckets of about 5,000 names, sorted in one go each.
    ByteNames bytes;
    for (const QString& name : names)
        bytes.push_back(name.toStdString());
    QStringList inBuckets;
    for (const std::uint32_t i : vq::listOrder(bytes, vq::TextEncoding::Utf8, vq::SortBytesPerName * 10'000))
        inBuckets.push_back(names[static_cast<qsizetype>(i)]);
    EXPECT_TRUE(inBuckets == expected);
}

// Names that several threads may make at once, as a quote file's are; counts the sources it gives.
class SharedNames : public vq::NameSource {
  public:
    SharedNames(const std::vector<std::string>& names, std::atomic<int>& given)
        : names_(names), given_(given) {}
    std::size_t count() const override { return names_.size(); }
    void appendName(std::size_t i, std::string& out) const override { out += names_[i]; }
    std::unique_ptr<vq::NameSource> sourceForThread() const override {
        ++given_;
        return std::make_unique<SharedNames>(names_, given_);
    }

  private:
    const std::vector<std::string>& names_;
    std::atomic<int>& given_;
};

TEST(OtherScriptsOrderOfLongLists, IsTheCollatorsOrderOnSeveralThreads) {
    // Long lists are made and sorted on several threads. Few words make long shared beginnings,
    // the same words in another case make names that only their keys order, and a combining mark
    // makes some names that have no ranks.
    const QStringList words = QString::fromUtf8("χρόνος |Χρόνος |"
                                                "ζωή |время |"
                                                "Время |мир |時間|"
                                                "人生|愛|«|é")
                                  .split(u'|');
    std::mt19937 random(20270103);
    for (const bool marks : {false, true}) {
        QStringList names;
        std::vector<std::string> bytes;
        for (int i = 0; i < 33'000; ++i) {
            QString name;
            for (int k = 0; k < 8; ++k)
                name += words[static_cast<qsizetype>(random() % (words.size() - (marks ? 0 : 1)))];
            names.push_back(name + " [" + QString::number(i % 97) + "]");
            bytes.push_back(names.back().toStdString());
        }
        std::atomic<int> given = 0;
        QStringList sorted;
        for (const std::uint32_t i : vq::listOrder(SharedNames(bytes, given), vq::TextEncoding::Utf8))
            sorted.push_back(names[static_cast<qsizetype>(i)]);
        EXPECT_TRUE(sorted == collatorOrder(names, QLocale(QLocale::English, QLocale::UnitedStates)))
            << (marks ? "with marks" : "ranked");
        if (std::thread::hardware_concurrency() > 1) {
            EXPECT_GT(given.load(), 0) << "made on one thread only";
        }
    }
}

} // namespace
