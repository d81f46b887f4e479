// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/FavouritesAppend.h"
#include "files/FileFailure.h"
#include "quotedata/LineList.h"
#include "quotedata/QuoteFile.h"
#include "tests/support/TestSupport.h"
#include "tests/support/Utf16Bytes.h"
#include "viewer/FavouritesEncoding.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using namespace std::string_literals;

// Checks how a memo is joined to the bytes of a favourites file, how that file is recognised and
// found, and how it is read. Tables feed one shared test body through GetParam(), and each row's
// name becomes the suffix of its test. The append turns bytes into bytes, so its tests touch no
// disk; those for the path and for reading work in a TempHome.
struct AppendCase {
    const char* name;
    std::optional<std::string> file;
    const char* memo;
    std::string expected;
    std::int32_t quotesAfter; // as the viewer would index the result
};
// GoogleTest finds this through the argument's namespace, so it must stay beside the struct. A
// failing row then prints its name instead of a dump of the struct's bytes.
void PrintTo(const AppendCase& c, std::ostream* os) {
    *os << c.name;
}

class FavouritesAppendTable : public testing::TestWithParam<AppendCase> {};

// The memo's line breaks become CR LF and two more CR LF follow, whatever the memo ends in.
// "A\nB\n" thus gets two empty lines after B, but "A" only one, because the first added CR LF ends
// its line.
TEST_P(FavouritesAppendTable, AppendsTheMemoAsOneEntryAndTwoEmptyLines) {
    const auto& c = GetParam();
    const std::string result = vq::appendFavourite(c.file, c.memo);
    EXPECT_EQ(result, c.expected);
    // Indexing the result again shows where quotes part: only two empty lines in a row do it. In
    // "A\r\rX\rB" a single empty line stands between A and X, so with C added it is still one
    // quote.
    EXPECT_EQ(vq::QuoteFile(result).count(), c.quotesAfter);
}

// Rows with a NUL need the s suffix, as a plain literal would be cut at the first NUL when turned
// into a std::string. The memo is a const char*, so no row can put a NUL there.
INSTANTIATE_TEST_SUITE_P(
    Table, FavouritesAppendTable,
    testing::Values(
        AppendCase{"first_use", std::nullopt, "A\nB\n", "A\r\nB\r\n\r\n\r\n", 1},
        AppendCase{"second_append", "A\r\nB\r\n\r\n\r\n", "C\n", "A\r\nB\r\n\r\n\r\nC\r\n\r\n\r\n", 2},
        AppendCase{"same_quote_twice", "A\r\n\r\n\r\n", "A\n", "A\r\n\r\n\r\nA\r\n\r\n\r\n", 2},
        AppendCase{"two_empty_lines_typed_make_two_quotes", std::nullopt, "A\n\n\nB\n",
                   "A\r\n\r\n\r\nB\r\n\r\n\r\n", 2},
        AppendCase{"emptied_memo_adds_two_empty_lines", "A\r\n\r\n\r\n", "", "A\r\n\r\n\r\n\r\n\r\n", 1},
        AppendCase{"lf_file_rewritten_with_crlf", "A\n\n\nB\n\n\n", "C\n",
                   "A\r\n\r\n\r\nB\r\n\r\n\r\nC\r\n\r\n\r\n", 3},
        AppendCase{"lone_cr_and_missing_last_line_end", "A\r\rX\rB", "C\n",
                   "A\r\n\r\nX\r\nB\r\nC\r\n\r\n\r\n", 1},
        AppendCase{"file_not_ending_in_two_empty_lines_joins_its_last_quote", "A\r\n\r\n\r\nB\r\n", "C\n",
                   "A\r\n\r\n\r\nB\r\nC\r\n\r\n\r\n", 2},
        AppendCase{"pasted_crlf_and_cr_not_doubled", std::nullopt, "A\r\nB\rC\n", "A\r\nB\r\nC\r\n\r\n\r\n",
                   1},
        AppendCase{"memo_without_its_last_line_end", std::nullopt, "A", "A\r\n\r\n", 1},
        // A NUL is a byte of its line: the line, and everything after it, stays whole. The viewer
        // shows only the text before the NUL.
        AppendCase{"nul_inside_a_quote", "A\r\n\r\n\r\nB\0C\r\nD\r\n\r\n\r\n"s, "E\n",
                   "A\r\n\r\n\r\nB\0C\r\nD\r\n\r\n\r\nE\r\n\r\n\r\n"s, 2},
        AppendCase{"nul_before_lone_line_ends", "A\0\rB\n\0"s, "C", "A\0\r\nB\r\n\0\r\nC\r\n\r\n"s, 1}),
    [](const auto& info) { return info.param.name; });

