// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader learns of the viewer's four windows: each designed control with the role it
// is announced by and a name that says what it is, also for the picture-only buttons.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include "desktop/VersionInfo.h"
#include "viewer/AboutBox.h"
#include "viewer/FavouritesDialog.h"
#include "viewer/SearchDialog.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QComboBox>

namespace {

// Reads the viewer's windows through Qt's accessibility interfaces, as a screen reader does. Each
// test starts the viewer on a file of four quotes; three of them hand expectDescribed a table of
// object names with the role and name expected for each. expectDescribed finds the controls
// through describe, then goes over all the window's child widgets, so a control that no table
// lists must still have a name. The remaining test checks that a name outlives its hint.
struct Described {
    const char* object;
    QAccessible::Role role;
    QString name;
};

// findChild looks only below the window, so the window's own name is compared first; that lets a
// table's first row describe the window itself. The casts are needed because Qt asks for a
// non-const object. Null means that there is no such object or that it has no interface.
QAccessibleInterface* describe(const QObject& window, const char* object) {
    QObject* found = window.objectName() == QLatin1String(object) ? const_cast<QObject*>(&window)
                                                                  : window.findChild<QObject*>(object);
    return found ? QAccessible::queryAccessibleInterface(found) : nullptr;
}

void expectDescribed(const QWidget& window, const std::vector<Described>& table) {
    for (const Described& d : table) {
        // Adds the control's name to every failure inside this round, which the bare role and text
        // values would not tell.
        SCOPED_TRACE(d.object);
        QAccessibleInterface* face = describe(window, d.object);
        // Leaves this function at the first missing control, so the later rows and the sweep below
        // do not run; a wrong role or name only fails and the loop goes on.
        ASSERT_NE(face, nullptr);
        EXPECT_EQ(face->role(), d.role);
        // Compared as std::string so that a failure prints both texts readably.
        EXPECT_EQ(face->text(QAccessible::Name).trimmed().toStdString(), d.name.toStdString());
    }
    // Nothing a user reads or works is left without a name, designed or not.
    for (const QWidget* widget : window.findChildren<QWidget*>()) {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(const_cast<QWidget*>(widget));
        const QAccessible::Role role = face->role();
        // Roles that only hold or arrange other widgets may stay nameless, and so may a widget
        // that would not show with the window. What is left is read or worked by the user.
        if (role == QAccessible::Client || role == QAccessible::Grouping || role == QAccessible::Pane ||
            role == QAccessible::ScrollBar || role == QAccessible::MenuBar ||
            role == QAccessible::PopupMenu || role == QAccessible::Separator || !widget->isVisibleTo(&window))
            continue;
        EXPECT_FALSE(face->text(QAccessible::Name).trimmed().isEmpty())
            << widget->metaObject()->className() << " " << widget->objectName().toStdString();
    }
}

TEST_F(ViewerTest, EveryControlOfTheMainWindowHasItsRoleAndAName) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    // The book counts from 0 and the label from 1, so quote 0 is announced as "1". It is read
    // after start(), because the test does not fix which quote comes up first.
    const QString number = QString::number(book().current() + 1);
    // Some names carry live values: the title holds the file's name, the total the count of the
    // four quotes written above, and the current quote its number. Picture buttons are named by
    // what they do.
    expectDescribed(window(), {
                                  {"QuoteForm", QAccessible::Window, "VEKQuote : Quote.txt"},
                                  {"NewFile", QAccessible::Button, "Select Quote File"},
                                  {"NewQuote", QAccessible::Button, "Random Quote"},
                                  {"Back", QAccessible::Button, "Back"},
                                  {"PrevQuote", QAccessible::Button, "Show Previous Quote"},
                                  {"CurrentQuote", QAccessible::StaticText, number},
                                  {"NextQuote", QAccessible::Button, "Show Next Quote"},
                                  {"CopyToClipboard", QAccessible::Button, "Copy to Clipboard"},
                                  {"FindQuote", QAccessible::Button, "Find Quote"},
                                  {"SetMarquee", QAccessible::Button, "Set Screen Saver Text"},
                                  {"AddQuote", QAccessible::Button, "Add Quote To Favourites"},
                                  {"SpinFontSize", QAccessible::SpinBox, "Font Size Changer"},
                                  {"QuitButton", QAccessible::Button, "Exit"},
                                  {"About", QAccessible::Button, "About Vek Quote"},
                                  {"Countdown", QAccessible::StaticText, "Exit Countdown"},
                                  {"TotalQuotes", QAccessible::StaticText, "Total Quotes 4"},
                                  {"Display", QAccessible::EditableText, "Quote"},
                                  {"QuoteList", QAccessible::ComboBox, "Quote List"},
                              });
    // The drop-down list is a window of its own, not a child of the main window.
    EXPECT_EQ(QAccessible::queryAccessibleInterface(mainControl<QComboBox>("QuoteList")->view())
                  ->text(QAccessible::Name)
                  .toStdString(),
              "Quote List");
    // Back has no hint of its own; its description says what it does, as the others' hints do.
    EXPECT_FALSE(describe(window(), "Back")->text(QAccessible::Description).isEmpty());
    // The shortcut belongs to the description only; the table above expects the same button's name
    // without it.
    EXPECT_EQ(describe(window(), "NextQuote")->text(QAccessible::Description), "Show Next Quote (Ctrl + N)");
}

