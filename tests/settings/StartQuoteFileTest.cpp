// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/StartQuoteFile.h"
#include "tests/support/TestSupport.h"

#include <QDir>

#include <gtest/gtest.h>

namespace {

// Checks which quote file the program starts with, one table row for each situation. The fixture
// makes a fresh TempHome the working folder, the test body creates just the files its row asks
// for, and startQuoteFile then chooses. A name in the settings wins, even if empty or of a missing
// file; without the key, "Quotes.txt" in the working folder comes before the installed sample, and
// is also the answer when neither exists.
struct StartCase {
    const char* name;
    const char* settings;      // vekquote.ini; null: no settings file
    bool designedFileInFolder; // "Quotes.txt" in the working folder
    bool sampleInstalled;      // Quote.txt among the installed data files
    const char* expected;      // "<sample>" for the installed sample's full path
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// StartCase; without it a failure would print the row's raw bytes.
void PrintTo(const StartCase& c, std::ostream* out) {
    *out << c.name;
}

class StartQuoteFile : public testing::TestWithParam<StartCase> {
  protected:
    void SetUp() override {
        previous_ = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(home_.path()));
    }
    // Runs before home_ is destroyed, so the process has left the folder by the time it is
    // removed.
    void TearDown() override { QDir::setCurrent(previous_); }

    vqtest::TempHome home_;
    QString previous_;
};

TEST_P(StartQuoteFile, IsTheNamedFileElseTheDesignedDefaultElseTheInstalledSample) {
    const StartCase& c = GetParam();
    const std::string ini = home_.file("vekquote.ini");
    if (c.settings)
        vqtest::writeBytes(ini, c.settings);
    if (c.designedFileInFolder)
        vqtest::writeBytes(home_.file("Quotes.txt"), "In the working folder\r\n");
    // TempHome points XDG_DATA_HOME at "data", which makes this the user's own installed copy.
    const std::string sample = home_.path() + "/data/vekquote/Quote.txt";
    if (c.sampleInstalled) {
        ASSERT_TRUE(QDir().mkpath(QString::fromStdString(home_.path() + "/data/vekquote")));
        vqtest::writeBytes(sample, "A sample\r\n");
    }

    const std::string expected = std::string(c.expected) == "<sample>" ? sample : c.expected;
    EXPECT_EQ(vq::startQuoteFile(vq::IniFile(ini), "Quotes.txt"), expected);
}

// The row names become part of the test names, so they must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, StartQuoteFile,
    testing::Values(
        StartCase{"named_file_even_when_missing", "[quotefile]\r\nfilename=/q/gone.txt\r\n", true, true,
                  "/q/gone.txt"},
        StartCase{"named_empty_name_stays_empty", "[quotefile]\r\nfilename=\r\n", false, true, ""},
        StartCase{"key_named_in_other_letter_case", "[QuoteFile]\r\nFileName=/q/a.txt\r\n", false, true,
                  "/q/a.txt"},
        StartCase{"first_run_takes_the_working_folders_file", nullptr, true, true, "Quotes.txt"},
        StartCase{"first_run_without_it_takes_the_sample", nullptr, false, true, "<sample>"},
        StartCase{"settings_without_the_key_are_a_first_run", "[quotefile]\r\nFontSize=12\r\n", false, true,
                  "<sample>"},
        StartCase{"nothing_anywhere_keeps_the_designed_name", nullptr, false, false, "Quotes.txt"}),
    [](const auto& info) { return info.param.name; });

} // namespace