// A UTF-16 file keeps its byte order mark and its encoding: its lines are split on 16-bit units and
// each ended by CR LF in UTF-16, and the memo, given in that encoding, has its line breaks made
// CR LF the same way.
TEST(FavouritesAppendUtf16, KeepsTheFilesLinesAndEncoding) {
    for (const auto order : {vq::Utf16Order::LittleEndian, vq::Utf16Order::BigEndian}) {
        SCOPED_TRACE(order == vq::Utf16Order::LittleEndian ? "little endian" : "big endian");
        // U+0D0A is one character whose two bytes equal CR and LF, so splitting on bytes would
        // tear it apart. D has no line end and must get one before the memo starts.
        const std::string file = vqtest::utf16File(u"A\r\n\r\n\r\nB\0\u0D0A\rC\nD"s, order);
        const std::string result = vq::appendFavourite(file, vqtest::utf16Units(u"E\rF\r\nG\n", order));
        EXPECT_EQ(result,
                  vqtest::utf16File(u"A\r\n\r\n\r\nB\0\u0D0A\r\nC\r\nD\r\nE\r\nF\r\nG\r\n\r\n\r\n"s, order));
        // A file of nothing but the mark keeps it, and gets the quote after it.
        EXPECT_EQ(vq::appendFavourite(vqtest::utf16File(u"", order), vqtest::utf16Units(u"E", order)),
                  vqtest::utf16File(u"E\r\n\r\n", order));
    }
}

struct SameFileCase {
    const char* name;
    const char* quoteFile;
    const char* favourites;
    bool same;
};
void PrintTo(const SameFileCase& c, std::ostream* os) {
    *os << c.name;
}

class FavouritesFileOnShow : public testing::TestWithParam<SameFileCase> {};

