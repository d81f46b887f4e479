// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/IniFile.h"
#include "files/FileFailure.h"
#include "settings/SettingsFolder.h"
#include "settings/SettingsKeys.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Compared for equality with the reason of the thrown FileFailure, so a change of wording in the
// writer needs the same change here.
const std::string LineBreakRefused = "A settings line cannot hold a line break";

// Expects `action` to throw exactly "Unable to write to <path>" with the reason.
template <typename Action>
void expectRefused(const std::string& path, const std::string& reason, Action action) {
    // Only FileFailure is caught. Another exception type passes through and GoogleTest reports it
    // as a failure of the test.
    try {
        action();
        ADD_FAILURE() << "the write was not refused";
    } catch (const vq::FileFailure& e) {
        EXPECT_EQ(e.message(), "Unable to write to " + path);
        EXPECT_EQ(e.reason(), reason);
    }
}

// ---- Reading strings ----

struct ReadCase {
    // Used as the last part of the test's name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    const char* file;
    const char* section;
    const char* key;
    const char* expected; // "<default>" when the default comes back
};

class IniRead : public testing::TestWithParam<ReadCase> {};

// Each case writes its bytes as they are and reads one key back. The default is a text that no row
// stores, which keeps a missing key apart from one with an empty value.
TEST_P(IniRead, FollowsTheWindowsRules) {
    vqtest::TempHome home;
    const std::string path = home.file("test.ini");
    vqtest::writeBytes(path, GetParam().file);
    EXPECT_EQ(vq::IniFile(path).readString(GetParam().section, GetParam().key, "<default>"),
              GetParam().expected);
}