TEST_F(ViewerTest, NamesStayWhenTheHintsSwitchThemselvesOff) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    // With the hint empty, a name taken from it would be lost; it has to come from the control
    // itself.
    mainControl("NewQuote")->setToolTip({}); // as the Random command does when first used
    EXPECT_EQ(describe(window(), "NewQuote")->text(QAccessible::Name), "Random Quote");
}

TEST_F(ViewerTest, EveryControlOfTheOtherThreeWindowsHasItsRoleAndAName) {
    writeFile("Quote.txt", kFourQuotes);
    start();
    // The windows are shown and checked one after another, each against its own table. Their first
    // rows expect the Dialog role, where the main window has Window.
    viewer().searchDialog().show();
    expectDescribed(viewer().searchDialog(), {
                                                 {"SearchQuotes", QAccessible::Dialog, "Search Quotes"},
                                                 {"SQSearch", QAccessible::EditableText, "Search Text"},
                                                 {"SQFind", QAccessible::Button, "Find"},
                                                 {"CloseButton", QAccessible::Button, "Close"},
                                                 {"MatchingQuotes", QAccessible::List, "Matching Quotes"},
                                             });
    viewer().favouritesDialog().show();
    expectDescribed(viewer().favouritesDialog(),
                    {
                        {"AddQuoteFm", QAccessible::Dialog, "VEKQuote - Add Quote"},
                        {"AddMemo", QAccessible::EditableText, "Quote to Add"},
                        {"AddOK", QAccessible::Button, "OK"},
                        {"AddCancel", QAccessible::Button, "Cancel"},
                    });
    viewer().favouritesDialog().hide();
    viewer().aboutBox().show();
    // The addresses and the version are taken from the program's own constants and version
    // information, so this table follows them when they change; AboutBoxTest holds the literal
    // texts.
    expectDescribed(
        viewer().aboutBox(),
        {
            {"AboutBox", QAccessible::Dialog, "About"},
            {"ProgramTitle", QAccessible::StaticText, "VEK Quote"},
            {"WebSiteLink", QAccessible::StaticText, QString::fromLatin1(vq::MakerWebAddress)},
            {"EmailLink", QAccessible::StaticText,
             QStringLiteral("mailto:") + QLatin1String(vq::MakerMailAddress)},
            {"StaticText1", QAccessible::StaticText, "Version:"},
            {"VersionLabel", QAccessible::StaticText, vq::fileVersionText(vq::programVersionInfo())},
            {"ProgramInfo", QAccessible::EditableText, "Program Information"},
        });
}

} // namespace