TEST_P(FavouritesFileOnShow, ComparesNamesIgnoringCaseInEveryScript) {
    EXPECT_EQ(vq::isFavouritesFile(GetParam().quoteFile, GetParam().favourites), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(
    Table, FavouritesFileOnShow,
    testing::Values(
        SameFileCase{"equal", "/q/FavQuote.txt", "/q/FavQuote.txt", true},
        SameFileCase{"letter_case", "/Q/favquote.TXT", "/q/FavQuote.txt", true},
        SameFileCase{"accented_letter_case", "/\xC3\x89/FavQuote.txt", "/\xC3\xA9/FavQuote.txt", true},
        SameFileCase{"greek_letter_case", "/\xCE\xA3\xCE\x9F\xCE\xA6/FavQuote.txt",
                     "/\xCF\x83\xCE\xBF\xCF\x86/FavQuote.txt", true},
        SameFileCase{"sharp_s_is_ss", "/STRASSE/FavQuote.txt",
                     "/stra\xC3\x9F"
                     "e/FavQuote.txt",
                     true},
        SameFileCase{"decomposed_accent", "/Cafe\xCC\x81/FavQuote.txt", "/caf\xC3\xA9/FavQuote.txt", true},
        // Bytes that are no UTF-8 are no letters: only A to Z are lowered.
        SameFileCase{"bytes_that_are_no_utf8", "/\xC9/FavQuote.txt", "/\xE9/FavQuote.txt", false},
        SameFileCase{"ascii_case_beside_bytes_that_are_no_utf8", "/\xC9/FAVQUOTE.txt", "/\xC9/FavQuote.txt",
                     true},
        SameFileCase{"same_file_named_another_way", "/q/./FavQuote.txt", "/q/FavQuote.txt", false},
        SameFileCase{"prefix", "/q/FavQuote.tx", "/q/FavQuote.txt", false},
        SameFileCase{"another_file", "/q/Quote.txt", "/q/FavQuote.txt", false}),
    [](const auto& info) { return info.param.name; });

TEST(FavouritesFile, LivesInTheInstallFolderElseInTheUserDataFolder) {
    vqtest::TempHome home;
    EXPECT_EQ(vq::favouritesPath("/opt/vek"), "/opt/vek/FavQuote.txt");
    EXPECT_EQ(vq::favouritesPath(""), home.path() + "/data/vekquote/FavQuote.txt");
    // This must come after the call with the empty install folder: once that path is handed out,
    // its folder has to exist for a file to be created in it.
    EXPECT_TRUE(std::filesystem::is_directory(home.path() + "/data/vekquote"));
}

// An absent file makes the append start from nothing, so a file that exists but cannot be read
// must throw instead; taken as absent, its quotes would be left out of the result.
TEST(FavouritesFile, OnlyAMissingFileReadsAsAbsent) {
    vqtest::TempHome home;
    vqtest::writeBytes(home.file("FavQuote.txt"), "A\r\n");
    EXPECT_EQ(vq::readFavourites(home.file("FavQuote.txt")), "A\r\n");
    EXPECT_EQ(vq::readFavourites(home.file("missing.txt")), std::nullopt);
    // Here a regular file stands where a folder is needed, which the system reports differently
    // from a missing name, yet it also means there is no file.
    EXPECT_EQ(vq::readFavourites(home.file("FavQuote.txt/FavQuote.txt")), std::nullopt);
    EXPECT_EQ(vq::readFavourites(home.file("no-folder/FavQuote.txt")), std::nullopt);

    std::filesystem::create_directory(home.file("folder"));
    try {
        vq::readFavourites(home.file("folder"));
        // Without this line a call that returned normally would skip the catch block and the test
        // would pass.
        ADD_FAILURE() << "a folder at the favourites path read as a file";
    } catch (const vq::FileFailure& e) {
        EXPECT_EQ(e.message(), "Cannot open file " + home.file("folder"));
        EXPECT_EQ(e.reason(), "Is a folder, not a file");
    }
}

} // namespace

namespace {

// The memo goes into the file's own encoding whole; a Windows-1252 file that cannot hold it becomes
// UTF-8 with every old character kept; a UTF-16 file cut inside a character is refused.
struct EncodeCase {
    const char* name;
    std::optional<std::string> file;
    const char* memoUtf8;
    std::string written; // the whole file after the append
    bool becameUtf8;
};
void PrintTo(const EncodeCase& c, std::ostream* os) {
    *os << c.name;
}

class FavouritesEncodingTable : public testing::TestWithParam<EncodeCase> {};

TEST_P(FavouritesEncodingTable, WritesEveryCharacter) {
    const EncodeCase& c = GetParam();
    const vq::EncodedFavourite encoded = vq::encodeFavourite(c.file, QString::fromUtf8(c.memoUtf8), "/f");
    EXPECT_EQ(vq::appendFavourite(encoded.file, encoded.memo), c.written);
    EXPECT_EQ(encoded.becameUtf8, c.becameUtf8);
}

const std::string kGreekUtf16Le =
    vqtest::utf16File(u"\u03A3\u03BF\u03C6\u03AF\u03B1\r\n\r\n\r\n", vq::Utf16Order::LittleEndian);

INSTANTIATE_TEST_SUITE_P(
    Files, FavouritesEncodingTable,
    testing::Values(EncodeCase{"new_file_is_utf8", std::nullopt, "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\n",
                               "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\r\n\r\n\r\n", false},
                    EncodeCase{"windows_1252_holding_the_quote", "na\xEFve \x80\r\n\r\n\r\n", "Caf\xC3\xA9\n",
                               "na\xEFve \x80\r\n\r\n\r\nCaf\xE9\r\n\r\n\r\n", false},
                    // The Euro sign, the quotation marks and the letters keep their characters in UTF-8.
                    EncodeCase{"windows_1252_not_holding_the_quote", "na\xEFve \x80 \x93x\x94\r\n\r\n\r\n",
                               "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\n",
                               "na\xC3\xAFve \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D\r\n\r\n\r\n"
                               "\xCE\xA3\xCE\xBF\xCF\x86\xCE\xAF\xCE\xB1\r\n\r\n\r\n",
                               true},
                    EncodeCase{
                        "utf16_stays_utf16", kGreekUtf16Le, "\xD0\xA2\xD0\xB8\xD1\x88\xD0\xB5\n",
                        vqtest::utf16File(
                            u"\u03A3\u03BF\u03C6\u03AF\u03B1\r\n\r\n\r\n\u0422\u0438\u0448\u0435\r\n\r\n\r\n",
                            vq::Utf16Order::LittleEndian),
                        false},
                    // The byte order mark stays where it was.
                    EncodeCase{"utf8_with_a_byte_order_mark", "\xEF\xBB\xBFOne\r\n\r\n\r\n", "\xE6\x97\xA5\n",
                               "\xEF\xBB\xBFOne\r\n\r\n\r\n\xE6\x97\xA5\r\n\r\n\r\n", false}),
    [](const auto& info) { return info.param.name; });

// Half a surrogate pair pasted into the memo is no character: a UTF-8 or UTF-16 file keeps its
// encoding and its bytes, and only the memo holds U+FFFD for it.
TEST(FavouritesEncodingTable, HalfASurrogatePairNeverTurnsTheFileIntoAnotherEncoding) {
    const QString memo = QStringLiteral("A") + QChar(0xD800) + QChar(u'\n');
    for (const std::string& file : {std::string("\xC3\xA9\r\n\r\n\r\n"), kGreekUtf16Le}) {
        const vq::EncodedFavourite encoded = vq::encodeFavourite(file, memo, "/f");
        EXPECT_EQ(encoded.file, file);
        EXPECT_FALSE(encoded.becameUtf8);
    }
}

TEST(FavouritesEncodingTable, AUtf16FileOfAnOddLengthIsRefused) {
    for (const std::string& file : {std::string("\xFF\xFE\x0D"), std::string("\xFE\xFF\x00\x41\x00", 5)}) {
        try {
            vq::encodeFavourite(file, QStringLiteral("A"), "/home/u/FavQuote.txt");
            ADD_FAILURE() << "an odd UTF-16 file was taken";
        } catch (const vq::FileFailure& refused) {
            EXPECT_EQ(refused.message(), "Cannot create file /home/u/FavQuote.txt");
            EXPECT_NE(refused.reason().find("half a character"), std::string::npos);
        }
    }
}

} // namespace