// The first match decides for keys and for sections: with two [s] sections, a key that stands only
// in the second is not found. A line such as "[broken" opens no section, so the k=5 after it still
// belongs to [s]. Of quotes, one matching pair is taken off: ""x"" gives "x" with its inner pair.
// Blanks are trimmed around names and values but kept inside them.
INSTANTIATE_TEST_SUITE_P(
    Table, IniRead,
    testing::Values(
        ReadCase{"names_ignore_case", "[QuoteFile]\r\nFileName=a.txt\r\n", "quotefile", "FILENAME", "a.txt"},
        ReadCase{"first_key_wins", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1"},
        ReadCase{"first_section_wins", "[s]\r\nk=1\r\n[S]\r\nk=2\r\n", "s", "k", "1"},
        ReadCase{"later_duplicate_section_unseen", "[s]\r\nk=1\r\n[s]\r\nj=2\r\n", "s", "j", "<default>"},
        ReadCase{"double_quotes_stripped", "[s]\r\nk=\"a b \"\r\n", "s", "k", "a b "},
        ReadCase{"single_quotes_stripped", "[s]\r\nk='x'\r\n", "s", "k", "x"},
        ReadCase{"only_one_pair_stripped", "[s]\r\nk=\"\"x\"\"\r\n", "s", "k", "\"x\""},
        ReadCase{"unmatched_quotes_kept", "[s]\r\nk=\"x'\r\n", "s", "k", "\"x'"},
        ReadCase{"lone_quote_kept", "[s]\r\nk=\"\r\n", "s", "k", "\""},
        ReadCase{"blanks_around_names_and_value", "  [ s ]  \r\n  k  =  v w  \r\n", "s", "k", "v w"},
        ReadCase{"equals_sign_in_value", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
        ReadCase{"comment_line_is_no_key", "[s]\r\n;k=1\r\nk=2\r\n", "s", "k", "2"},
        ReadCase{"garbage_lines_skipped", "[s]\r\ngarbage\r\n[broken\r\nk=5\r\n", "s", "k", "5"},
        ReadCase{"key_of_next_section_unseen", "[s]\r\n[t]\r\nk=1\r\n", "s", "k", "<default>"},
        ReadCase{"key_before_any_section_unseen", "k=1\r\n[s]\r\n", "s", "k", "<default>"},
        ReadCase{"missing_section", "[s]\r\nk=1\r\n", "t", "k", "<default>"},
        ReadCase{"missing_key", "[s]\r\nk=1\r\n", "s", "j", "<default>"},
        ReadCase{"empty_value_is_a_value", "[s]\r\nk=\r\n", "s", "k", ""},
        ReadCase{"lf_line_ends", "[s]\nk=1\nj=2\n", "s", "j", "2"},
        ReadCase{"cr_line_ends", "[s]\rk=1\rj=2", "s", "j", "2"}),
    [](const auto& info) { return info.param.name; });

// A missing file is no error for a reader: each call hands back the caller's default, and the key
// list is empty.
TEST(IniFile, MissingFileGivesDefaults) {
    vqtest::TempHome home;
    const vq::IniFile ini(home.file("none.ini"));
    EXPECT_EQ(ini.readString("s", "k", "d"), "d");
    EXPECT_EQ(ini.readInteger("s", "k", 7), 7);
    EXPECT_TRUE(ini.readBool("s", "k", true));
    EXPECT_TRUE(ini.sectionKeys("s").empty());
}

// Of 3000 characters the first 2047 come back, with no failure raised for the rest.
TEST(IniFile, LongValuesAreCutAt2047Characters) {
    vqtest::TempHome home;
    const std::string path = home.file("long.ini");
    vqtest::writeBytes(path, "[s]\r\nk=" + std::string(3000, 'v') + "\r\n");
    EXPECT_EQ(vq::IniFile(path).readString("s", "k", ""), std::string(2047, 'v'));
}

// ---- Integers and truth values ----

struct IntegerCase {
    // Placed right after "FontSize=", so blanks and quotes in it are part of the raw line.
    const char* text;
    std::int32_t expected; // with the default 8
};

class IniInteger : public testing::TestWithParam<IntegerCase> {};

// The default passed in is the constant from the settings keys, and the table relies on it being
// 8. No row has a text that means eight, so an expected 8 shows that the text was turned down.
TEST_P(IniInteger, ReadsDecimalAndHexWithin32Bits) {
    vqtest::TempHome home;
    const std::string path = home.file("int.ini");
    vqtest::writeBytes(path, std::string("[quotefile]\r\nFontSize=") + GetParam().text + "\r\n");
    EXPECT_EQ(vq::IniFile(path).readInteger(vq::keys::QuoteFileSection, vq::keys::FontSize,
                                            vq::keys::DefaultFontSize),
              GetParam().expected)
        << "value \"" << GetParam().text << '"';
}

// Decimal numbers must fit a signed 32-bit integer: 2147483647 is read, 2147483648 gives the
// default. Hex may use all 32 bits, so 0xFFFFFFFF comes back as -1, while 0x100000000 is one bit
// too long. One sign may lead a decimal number; a doubled sign or one after 0x spoils the text
// even when the digits are zero. The lowest value is spelled -2147483647 - 1 because 2147483648
// does not fit an int literal.
INSTANTIATE_TEST_SUITE_P(
    Table, IniInteger,
    testing::Values(IntegerCase{"12", 12}, IntegerCase{"0x0C", 12}, IntegerCase{"0X1f", 31},
                    IntegerCase{"-5", -5}, IntegerCase{"+7", 7}, IntegerCase{" 42 ", 42},
                    IntegerCase{"\"10\"", 10}, IntegerCase{"abc", 8}, IntegerCase{"12abc", 8},
                    IntegerCase{"4.5", 8}, IntegerCase{"", 8}, IntegerCase{"0x", 8}, IntegerCase{"0xG", 8},
                    IntegerCase{"--5", 8}, IntegerCase{"0x-5", 8}, IntegerCase{"2147483647", 2147483647},
                    IntegerCase{"-2147483648", -2147483647 - 1}, IntegerCase{"2147483648", 8},
                    IntegerCase{"-2147483649", 8}, IntegerCase{"99999999999999999999999", 8},
                    IntegerCase{"0xFFFFFFFF", -1}, IntegerCase{"0x100000000", 8}, IntegerCase{"-0", 0},
                    IntegerCase{"--0", 8}, IntegerCase{"+-0", 8}, IntegerCase{"-+0", 8},
                    IntegerCase{"0x-0", 8}, IntegerCase{"-0x-0", 8}, IntegerCase{"0x+0", 8}));

// A word that is no number yields the default, which is why "yes" is read once with each default.
// The number 2 counts as true, yet writing true stores 1.
TEST(IniFile, TruthValuesAreIntegersWrittenAsOneOrZero) {
    vqtest::TempHome home;
    const std::string path = home.file("bool.ini");
    vqtest::writeBytes(path, "[s]\r\nzero=0\r\ntwo=2\r\nword=yes\r\n");
    vq::IniFile ini(path);
    EXPECT_FALSE(ini.readBool("s", "zero", true));
    EXPECT_TRUE(ini.readBool("s", "two", false));
    EXPECT_TRUE(ini.readBool("s", "word", true));
    EXPECT_FALSE(ini.readBool("s", "word", false));
    ini.writeBool("s", "zero", true);
    ini.writeBool("s", "two", false);
    ini.writeInteger("s", "word", -12);
    // Comparing the whole file shows that the three writes replaced their lines in place, keeping
    // order and line ends.
    EXPECT_EQ(vqtest::readBytes(path), "[s]\r\nzero=1\r\ntwo=0\r\nword=-12\r\n");
}

// The names come back trimmed and in the spelling of the file, though the section is matched
// without regard to case. "; note=1" has an equals sign but is a comment and so not listed, and x
// and y belong to the neighbouring sections.
TEST(IniFile, SectionKeysComeInFileOrder) {
    vqtest::TempHome home;
    const std::string path = home.file("keys.ini");
    vqtest::writeBytes(
        path,
        "[a]\r\nx=1\r\n[S]\r\nZeta=1\r\n; note=1\r\ngarbage\r\nalpha=2\r\n\r\nMid = 3\r\n[b]\r\ny=1\r\n");
    EXPECT_EQ(vq::IniFile(path).sectionKeys("s"), (std::vector<std::string>{"Zeta", "alpha", "Mid"}));
}

// ---- Writing ----

struct WriteCase {
    const char* name;
    // Null means that no file exists before the write, which differs from an empty file.
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    // The complete bytes expected, line ends included.
    const char* after;
};

class IniWrite : public testing::TestWithParam<WriteCase> {};

TEST_P(IniWrite, ChangesOnlyWhatItMust) {
    vqtest::TempHome home;
    const std::string path = home.file("write.ini");
    const auto& c = GetParam();
    // Besides leaving the file out, this check keeps a null pointer from being turned into a
    // string, which is undefined.
    if (c.before)
        vqtest::writeBytes(path, c.before);
    vq::IniFile(path).writeString(c.section, c.key, c.value);
    EXPECT_EQ(vqtest::readBytes(path), c.after);
}

// A replaced line loses its blanks but keeps its own line end: "  k = old " becomes "k=new". A new
// key goes right after the section's last key, ahead of trailing comments and empty lines, or
// after the header if the section has no keys. Where the line before has no end, it gets one
// first, so "x=1" and "z=3" do not run together. A new file is written with CR LF.
INSTANTIATE_TEST_SUITE_P(
    Table, IniWrite,
    testing::Values(
        WriteCase{"creates_the_file", nullptr, "quotefile", "filename", "Quote.txt",
                  "[quotefile]\r\nfilename=Quote.txt\r\n"},
        WriteCase{"replaces_on_the_key_line", "; top\r\n[s]\r\njunk\n  k = old \r\nj=2\r\n[t]\rk=9\r\n", "S",
                  "k", "new", "; top\r\n[s]\r\njunk\nk=new\r\nj=2\r\n[t]\rk=9\r\n"},
        WriteCase{"replaces_the_first_of_duplicates", "[s]\r\nk=1\r\nk=2\r\n[s]\r\nk=3\r\n", "s", "k", "x",
                  "[s]\r\nk=x\r\nk=2\r\n[s]\r\nk=3\r\n"},
        WriteCase{"last_line_keeps_having_no_line_end", "[s]\r\nk=1", "s", "k", "2", "[s]\r\nk=2"},
        WriteCase{"new_key_after_the_last_key", "[a]\r\nx=1\r\n; c\r\n\r\n[b]\r\ny=2\r\n", "a", "z", "3",
                  "[a]\r\nx=1\r\nz=3\r\n; c\r\n\r\n[b]\r\ny=2\r\n"},
        WriteCase{"new_key_in_an_empty_section", "[a]\r\n\r\n[b]\r\n", "A", "z", "3",
                  "[a]\r\nz=3\r\n\r\n[b]\r\n"},
        WriteCase{"new_key_after_a_last_line_without_end", "[a]\r\nx=1", "a", "z", "3",
                  "[a]\r\nx=1\r\nz=3\r\n"},
        WriteCase{"new_key_uses_the_file_line_end", "[a]\nx=1\n", "a", "z", "3", "[a]\nx=1\nz=3\n"},
        WriteCase{"new_section_at_the_end", "[a]\r\nx=1\r\n\r\n", "b", "y", "2",
                  "[a]\r\nx=1\r\n\r\n[b]\r\ny=2\r\n"},
        WriteCase{"new_section_after_a_line_without_end", "[a]\r\nx=1", "b", "y", "2",
                  "[a]\r\nx=1\r\n[b]\r\ny=2\r\n"},
        WriteCase{"empty_value", "[a]\r\nx=1\r\n", "a", "x", "", "[a]\r\nx=\r\n"},
        // The new line takes the file's first line end, a lone CR; before the LF of the empty line
        // after it, that CR must not pair up with the LF and swallow the empty line.
        WriteCase{"lone_cr_line_end_before_an_empty_lf_line", "\r[quotefile]\n\n", "quotefile", "FontSize",
                  "", "\r[quotefile]\nFontSize=\r\n\n"},
        WriteCase{"lone_cr_line_end_before_a_text_line", "\r[a]\nx=1\n[b]\n", "a", "z", "3",
                  "\r[a]\nx=1\nz=3\r[b]\n"}),
    [](const auto& info) { return info.param.name; });

// The section is found without regard to case, and the line goes together with its own LF end. The
// key "1" in [other] must survive, as must the comment between the keys.
TEST(IniFile, DeleteKeyRemovesOnlyItsLine) {
    vqtest::TempHome home;
    const std::string path = home.file("delete.ini");
    const std::string before = "[lastquote]\r\n0=a\r\n; c\r\n1=b\n2=c\r\n[other]\r\n1=x\r\n";
    vqtest::writeBytes(path, before);
    vq::IniFile ini(path);
    ini.deleteKey("LastQuote", "1");
    EXPECT_EQ(vqtest::readBytes(path), "[lastquote]\r\n0=a\r\n; c\r\n2=c\r\n[other]\r\n1=x\r\n");
    // An unknown key and an unknown section both leave the file's bytes alone.
    ini.deleteKey("lastquote", "7");
    ini.deleteKey("none", "0");
    EXPECT_EQ(vqtest::readBytes(path), "[lastquote]\r\n0=a\r\n; c\r\n2=c\r\n[other]\r\n1=x\r\n");

    // Deleting from a file that does not exist must not create it, unlike writing.
    vq::IniFile missing(home.file("missing.ini"));
    missing.deleteKey("s", "k");
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing.fileName()))) << "nothing made for a no-op";
}

