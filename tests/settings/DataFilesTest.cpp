// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/DataFiles.h"
#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace {

// Points XDG_DATA_DIRS at two folders of the test's own while it lives.
class DataDirs {
  public:
    // The old value is taken in the initializer list, which runs before the body, so it is already
    // saved when qputenv replaces it.
    explicit DataDirs(const QString& value) : old_(qgetenv("XDG_DATA_DIRS")) {
        qputenv("XDG_DATA_DIRS", value.toUtf8());
    }
    ~DataDirs() { qputenv("XDG_DATA_DIRS", old_); }

  private:
    QByteArray old_;
};

// Makes the parent folders first, then writes the file. ASSERT_TRUE returns from the function it
// stands in, so this helper has to return void; a failed mkpath skips the write and marks the
// calling test as failed.
void put(const QString& path, const std::string& bytes) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(path).path()));
    vqtest::writeBytes(path.toStdString(), bytes);
}

TEST(DataFiles, ProgramFolderThenItsInstallationThenUserThenSystemDataFolders) {
    vqtest::TempHome home;
    const QString root = QString::fromStdString(home.path());
    // The second entry ends in a slash on purpose: the result must still be "/two/vekquote" with a
    // single slash.
    const DataDirs dirs(root + "/one:" + root + "/two/");
    const QString program = root + "/prefix/bin";

    const QStringList folders = vq::dataFileFolders(program);

    // An assertion rather than an expectation, because the lines below index the list up to 4 and
    // must not run on a shorter one.
    ASSERT_EQ(folders.size(), 5);
    EXPECT_EQ(folders[0], program);
    // cleanPath resolves ".." as text only, so the comparison works although prefix/bin is not
    // created here.
    EXPECT_EQ(folders[1], QDir::cleanPath(program + "/" + VEKQUOTE_TEST_DATA_FROM_PROGRAM));
    EXPECT_EQ(folders[2], QDir::cleanPath(qEnvironmentVariable("XDG_DATA_HOME") + "/vekquote"));
    EXPECT_EQ(folders[3], root + "/one/vekquote");
    EXPECT_EQ(folders[4], root + "/two/vekquote");
}

TEST(DataFiles, TheFirstFolderHoldingTheFileWinsAndFoldersOfThatNameDoNot) {
    vqtest::TempHome home;
    const QString root = QString::fromStdString(home.path());
    const DataDirs dirs(root + "/one:" + root + "/two");
    const QString userData = qEnvironmentVariable("XDG_DATA_HOME") + "/vekquote";
    put(root + "/two/vekquote/Both.txt", "system");
    put(userData + "/Both.txt", "user");
    put(root + "/two/vekquote/SystemOnly.txt", "system");
    // A folder called AFolder.txt sits in the earlier data folder, a real file of that name in the
    // later one. The search has to pass over the folder and go on to the file.
    ASSERT_TRUE(QDir().mkpath(root + "/one/vekquote/AFolder.txt"));
    put(root + "/two/vekquote/AFolder.txt", "file");

    EXPECT_EQ(vq::findDataFile("Both.txt"), userData + "/Both.txt");
    EXPECT_EQ(vq::findDataFile("SystemOnly.txt"), root + "/two/vekquote/SystemOnly.txt");
    EXPECT_EQ(vq::findDataFile("AFolder.txt"), root + "/two/vekquote/AFolder.txt");
    // Qt treats a null and an empty QString as equal, so this accepts either as "not found".
    EXPECT_EQ(vq::findDataFile("Missing.txt"), QString());
}

} // namespace

// Only de, fr_CA and fr have a translated document, and the plain one is English. "fr-CA" has to
// match the folder written with an underscore, "fr-BE" falls back to "fr", and the Italian entries
// find nothing, so the third language decides. Without a match, or with an empty list, the plain
// document is the answer.
TEST(DataFiles, ADocumentInTheFirstOfTheSessionsLanguagesThatHasOne) {
    vqtest::TempHome home;
    const QString root = QString::fromStdString(home.path());
    const DataDirs dirs(root + "/share");
    const QString data = root + "/share/vekquote";
    put(data + "/Help.html", "English");
    put(data + "/de/Help.html", "German");
    put(data + "/fr_CA/Help.html", "Canadian French");
    put(data + "/fr/Help.html", "French");

    struct Case {
        QStringList languages;
        QString found;
    };
    for (const Case& c :
         {Case{{"de-CH", "de"}, data + "/de/Help.html"}, Case{{"fr-CA"}, data + "/fr_CA/Help.html"},
          Case{{"fr-BE"}, data + "/fr/Help.html"}, Case{{"it-IT", "it", "fr"}, data + "/fr/Help.html"},
          // English first: the English document, even where a later language has one.
          Case{{"en-GB", "de"}, data + "/Help.html"}, Case{{"C"}, data + "/Help.html"},
          Case{{"ja"}, data + "/Help.html"}, Case{{}, data + "/Help.html"}})
        EXPECT_EQ(vq::findDataFileInLanguage("Help.html", c.languages), c.found)
            << c.languages.join(',').toStdString();
}
