// SPDX-License-Identifier: GPL-3.0-or-later
// The ranks of characters must order names exactly as the locale's collator does, giving way to
// full keys wherever a rule of the locale makes a character weigh otherwise: checked against
// QCollator itself for locales whose rules touch plain ASCII letters, and for names in other
// scripts, in every locale whose rules touch those scripts.

#include "nameorder/NameOrder.h"
#include "tests/nameorder/ByteNames.h"
#include "tests/nameorder/CollatorOrder.h"

#include <QLocale>

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Names built from pieces that collators treat specially: letter pairs some languages sort as one
// letter, letters some languages move, accents precomposed and combining, punctuation, digits,
// brackets, a tab and a control character.
QStringList mixedNames() {
    const QStringList pieces{"a",   "A", "b", "c",  "C",  "ch",  "CH", "h",    "aa", "Aa", "cs",
                             "dzs", "z", "y", "i",  "j",  "l",   "ll", "n",    "o",  "s",  "ss",
                             "w",   "v", " ", "  ", ".",  "...", "\"", "'",    "-",  "(",  ")",
                             "[",   "]", "0", "1",  "10", "9",   "\t", "\x01", "_"};
    const QStringList accented{QString::fromUtf8("\xc3\xa9"), QString::fromUtf8("e\xcc\x81"),
                               QString::fromUtf8("\xc3\x85"), QString::fromUtf8("\xc4\x8d"),
                               QString::fromUtf8("\xc3\x9f"), QString::fromUtf8("\xc3\xb8"),
                               QString::fromUtf8("\xc3\xa6"), QString::fromUtf8("\xe2\x80\x94")};
    std::mt19937 random(20240611);
    // Accents decide only where the letters are equal; French Canadian weighs them from the end.
    QStringList names{QString::fromUtf8("c\xc3\xb4t\xc3\xa9 [2]"),
                      QString::fromUtf8("cot\xc3\xa9 [2]"),
                      QString::fromUtf8("c\xc3\xb4te [2]"),
                      "cote [2]",
                      QString::fromUtf8("\xc3\xa9 [1]"),
                      "e [1]",
                      "x [10]",
                      "x [9]",
                      "X [9]",
                      "abc [1]",
                      "ABC [1]",
                      "abc [1]",
                      "",
                      " ",
                      "a",
                      "A"};
    for (int i = 0; i < 1500; ++i) {
        QString name;
        const int length = 1 + static_cast<int>(random() % 8);
        for (int k = 0; k < length; ++k)
            name += (random() % 6 == 0) ? accented[static_cast<qsizetype>(random() % accented.size())]
                                        : pieces[static_cast<qsizetype>(random() % pieces.size())];
        names.push_back(name + " [" + QString::number(random() % 50) + "]");
    }
    return names;
}

class LatinScriptOrder : public testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(LatinScriptOrder, IsTheCollatorsOrder) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    QLocale::setDefault(locale);
    const QStringList names = mixedNames();
    QStringList sorted = names;
    vq::sortDisplayNames(sorted);
    EXPECT_EQ(sorted, collatorOrder(names, locale));

    QStringList ascii; // only names the cheap ranks can order, apart from case ties
    for (const QString& name : names)
        if (std::all_of(name.begin(), name.end(),
                        [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; }))
            ascii.push_back(name);
    sorted = ascii;
    vq::sortDisplayNames(sorted);
    EXPECT_EQ(sorted, collatorOrder(ascii, locale));

    // A few names the ranks cannot order (an accent, a tab, a control character) among many they
    // can: those few are placed among the others one by one.
    QStringList few;
    for (int copy = 0; copy < 4; ++copy)
        for (const QString& name : ascii)
            few.push_back(name + QString::number(copy));
    int added = 0;
    for (const QString& name : names)
        if (!ascii.contains(name) && added++ < 5)
            few.push_back(name);
    ASSERT_GT(few.size(), 5 * 64 + 5);
    sorted = few;
    vq::sortDisplayNames(sorted);
    EXPECT_EQ(sorted, collatorOrder(few, locale));
    ByteNames fewBytes;
    for (const QString& name : few)
        fewBytes.push_back(name.toStdString());
    QStringList fewByBytes;
    for (const std::uint32_t i :
         vq::listOrder(fewBytes, vq::TextEncoding::Utf8, std::numeric_limits<std::size_t>::max()))
        fewByBytes.push_back(few[static_cast<qsizetype>(i)]);
    EXPECT_EQ(fewByBytes, collatorOrder(few, locale));

    // The same names as a file's bytes, in both encodings a file may have, sorted in one go and a
    // bucket at a time, down to buckets of one name.
    for (const auto encoding : {vq::TextEncoding::Utf8, vq::TextEncoding::Windows1252}) {
        ByteNames table;
        QStringList held; // what the encoding can hold, as it reads back
        for (const QString& name : names) {
            const std::string bytes = vq::encodeText(name, encoding);
            if (vq::decodeText(bytes, encoding) != name)
                continue;
            table.push_back(bytes);
            held.push_back(name);
        }
        const QStringList expected = collatorOrder(held, locale);
        for (const std::size_t budget :
             {std::numeric_limits<std::size_t>::max(), vq::SortBytesPerName * 100, std::size_t{0}}) {
            QStringList byBytes;
            for (const std::uint32_t i : vq::listOrder(table, encoding, budget))
                byBytes.push_back(held[static_cast<qsizetype>(i)]);
            EXPECT_EQ(byBytes, expected)
                << (encoding == vq::TextEncoding::Utf8 ? "UTF-8" : "1252") << " budget " << budget;
        }
    }
}