struct DeleteCase {
    const char* name;
    const char* before;
    const char* section;
    const char* key;
    const char* after;
};

class IniDelete : public testing::TestWithParam<DeleteCase> {};

// Every other line reads back as it was, however the file mixes its line ends.
TEST_P(IniDelete, KeepsEveryOtherLine) {
    vqtest::TempHome home;
    const std::string path = home.file("delete.ini");
    const auto& c = GetParam();
    vqtest::writeBytes(path, c.before);
    vq::IniFile(path).deleteKey(c.section, c.key);
    EXPECT_EQ(vqtest::readBytes(path), c.after);
}

// When the unended last line is dropped, the line before keeps its CR LF, so the file then ends
// with a line end. In "lone_cr_then_lf" the header's CR meets "[t]", not an LF, and can stay
// alone. In the last row three LFs remain: one completes the CR after a=1, the other two are the
// empty lines.
INSTANTIATE_TEST_SUITE_P(
    Table, IniDelete,
    testing::Values(
        DeleteCase{"crlf_file", "[s]\r\na=1\r\nk=2\r\n\r\n[t]\r\n", "s", "k", "[s]\r\na=1\r\n\r\n[t]\r\n"},
        DeleteCase{"last_line_without_end", "[s]\r\na=1\r\nk=2", "s", "k", "[s]\r\na=1\r\n"},
        DeleteCase{"lone_cr_then_lf", "[s]\rk=1\n[t]\n", "s", "k", "[s]\r[t]\n"},
        // Dropping the key line brings the header's lone CR right before the empty line's LF: read
        // as one CR LF they would take the empty line with them, so the CR gets its own LF.
        DeleteCase{"lone_cr_before_an_empty_lf_line", "[s]\rk=1\n\n", "s", "k", "[s]\r\n\n"},
        DeleteCase{"lone_cr_before_two_empty_lf_lines", "[s]\ra=1\rk=2\n\n\n", "s", "K", "[s]\ra=1\r\n\n\n"}),
    [](const auto& info) { return info.param.name; });

