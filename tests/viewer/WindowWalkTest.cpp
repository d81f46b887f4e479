// SPDX-License-Identifier: GPL-3.0-or-later
// Every window of the viewer in another language, walked control by control: no text left in
// English, none cut by its control, no controls that cross where the English ones do not. In the
// tests' made-up language (every text two fifths longer) and in the suite's German and French.

#include "tests/support/WindowWalk.h"
#include "tests/support/PseudoCatalogue.h"
#include "tests/viewer/ViewerFixture.h"
#include "viewer/AboutBox.h"
#include "viewer/FavouritesDialog.h"
#include "viewer/PopupSettingsDialog.h"
#include "viewer/SearchDialog.h"
#include "widgets/HelpWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using vqtest::WindowWalk;

// The test runs the walk below twice, first in English and then translated, and compares the two
// results window by window under the same map keys.
class ViewerWalkTest : public ViewerTest, public testing::WithParamInterface<std::string> {
  protected:
    // Starts the viewer, opens each of its windows and walks them; the menus are walked closed.
    std::map<QString, WindowWalk> walkEveryWindow() {
        // The quotes and the settings have to be on disk before start(), because the viewer reads
        // its settings as it starts.
        writeFile("Quote.txt", kFourQuotes);
        writeSettings("[quotefile]\r\nInstallDir=" + home->path() + "\r\n");
        start();
        std::map<QString, WindowWalk> walks;
        // Filled only with the menus named PopupMenu, which are handed to the walk together with
        // the main window.
        std::vector<const QWidget*> menus;
        for (const QMenu* menu : window().findChildren<QMenu*>())
            if (menu->objectName() == QLatin1String("PopupMenu"))
                menus.push_back(menu);
        walks[QStringLiteral("main")] = vqtest::walkWindow(window(), menus);

        QTest::mouseClick(mainControl("FindQuote"), Qt::LeftButton);
        // The wait comes before the walk so that the window has been shown and laid out when its
        // controls are measured.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer().searchDialog()));
        walks[QStringLiteral("search")] = vqtest::walkWindow(viewer().searchDialog());
        viewer().searchDialog().close();

        window().findChild<QAction*>("About1")->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer().aboutBox()));
        walks[QStringLiteral("about")] = vqtest::walkWindow(viewer().aboutBox());
        viewer().aboutBox().close();

        vq::FavouritesDialog* favourites = &viewer().favouritesDialog();
        // Queued before the click below, because the callback runs from an event loop, the one
        // that turns while the dialog is open. It walks the dialog and then rejects it, which lets
        // the click return. Set after the click, it would come too late.
        QTimer::singleShot(0, favourites, [&] {
            walks[QStringLiteral("favourites")] = vqtest::walkWindow(*favourites);
            favourites->reject();
        });
        QTest::mouseClick(mainControl("AddQuote"), Qt::LeftButton);

        window().findChild<QAction*>("PopupSettings1")->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&viewer().popupSettingsDialog()));
        walks[QStringLiteral("popup settings")] = vqtest::walkWindow(viewer().popupSettingsDialog());
        viewer().popupSettingsDialog().close();

        // The help document is written and named before the Help action is triggered, so the
        // window has something to show.
        viewer().setHelpDocument(QString::fromStdString(writeFile("help.html", "<h1>Help</h1>")));
        window().findChild<QAction*>("Help2")->trigger();
        // Without a help window no entry is added, and the count of six in the test then reports
        // the gap.
        if (vq::HelpWindow* help = viewer().helpWindow()) {
            EXPECT_TRUE(QTest::qWaitForWindowExposed(help));
            walks[QStringLiteral("help")] = vqtest::walkWindow(*help);
        }
        // Ends the viewer so that the next walk builds its windows anew, under whatever
        // translation is installed by then.
        stop();
        return walks;
    }
};

TEST_P(ViewerWalkTest, EveryWindowShowsEachTextTranslatedAndWhole) {
    // Has to run before a catalogue is installed, since it is the reference for both the texts and
    // the layout.
    const std::map<QString, WindowWalk> english = walkEveryWindow();
    EXPECT_EQ(english.size(), 6U) << "every window was opened";
    for (const auto& [name, walk] : english)
        for (const auto& [key, text] : walk.texts)
            EXPECT_TRUE(text.fits) << "English cut: " << key.toStdString();

    QTranslator catalogue;
    // Declared outside the branch so that the made-up catalogue lives on through the second walk.
    std::unique_ptr<vqtest::PseudoCatalogue> madeUp;
    if (GetParam() == "pseudo") {
        madeUp = std::make_unique<vqtest::PseudoCatalogue>();
    } else {
        // The parameter becomes part of the file name: "de" loads vekquote_de.qm. A failed load
        // ends the test here, as walking on would only compare English with English.
        ASSERT_TRUE(catalogue.load(
            QStringLiteral(VEKQUOTE_TRANSLATIONS "/vekquote_%1.qm").arg(QString::fromStdString(GetParam()))));
        QCoreApplication::installTranslator(&catalogue);
    }
    const std::map<QString, WindowWalk> translated = walkEveryWindow();
    // In the pseudo case this translator was never installed, and removing it then does nothing.
    QCoreApplication::removeTranslator(&catalogue);
    // The loop goes by the English windows, so one that is absent from the translated walk stops
    // the test instead of being passed over.
    for (const auto& [name, walk] : english) {
        const auto found = translated.find(name);
        ASSERT_NE(found, translated.end()) << name.toStdString();
        for (const QString& fault : vqtest::translationFaults(walk, found->second))
            ADD_FAILURE() << name.toStdString() << ": " << fault.toStdString();
    }
}

// The language doubles as the test name, in which GoogleTest accepts only letters, digits and
// underscores; a code with a hyphen would need converting.
INSTANTIATE_TEST_SUITE_P(Languages, ViewerWalkTest, testing::Values("pseudo", "de", "fr"),
                         [](const auto& info) { return info.param; });

} // namespace