// Names in other scripts are ordered by the ranks of their characters: letters of each script,
// letters that a contraction joins (Cyrillic with a combining breve, kana with the sound mark
// that lengthens the one before), letters that expand to two ("\u00E6", "\u01C6", "\uFB01",
// "\u00DF"), Hangul, Han that some locales order by reading, and marks no rank can give.
class OtherScriptsOrder : public testing::TestWithParam<const char*> {
  protected:
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(OtherScriptsOrder, IsTheCollatorsOrder) {
    const QLocale locale(QString::fromLatin1(GetParam()));
    QLocale::setDefault(locale);
    const QStringList pieces =
        QString::fromUtf8(
            "\u03C3|\u03A3|\u03C2|\u03BF|\u03C6|\u03AF|\u03B9|\u03B1|\u0391|\u0422|\u0442|\u0438|\u0439|"
            "\u0438\u0306|\u0435|\u0451|\u0436|\u5B66|\u800C|\u65F6|\u4E60|\u4E2D|\u6587|\u30AB|\u30FC|"
            "\u30A2|\u304B|\uFF76|\uD55C|\uAD6D|\u1100\u1161|\u00E6|ae|\u01C6|d\u017E|\uFB01|fi|\u00DF|ss|"
            "\u05E9|\u05DC|\u0645|\u0631| |a|A|z|-|\u00AB|\u0301|\U0001F600|\u200F")
            .split(u'|');
    std::mt19937 random(20270102);
    QStringList names;
    for (int i = 0; i < 3000; ++i) {
        QString name;
        for (int k = 0, length = 1 + static_cast<int>(random() % 7); k < length; ++k)
            name += pieces[static_cast<qsizetype>(random() % pieces.size())];
        names.push_back(name + " [" + QString::number(random() % 50) + "]");
    }
    // Without the marks and the emoji too, so that most names are ranked.
    QStringList plain;
    for (const QString& name : names)
        if (!name.contains(QChar(0x0301)) && !name.contains(QChar(0x200F)) && !name.contains(QChar(0xD83D)))
            plain.push_back(name);
    // And without the letters that expand, which make the ranks give way to the keys.
    QStringList ranked;
    for (const QString& name : plain)
        if (std::none_of(name.begin(), name.end(), [](QChar c) {
                return c == QChar(0x00E6) || c == QChar(0x01C6) || c == QChar(0xFB01) || c == QChar(0x00DF) ||
                       c == QChar(0x1100) || c == QChar(0x1161) ||
                       (c.unicode() >= 0xAC00 && c.unicode() <= 0xD7A3);
            }))
            ranked.push_back(name);
    for (const QStringList* list : {&names, &plain, &ranked}) {
        for (const auto encoding : {vq::TextEncoding::Utf8, vq::TextEncoding::Windows1252}) {
            ByteNames table;
            QStringList held;
            for (const QString& name : *list) {
                const std::string bytes = vq::encodeText(name, encoding);
                if (vq::decodeText(bytes, encoding) != name)
                    continue;
                table.push_back(bytes);
                held.push_back(name);
            }
            QStringList byBytes;
            for (const std::uint32_t i : vq::listOrder(table, encoding))
                byBytes.push_back(held[static_cast<qsizetype>(i)]);
            EXPECT_TRUE(byBytes == collatorOrder(held, locale))
                << GetParam() << (encoding == vq::TextEncoding::Utf8 ? " UTF-8 " : " 1252 ") << held.size();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, LatinScriptOrder,
                         testing::Values("en_US", "cs_CZ", "da_DK", "hu_HU", "lt_LT", "cy_GB", "sv_SE",
                                         "fr_CA", "de_DE", "es_ES", "ja_JP"));

INSTANTIATE_TEST_SUITE_P(Locales, OtherScriptsOrder,
                         testing::Values("en_US", "el_GR", "ru_RU", "ja_JP", "zh_CN", "ko_KR", "he_IL",
                                         "ar_EG", "de_DE", "da_DK"));

} // namespace