// Several keys in one replacement give exactly the file that writing them one by one gives.
TEST(IniFile, WriteStringsEqualsWritesOneAfterAnother) {
    vqtest::TempHome home;
    // Mixes CR LF, a lone CR and LF, and already holds Flags, so the comparison covers replacing,
    // adding and the handling of line ends.
    const std::string before = "; kept\r\n[Position]\r\nFlags=7\r\n\r\n[other]\rx=1\n\n";
    // "flags" comes twice and the later 5 must win, also when the first one was added by the same
    // batch. "NormPos(800x600)" and "NormPos" are two separate keys.
    const std::vector<std::pair<std::string, std::string>> entries{{"FormVersion", "0"},
                                                                   {"flags", "0"},
                                                                   {"NormPos(800x600)", "1,2,3,4"},
                                                                   {"NormPos", "1,2,3,4"},
                                                                   {"flags", "5"}};
    // One section exists already. The other has to be made by the first entry and then found again
    // for those that follow.
    for (const char* section : {"Position", "new section"}) {
        const std::string one = home.file("one.ini"), batch = home.file("batch.ini");
        vqtest::writeBytes(one, before);
        vqtest::writeBytes(batch, before);
        for (const auto& [key, value] : entries)
            vq::IniFile(one).writeString(section, key, value);
        vq::IniFile(batch).writeStrings(section, entries);
        EXPECT_EQ(vqtest::readBytes(batch), vqtest::readBytes(one)) << section;
    }
    // The file left by the loop's last round is used again; it has no section "s".
    const std::string path = home.file("batch.ini");
    expectRefused(path, LineBreakRefused, [&] {
        // The first entry is valid by itself. The bad second one must stop the whole batch before
        // anything reaches the file.
        vq::IniFile(path).writeStrings("s", {{"a", "1"}, {"b", "2\n[evil]"}});
    });
    EXPECT_EQ(vq::IniFile(path).readString("s", "a", "none"), "none")
        << "nothing of a refused batch is written";
}

