// SPDX-License-Identifier: GPL-3.0-or-later
// The main window in another language, from a small German catalogue of the tests' own
// (translated-window_de.ts): the texts are looked up under the window's context, with the plural
// forms of the language, and a name from outside stays as it is inside a translated sentence.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QTranslator>

#include <filesystem>

namespace {

class TranslatedWindowTest : public ViewerTest {
  protected:
    void SetUp() override {
        ViewerTest::SetUp();
        ASSERT_TRUE(german_.load(QStringLiteral(VEKQUOTE_TEST_CATALOGUE)));
        QCoreApplication::installTranslator(&german_);
    }
    void TearDown() override {
        QCoreApplication::removeTranslator(&german_);
        ViewerTest::TearDown();
    }
    // A folder of one quote file and `empty` files that hold none.
    std::string folderPassingOver(const std::string& name, int empty) {
        const std::string folder = home->file(name);
        std::filesystem::create_directory(folder);
        vqtest::writeBytes(folder + "/quotes.txt", "A quote\r\n");
        for (int i = 0; i < empty; ++i)
            vqtest::writeBytes(folder + "/%1 empty" + std::to_string(i) + ".txt", "");
        return folder;
    }
    QLabel* notice() const { return mainControl<QLabel>("PassedOver"); }

  private:
    QTranslator german_;
};

TEST_F(TranslatedWindowTest, TheWindowSpeaksTheCataloguesLanguageWithItsPluralForms) {
    start(folderPassingOver("one", 1));
    EXPECT_EQ(notice()->text().toStdString(), "1 Datei übergangen");
    EXPECT_EQ(vqtest::textAsShown(notice()->toolTip()).toStdString(), "%1 empty0.txt: enthält kein Zitat")
        << "a name holding a placeholder is shown as it is";
    EXPECT_EQ(window().menuBar()->actions().value(0)->text().toStdString(), "&Datei");
    QWidget* dice = mainControl("NewQuote");
    EXPECT_EQ(dice->toolTip().toStdString(), "Zufälliges Zitat (Strg+R)");
    EXPECT_EQ(dice->accessibleName().toStdString(), "Zufälliges Zitat") << "named after its hint";
    EXPECT_EQ(window().findChild<QAction*>("PopupRandom")->text().toStdString(), "Neues &zufälliges Zitat");

    restart();
    window().setOpenFolderDialog([folder = folderPassingOver("three", 3)](QWidget*, const QString&) {
        return QString::fromStdString(folder);
    });
    window().findChild<QAction*>("OpenFolder1")->trigger();
    EXPECT_EQ(notice()->text().toStdString(), "3 Dateien übergangen");
}

} // namespace
