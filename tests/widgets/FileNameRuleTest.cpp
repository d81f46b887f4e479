// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/TestSupport.h"
#include "widgets/FileNameBox.h"

#include <QDir>

#include <gtest/gtest.h>

// The name serves as the test's name too, so it must be unique in the table and hold only letters,
// digits and underscores.
struct ItemCase {
    const char* name;
    QString text;
    QString item;
};

// Test names and failure messages show the case's name, not its bytes.
void PrintTo(const ItemCase& c, std::ostream* out) {
    *out << c.name;
}

class FirstCommandLineItem : public testing::TestWithParam<ItemCase> {};

TEST_P(FirstCommandLineItem, FollowsTheCommandLineRule) {
    EXPECT_EQ(vq::firstCommandLineItem(GetParam().text), GetParam().item);
}

// Quotes group without ending the item: in /q/"my quotes".txt x the blank between the quotes is
// kept, both marks are dropped, and the blank before x ends the item, leaving /q/my quotes.txt.
// Control characters count as blanks, both ahead of the item and after it.
INSTANTIATE_TEST_SUITE_P(
    Table, FirstCommandLineItem,
    testing::Values(ItemCase{"empty", "", ""}, ItemCase{"only_blanks", "  \t ", ""},
                    ItemCase{"plain", "/q/quotes.txt", "/q/quotes.txt"},
                    ItemCase{"leading_blanks_and_controls", QString::fromUtf8("  \t\x01/q/a.txt"),
                             "/q/a.txt"},
                    ItemCase{"ends_at_blank", "/q/my quotes.txt", "/q/my"},
                    ItemCase{"ends_at_control", "/q/a.txt\tmore", "/q/a.txt"},
                    ItemCase{"quoted_keeps_blanks", "\"/q/my quotes.txt\" rest", "/q/my quotes.txt"},
                    ItemCase{"quotes_inside_a_word", "/q/\"my quotes\".txt x", "/q/my quotes.txt"},
                    ItemCase{"unclosed_quote_runs_to_the_end", "\"/q/my quotes.txt", "/q/my quotes.txt"},
                    ItemCase{"empty_quotes", "\"\" x", ""}),
    [](const auto& info) { return info.param.name; });

TEST(FileNameFromBoxText, AnExistingFileIsTakenAsTypedOtherwiseTheFirstItem) {
    vqtest::TempHome home;
    // The blanks in this name would cut it short under the item rule, so getting it back whole
    // shows that the check for an existing file comes first.
    const QString spaced = QString::fromStdString(home.file(" my quotes.txt"));
    vqtest::writeBytes(spaced.toStdString(), "x");
    EXPECT_EQ(vq::fileNameFromBoxText(spaced), spaced);

    const QString missing = QString::fromStdString(home.file("gone quotes.txt"));
    // The text is cut at its first blank, so this expectation needs a temporary home whose own
    // path has no blank.
    EXPECT_EQ(vq::fileNameFromBoxText(missing), QString::fromStdString(home.file("gone")));
    // A folder is no file: its name goes through the rule like any other text.
    const QString folder = QString::fromStdString(home.path()) + "/a folder";
    QDir().mkpath(folder);
    EXPECT_EQ(vq::fileNameFromBoxText(folder), QString::fromStdString(home.path()) + "/a");
}

TEST(FileNameFromBoxText, TheDialogsQuotesComeOffAgain) {
    // Goes there and back: boxTextForChosenFile adds quotes only to a path with a blank, and
    // fileNameFromBoxText must return the very path. Unquoted, /my folder/a b c.txt would come
    // back as /my.
    for (const QString path : {"/q/quotes.txt", "/q/my quotes.txt", "/my folder/a b c.txt"}) {
        const QString boxText = vq::boxTextForChosenFile(path);
        EXPECT_EQ(boxText.startsWith(u'"'), path.contains(u' ')) << boxText.toStdString();
        EXPECT_EQ(vq::fileNameFromBoxText(boxText), path);
    }
}