// The value, the key and the section are each tried, with CR LF, a lone LF and a lone CR. Let
// through, the value would put a header line "[evil]" into the file and so change its structure.
TEST(IniFile, LineBreaksInNamesOrValuesAreRefused) {
    vqtest::TempHome home;
    const std::string path = home.file("breaks.ini");
    vqtest::writeBytes(path, "[s]\r\nk=1\r\n");
    vq::IniFile ini(path);
    expectRefused(path, LineBreakRefused, [&] { ini.writeString("s", "k", "a\r\n[evil]\r\nb"); });
    expectRefused(path, LineBreakRefused, [&] { ini.writeString("s", "k\n", "v"); });
    expectRefused(path, LineBreakRefused, [&] { ini.writeString("s\r", "k", "v"); });
    EXPECT_EQ(vqtest::readBytes(path), "[s]\r\nk=1\r\n");
}

// "plain" is a regular file, so no folder can be made beneath it and the system answers ENOTDIR.
// Number and text writes must both report that reason, with the path of the settings file in the
// message.
TEST(IniFile, AFolderThatCannotBeMadeRefusesTheWrite) {
    vqtest::TempHome home;
    vqtest::writeBytes(home.file("plain"), "a file, not a folder");
    const std::string path = home.file("plain") + "/sub/vekquote.ini";
    vq::IniFile ini(path);
    expectRefused(path, std::strerror(ENOTDIR), [&] { ini.writeInteger("quotefile", "FontSize", 9); });
    expectRefused(path, std::strerror(ENOTDIR), [&] { ini.writeString("quotefile", "filename", "x"); });
}

