// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/QuoteFileConversion.h"
#include "files/FileFailure.h"
#include "quotedata/LineList.h"
#include "quotedata/QuoteFile.h"
#include "tests/support/FileSizeLimit.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Utf16Bytes.h"

#include <QDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>

#include <stdexcept>
#include <sys/stat.h>

using vq::InputLayout;
using vq::LineList;
using namespace std::string_literals;

// Files the converter once destroyed: a NUL byte inside a line, and UTF-16 files, whose every other
// byte is a NUL. Every byte of every line reaches the copy; a UTF-16 file's copy stays UTF-16 (its
// lines split on 16-bit units), while its result is UTF-8.
struct StrangeFileCase {
    std::string name;
    std::string source;
    InputLayout layout;
    std::string result;
    std::string backup;
    std::int64_t counter;
};
void PrintTo(const StrangeFileCase& c, std::ostream* out) {
    *out << c.name;
}

const std::string kNulSource = "one\0two\r\n\r\n%%\n\0\r\nthree\0"s;
const std::string kNulBackup = "one\0two\r\n\r\n%%\r\n\0\r\nthree\0\r\n"s;

// Every line end, a "%%" line, characters of two, three and four UTF-8 bytes.
const std::u16string kUtf16Text = u"Caf\u00E9 one\r\n\r\n\u201CTwo\u201D\nthree\r%%\r\n\U0001F600 four";
const std::u16string kUtf16Backup =
    u"Caf\u00E9 one\r\n\r\n\u201CTwo\u201D\r\nthree\r\n%%\r\n\U0001F600 four\r\n";
const std::string kCafe = "Caf\xC3\xA9 one", kTwo = "\xE2\x80\x9CTwo\xE2\x80\x9D",
                  kFour = "\xF0\x9F\x98\x80 four";

// A NUL unit, lone surrogates and a last byte without its pair.
const std::u16string kBrokenUtf16 = u"a\0b\xD800"
                                    u"c\r\n\xDC00"s;

std::vector<StrangeFileCase> strangeFiles() {
    std::vector<StrangeFileCase> cases{
        {"nul_inside_lines_0", kNulSource, InputLayout::OneQuotePerLine,
         "one\0two\r\n\r\n\r\n\r\n\r\n\r\n%%\r\n\r\n\r\n\0\r\n\r\n\r\nthree\0\r\n\r\n\r\n"s, kNulBackup, 5},
        {"nul_inside_lines_1", kNulSource, InputLayout::BlankLineSeparated,
         "one\0two\r\n\r\n\r\n%%\r\n\0\r\nthree\0\r\n"s, kNulBackup, 1},
        {"nul_inside_lines_2", kNulSource, InputLayout::PercentLineSeparated,
         "one\0two\r\n\r\n\r\n\0\r\nthree\0\r\n"s, kNulBackup, 1},
    };
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        const bool little = order == vq::Utf16Order::LittleEndian;
        const std::string source = vqtest::utf16File(kUtf16Text, order);
        const std::string backup = vqtest::utf16File(kUtf16Backup, order);
        const auto add = [&](const char* name, std::string src, InputLayout layout, std::string result,
                             std::string bak, std::int64_t counter) {
            cases.push_back({name + std::string(little ? "_le" : "_be"), std::move(src), layout,
                             std::move(result), std::move(bak), counter});
        };
        add("utf16_0", source, InputLayout::OneQuotePerLine,
            kCafe + "\r\n\r\n\r\n\r\n\r\n\r\n" + kTwo + "\r\n\r\n\r\nthree\r\n\r\n\r\n%%\r\n\r\n\r\n" +
                kFour + "\r\n\r\n\r\n",
            backup, 6);
        add("utf16_1", source, InputLayout::BlankLineSeparated,
            kCafe + "\r\n\r\n\r\n" + kTwo + "\r\nthree\r\n%%\r\n" + kFour + "\r\n", backup, 1);
        add("utf16_2", source, InputLayout::PercentLineSeparated,
            kCafe + "\r\n" + kTwo + "\r\nthree\r\n\r\n\r\n" + kFour + "\r\n", backup, 1);
        // The mark is no part of the first line: a "%%" there still separates.
        add("utf16_percent_first_2", vqtest::utf16File(u"%%\r\na", order), InputLayout::PercentLineSeparated,
            "\r\n\r\na\r\n", vqtest::utf16File(u"%%\r\na\r\n", order), 1);
        add("utf16_only_the_mark_1", vqtest::utf16File(u"", order), InputLayout::BlankLineSeparated, "",
            vqtest::utf16File(u"", order), 0);
        // The odd byte X is made a whole unit in the copy: X 00 is U+0058 in little endian, U+5800 in big.
        add("utf16_broken_0", vqtest::utf16File(kBrokenUtf16, order) + "X", InputLayout::OneQuotePerLine,
            "a\0b\xEF\xBF\xBD"
            "c\r\n\r\n\r\n\xEF\xBF\xBD\xEF\xBF\xBD\r\n\r\n\r\n"s,
            vqtest::utf16File(kBrokenUtf16 + (little ? u'X' : u'\x5800') + u"\r\n", order), 2);
    }
    return cases;
}

class StrangeFile : public testing::TestWithParam<StrangeFileCase> {};

TEST_P(StrangeFile, KeepsEveryLineInTheCopyAndConvertsItByTheRule) {
    const auto& c = GetParam();
    const auto converted = vq::convertQuoteText(c.source, c.layout);
    EXPECT_TRUE(converted.result == c.result) << testing::PrintToString(converted.result);
    EXPECT_TRUE(converted.backup == c.backup) << testing::PrintToString(converted.backup);
    EXPECT_EQ(converted.quoteCounter, c.counter);

    vqtest::TempHome home;
    const std::string f = home.file("quotes.txt");
    for (const std::size_t piece : {1, 2, 3, 1 << 20}) {
        SCOPED_TRACE("pieces of " + std::to_string(piece));
        vqtest::writeBytes(f, c.source);
        EXPECT_EQ(vq::convertQuoteFile(f, c.layout, {}, piece), c.counter);
        EXPECT_TRUE(vqtest::readBytes(f) == c.result);
        EXPECT_TRUE(vqtest::readBytes(f + ".bak") == c.backup);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, StrangeFile, testing::ValuesIn(strangeFiles()),
                         [](const auto& info) { return info.param.name; });

class ConvertFile : public testing::Test {
  protected:
    vqtest::TempHome home;
    std::string file(const std::string& name) const { return home.file(name); }
    std::vector<std::string> folderEntries() const {
        std::vector<std::string> names;
        for (const auto& n : QDir(QString::fromStdString(home.path()))
                                 .entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
            names.push_back(n.toStdString());
        return names;
    }
};

TEST_F(ConvertFile, SecondConversionKeepsTheFirstResultAsItsCopy) {
    const std::string f = file("quotes.txt");
    vqtest::writeBytes(f, "a\n%%\nb\n");
    const auto mode = [&] {
        struct stat st {};
        ::stat(f.c_str(), &st);
        return st.st_mode & 0777;
    };
    ::chmod(f.c_str(), 0640);
    EXPECT_EQ(vq::convertQuoteFile(f, InputLayout::PercentLineSeparated), 1);
    EXPECT_EQ(mode(), 0640u);
    const std::string first = vqtest::readBytes(f);
    EXPECT_EQ(first, "a\r\n\r\n\r\nb\r\n");
    EXPECT_EQ(vqtest::readBytes(f + ".bak"), "a\r\n%%\r\nb\r\n");

    EXPECT_EQ(vq::convertQuoteFile(f, InputLayout::BlankLineSeparated), 1);
    EXPECT_EQ(vqtest::readBytes(f + ".bak"), first);
    EXPECT_EQ(vqtest::readBytes(f), first);
    EXPECT_EQ(vq::readQuoteFile(f).count(), 2);
}

// The file is read and written in pieces: a line, a CR LF or a NUL split between two pieces must
// come out as from one whole text.
TEST_F(ConvertFile, PiecesOfAnySizeGiveTheSameFiles) {
    const std::string f = file("quotes.txt");
    const std::string texts[] = {"a\r\n\r\nb\r\n%%\r\n\r\n\r\nlonger line\r\nc", "a\rb\r\rc\n\r\n%%\r",
                                 std::string("one\r\n\r\ntwo\0three\r\n", 19)};
    for (const auto& text : texts)
        for (const std::size_t piece : {1, 3, 64})
            for (const auto layout : {InputLayout::OneQuotePerLine, InputLayout::BlankLineSeparated,
                                      InputLayout::PercentLineSeparated}) {
                SCOPED_TRACE(testing::PrintToString(text) + " piece " + std::to_string(piece) + " layout " +
                             std::to_string(int(layout)));
                vqtest::writeBytes(f, text);
                const LineList lines = vq::splitLines(text, vq::NulByte::InLine);
                const auto expected = vq::convertQuotes(lines, layout);
                EXPECT_EQ(vq::convertQuoteFile(f, layout, {}, piece), expected.quoteCounter);
                EXPECT_EQ(vqtest::readBytes(f + ".bak"), vq::joinLines(lines));
                EXPECT_EQ(vqtest::readBytes(f), vq::joinLines(expected.lines));
            }
}

// A window takes its events after each piece, also where the counter does not move for a long
// stretch: every piece is reported once, after the progress its lines made.
TEST_F(ConvertFile, EachPieceIsReportedAfterItsProgress) {
    const std::string f = file("quotes.txt");
    std::string source;
    for (int i = 0; i < 25; ++i)
        source += "quote\n"; // 6 bytes a line: 150 bytes, 10 lines in each piece of 60
    vqtest::writeBytes(f, source);
    std::vector<std::string> seen;
    vq::convertQuoteFile(
        f, InputLayout::OneQuotePerLine,
        [&](std::int64_t counter) { seen.push_back(std::to_string(counter)); }, 60,
        [&] { seen.push_back("piece"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"10", "piece", "20", "piece", "piece"}));

    // No quote ends in layout 2 without "%%" lines: one progress report, yet every piece is told.
    vqtest::writeBytes(f, source);
    seen.clear();
    vq::convertQuoteFile(
        f, InputLayout::PercentLineSeparated,
        [&](std::int64_t counter) { seen.push_back(std::to_string(counter)); }, 60,
        [&] { seen.push_back("piece"); });
    EXPECT_EQ(seen, (std::vector<std::string>{"0", "piece", "piece", "piece"}));
}

TEST_F(ConvertFile, ACopyOfABakFileGetsASecondBak) {
    const std::string f = file("quotes.bak");
    vqtest::writeBytes(f, "a\r\nb");
    vq::convertQuoteFile(f, InputLayout::OneQuotePerLine);
    EXPECT_EQ(vqtest::readBytes(file("quotes.bak.bak")), "a\r\nb\r\n");
    EXPECT_EQ(vqtest::readBytes(f), "a\r\n\r\n\r\nb\r\n\r\n\r\n");
}

TEST_F(ConvertFile, AnEmptyFileGivesTwoEmptyFiles) {
    const std::string f = file("empty.txt");
    vqtest::writeBytes(f, "");
    EXPECT_EQ(vq::convertQuoteFile(f, InputLayout::BlankLineSeparated), 0);
    EXPECT_EQ(vqtest::readBytes(f), "");
    EXPECT_EQ(vqtest::readBytes(f + ".bak"), "");
}

// The disk fills up while the result is written (it is three times the copy in layout 0): the
// copy is there, the file itself is untouched and no half-written temporary file is left.
TEST_F(ConvertFile, AFullDiskWhileWritingTheResultLeavesTheFileWhole) {
    const std::string f = file("quotes.txt");
    std::string source;
    for (int i = 0; i < 20000; ++i)
        source += "q\n";
    vqtest::writeBytes(f, source);
    try {
        // The copy takes 60 kB, the result 140 kB.
        vqtest::FileSizeLimit limit(100000);
        vq::convertQuoteFile(f, InputLayout::OneQuotePerLine);
        ADD_FAILURE() << "the write past the limit was not reported";
    } catch (const vq::FileFailure& e) {
        EXPECT_EQ(e.message(), "Cannot create file " + f);
        EXPECT_EQ(e.reason(), std::strerror(EFBIG)) << "the system's reason";
    }
    EXPECT_TRUE(vqtest::readBytes(f) == source);
    EXPECT_TRUE(vqtest::readBytes(f + ".bak") == vq::joinLines(vq::splitLines(source)));
    EXPECT_EQ(folderEntries(),
              (std::vector<std::string>{".quotes.txt.lock", "quotes.txt", "quotes.txt.bak"}));
}

TEST_F(ConvertFile, AFullDiskWhileWritingTheCopyTouchesNothing) {
    const std::string f = file("quotes.txt");
    const std::string source(100000, 'x');
    vqtest::writeBytes(f, source);
    try {
        vqtest::FileSizeLimit limit(source.size() / 2);
        vq::convertQuoteFile(f, InputLayout::OneQuotePerLine);
        ADD_FAILURE() << "the write past the limit was not reported";
    } catch (const vq::FileFailure& e) {
        EXPECT_EQ(e.message(), "Cannot create file " + f + ".bak");
        EXPECT_EQ(e.reason(), std::strerror(EFBIG));
    }
    EXPECT_TRUE(vqtest::readBytes(f) == source);
    EXPECT_EQ(folderEntries(), (std::vector<std::string>{".quotes.txt.lock", "quotes.txt"}));
}