// An existing file that cannot be read must never be replaced by one holding only the new key.
// Root reads every file, so then the write runs in a child process without root's rights.
TEST(IniFile, AnUnreadableFileIsNeverReplaced) {
    vqtest::TempHome home;
    const std::string path = home.file("locked.ini");
    const std::string before = "[quotefile]\r\nfilename=mine.txt\r\n";
    vqtest::writeBytes(path, before);
    // Takes away the owner's rights as well, so opening the file fails with EACCES for a user
    // other than root.
    ASSERT_EQ(::chmod(path.c_str(), 0), 0);
    // Returns 0 when the write is refused with the expected message and reason, 1 when it went
    // ahead and 2 for another message or reason. The numbers also serve as the child's exit
    // status.
    const auto attempt = [&] {
        try {
            vq::IniFile(path).writeString("quotefile", "FontSize", "10");
        } catch (const vq::FileFailure& e) {
            return e.message() == "Unable to write to " + path && e.reason() == std::strerror(EACCES) ? 0 : 2;
        }
        return 1;
    };
    if (::geteuid() != 0) {
        EXPECT_EQ(attempt(), 0);
    } else {
        ASSERT_EQ(::chmod(home.path().c_str(), 0777), 0); // the folder itself stays writable for the child
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The group has to change first: once the user id is no longer root's, the process may
            // not change its group. Status 3 is kept apart from the results of attempt.
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(3);
            ::_exit(attempt());
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        // WEXITSTATUS has a meaning only if the child ended by exiting, not by a signal.
        ASSERT_TRUE(WIFEXITED(status));
        if (WEXITSTATUS(status) == 3)
            GTEST_SKIP() << "cannot drop root rights here";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write went ahead; 2: another message";
    }
    // The rights must come back before the comparison, or the test itself could not read the file.
    ASSERT_EQ(::chmod(path.c_str(), 0600), 0);
    EXPECT_EQ(vqtest::readBytes(path), before);
}

// ---- Where the settings files live ----

TEST(SettingsFolder, MatchesAnExistingFileWithoutRegardToCase) {
    vqtest::TempHome home;
    EXPECT_EQ(vq::settingsFilePath("vekquote.ini"), home.settingsFile("vekquote.ini")) << "no file yet";
    QDir().mkpath(QString::fromStdString(vq::settingsFolder()));
    vqtest::writeBytes(home.settingsFile("VEKQuote.ini"), "[quotefile]\r\nFontSize=abc\r\n");
    const std::string path = vq::settingsFilePath("vekquote.ini");
    EXPECT_EQ(path, home.settingsFile("VEKQuote.ini"));
    // Reading "abc" as the default 8 would also work with no file, so the path check above is what
    // proves the match.
    EXPECT_EQ(vq::IniFile(path).readInteger("quotefile", "FontSize", vq::keys::DefaultFontSize), 8);
    EXPECT_EQ(vq::settingsFilePath("VekQuote"), home.settingsFile("VekQuote")) << "no partial match";
}

} // namespace
