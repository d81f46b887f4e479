// SPDX-License-Identifier: GPL-3.0-or-later
// The popup's options as the user sets them from the viewer: each control writes its key at once,
// the dialog shows the autostart entry as it is on disk, the folder's files that are unchecked are
// left out, a write that fails is shown and undone on screen, and no two controls share a letter.

#include <gtest/gtest.h>

#include "settings/AutostartEntry.h"
#include "settings/PopupSettings.h"
#include "settings/SettingsFolder.h"
#include "tests/viewer/ViewerFixture.h"
#include "viewer/PopupSettingsDialog.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimeEdit>
#include <QTranslator>

#include <filesystem>
#include <functional>
#include <set>

namespace {

namespace fs = std::filesystem;
using vq::PopupSettings;
using vq::PopupSettingsDialog;

// Opens the dialog the way a user does and judges it by what is on disk: the settings through
// stored(), the autostart entry through userEntry(). Both are looked at afresh on each call, so a
// value held only by a control does not pass for a written one.
class PopupSettingsDialogTest : public ViewerTest {
  protected:
    // Starts the viewer on `quotes` (a file or folder of the home's), with `settings` as the
    // popup's section, and opens the dialog from the Edit menu.
    PopupSettingsDialog& open(const std::string& settings = {}, const std::string& quotes = "Quote.txt") {
        // Written even when a folder is to be opened, so a test can switch from the folder to this
        // file later.
        writeFile("Quote.txt", kFourQuotes);
        // The popup section comes last, so the caller's lines fall into it. Each has to be a whole
        // "Key=value" line with its line end; with none, the popup has its defaults.
        writeSettings("[quotefile]\r\nfilename=" + home->file(quotes) + "\r\n[popup]\r\n" + settings);
        start();
        window().findChild<QAction*>("PopupSettings1")->trigger();
        PopupSettingsDialog& dialog = viewer().popupSettingsDialog();
        // Tests send keys and move the focus, which needs a window that is really on screen.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        return dialog;
    }
    PopupSettings stored() const {
        // Builds a new IniFile each time, so that the answer comes from the file as it is now.
        return vq::readPopupSettings(vq::IniFile(home->settingsFile("vekquote.ini")));
    }
    std::string userEntry() const { return home->file("config/autostart/") + vq::PopupAutostartFileName; }
    // Makes the folder "collection" in the home, with one short quote in each named file, and
    // returns its path. The folder is to be opened by passing "collection" to open().
    std::string makeFolder(const std::vector<std::string>& names) {
        const std::string folder = home->file("collection");
        fs::create_directory(folder);
        for (const std::string& name : names)
            vqtest::writeBytes(folder + "/" + name, "A quote of " + name + "\r\n");
        return folder;
    }
    QListWidget* files(const PopupSettingsDialog& d) const { return control<QListWidget>(d, "FolderFiles"); }
};

TEST_F(PopupSettingsDialogTest, TheEditMenuOpensItByItsNameAndTitle) {
    PopupSettingsDialog& dialog = open();
    EXPECT_EQ(dialog.objectName(), "PopupSettings");
    EXPECT_EQ(dialog.windowTitle(), "Popup Settings");
    EXPECT_FALSE(dialog.isModal());
    // Zero is the default of both boxes and is shown in words: no repeat, and no limit on the
    // length.
    EXPECT_EQ(control<QSpinBox>(dialog, "RepeatMinutes")->text(), "once");
    EXPECT_EQ(control<QSpinBox>(dialog, "MaxLength")->text(), "any length");
    EXPECT_FALSE(control(dialog, "QuietFrom")->isEnabled()) << "until Not between is checked";
    EXPECT_EQ(control(dialog, "QuoteOfTheDay")->accessibleDescription(),
              "The same quote all day long, and a new one the next day.");
    // The description belongs to the quiet hours as a whole, so the time box repeats that of its
    // check box.
    EXPECT_EQ(control(dialog, "QuietTo")->accessibleDescription(),
              control(dialog, "QuietHours")->accessibleDescription());
    QTest::mouseClick(control(dialog, "Close"), Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(failures->shown().empty());
}

// Each control on its own, from the defaults: the file then holds that option changed and the
// others as they were.
TEST_F(PopupSettingsDialogTest, EachControlWritesItsKeyAtOnce) {
    // act works the control, and expected makes the same change to a default PopupSettings. As the
    // whole struct is compared, a control that also touched another option's key would fail.
    struct Case {
        const char* control;
        std::function<void(PopupSettingsDialog&)> act;
        std::function<void(PopupSettings&)> expected;
    };
    // Makes an action out of a control's name. Only the pointer is captured, which is enough
    // because the names are string literals.
    const auto click = [](const char* name) {
        return [name](PopupSettingsDialog& d) { control<QAbstractButton>(d, name)->click(); };
    };
    const Case cases[] = {
        {"RepeatMinutes", [](auto& d) { control<QSpinBox>(d, "RepeatMinutes")->setValue(45); },
         [](auto& s) { s.repeatMinutes = 45; }},
        {"QuietHours", click("QuietHours"),
         [](auto& s) {
             // Minutes counted from midnight: 22 * 60 is 1320, or 22:00, and 7 * 60 is 420, or
             // 07:00. Checking the box alone has to write this pair.
             s.quietFrom = vq::MinuteOfDay{22 * 60};
             s.quietTo = vq::MinuteOfDay{7 * 60};
         }},
        {"QuietFrom",
         [](auto& d) {
             // The time boxes are disabled until this box is checked, so it comes first.
             control<QAbstractButton>(d, "QuietHours")->click();
             control<QTimeEdit>(d, "QuietFrom")->setTime(QTime(23, 15));
             control<QTimeEdit>(d, "QuietTo")->setTime(QTime(6, 5));
         },
         [](auto& s) {
             // 23:15 is minute 1395 and 06:05 is minute 365. The start is later than the end, as
             // the span runs over midnight.
             s.quietFrom = vq::MinuteOfDay{23 * 60 + 15};
             s.quietTo = vq::MinuteOfDay{6 * 60 + 5};
         }},
        {"ShowAsNotification", click("ShowAsNotification"),
         [](auto& s) { s.showAs = vq::PopupShowAs::Notification; }},
        {"ShowAsAutomatic", click("ShowAsAutomatic"), [](auto& s) { s.showAs = vq::PopupShowAs::Automatic; }},
        {"QuoteOfTheDay", click("QuoteOfTheDay"), [](auto& s) { s.quoteOfTheDay = true; }},
        {"MaxLength", [](auto& d) { control<QSpinBox>(d, "MaxLength")->setValue(140); },
         [](auto& s) { s.maxLength = 140; }},
        {"ShowAtLogin", click("ShowAtLogin"), [](auto& s) { s.showAtLogin = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.control);
        // open() writes the settings anew but does not touch the autostart entry, so one left from
        // an earlier case would change what the dialog shows.
        fs::remove_all(home->file("config/autostart"));
        PopupSettingsDialog& dialog = open();
        c.act(dialog);
        PopupSettings expected;
        c.expected(expected);
        EXPECT_EQ(stored(), expected);
        // The entry has to appear for ShowAtLogin and for no other control.
        EXPECT_EQ(fs::exists(userEntry()), expected.showAtLogin);
        // Ends this viewer before the next case writes its files and starts another.
        stop();
    }
    EXPECT_TRUE(failures->shown().empty());

    // And back: switched off, the entry is gone again; Not between unchecked, no quiet hours.
    fs::remove_all(home->file("config/autostart"));
    // Starts with quiet hours in the file, so that unchecking the box has something to take away.
    PopupSettingsDialog& dialog = open("QuietFrom=01:00\r\nQuietTo=02:00\r\n");
    EXPECT_TRUE(control<QCheckBox>(dialog, "QuietHours")->isChecked());
    EXPECT_EQ(control<QTimeEdit>(dialog, "QuietTo")->time(), QTime(2, 0));
    control<QAbstractButton>(dialog, "QuietHours")->click();
    // Two clicks, on and then off: the entry that the first one makes has to be removed by the
    // second.
    control<QAbstractButton>(dialog, "ShowAtLogin")->click();
    control<QAbstractButton>(dialog, "ShowAtLogin")->click();
    EXPECT_EQ(stored(), PopupSettings{});
    EXPECT_FALSE(fs::exists(userEntry()));
}

// A number typed into a box is written once, when its editing ends, however that is: never the
// first digits of it on their way (a waiting popup could take RepeatMinutes=1 on the way to 120).
TEST_F(PopupSettingsDialogTest, ATypedNumberIsWrittenWhenItsEditingEnds) {
    // ending only names the case in a failure message; end is what finishes the typing.
    struct Case {
        const char* control;
        const char* ending;
        std::function<void(PopupSettingsDialog&, QSpinBox*)> end;
    };
    const Case cases[] = {
        {"RepeatMinutes", "Enter", [](auto&, QSpinBox* box) { QTest::keyClick(box, Qt::Key_Return); }},
        {"RepeatMinutes", "Escape", [](auto&, QSpinBox* box) { QTest::keyClick(box, Qt::Key_Escape); }},
        {"MaxLength", "Close",
         [](auto& d, QSpinBox*) { QTest::mouseClick(control(d, "Close"), Qt::LeftButton); }},
        {"MaxLength", "the window closed", [](auto& d, QSpinBox*) { d.close(); }},
        {"MaxLength", "focus moved on", [](auto& d, QSpinBox*) { control(d, "QuoteOfTheDay")->setFocus(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.control) + ", " + c.ending);
        PopupSettingsDialog& dialog = open();
        // Key presses and changes of focus count only in an active window, and one of the endings
        // is the loss of focus.
        dialog.activateWindow();
        auto* box = control<QSpinBox>(dialog, c.control);
        box->setFocus();
        // With the old text selected, the digits replace it and are not added to it.
        box->selectAll();
        QTest::keyClicks(box, "120");
        // Three keys have been typed by now. Writing at each of them would have stored 1, then 12,
        // then 120.
        EXPECT_EQ(stored(), PopupSettings{}) << "nothing while typing";
        c.end(dialog, box);
        // The conditional below yields the field itself, not a copy, so the 120 is assigned to
        // whichever option the case is about.
        PopupSettings expected;
        (std::string(c.control) == "RepeatMinutes" ? expected.repeatMinutes : expected.maxLength) = 120;
        EXPECT_EQ(stored(), expected);
        stop();
    }

    // An arrow's step is written at once.
    PopupSettingsDialog& dialog = open();
    // From the default of zero, one step up gives 1, and no end of editing is needed for it.
    QTest::keyClick(control<QSpinBox>(dialog, "RepeatMinutes"), Qt::Key_Up);
    EXPECT_EQ(stored().repeatMinutes, 1);
    EXPECT_TRUE(failures->shown().empty());
}

// What is on disk, not what the settings say: an entry the user hid reads as off, and the settings'
// key follows it.
TEST_F(PopupSettingsDialogTest, EachShowingReadsTheAutostartEntryAsItIsOnDisk) {
    // The entry is put there before the viewer starts. It is hidden while the settings claim
    // ShowAtLogin=1, so the two disagree on purpose.
    fs::create_directories(home->file("config/autostart"));
    vqtest::writeBytes(userEntry(),
                       "[Desktop Entry]\nType=Application\nName=P\nExec=VEKQuoteDS\nHidden=true\n");
    PopupSettingsDialog& dialog = open("ShowAtLogin=1\r\nRepeatMinutes=5\r\n");
    EXPECT_FALSE(control<QCheckBox>(dialog, "ShowAtLogin")->isChecked());
    // Opening the dialog is enough to bring the key into line with the entry, without a click; the
    // other option stays as it was.
    EXPECT_FALSE(stored().showAtLogin);
    EXPECT_EQ(stored().repeatMinutes, 5);
    // The entry is read when the dialog is shown, so it has to be closed and opened again to
    // notice a change on disk.
    dialog.close();

    // Switched on meanwhile from the desktop's own settings.
    vqtest::writeBytes(userEntry(), "[Desktop Entry]\nType=Application\nName=P\nExec=VEKQuoteDS\n");
    window().findChild<QAction*>("PopupSettings1")->trigger();
    // The same reference serves after the second opening: the dialog is kept and shown again, not
    // made anew.
    EXPECT_TRUE(control<QCheckBox>(dialog, "ShowAtLogin")->isChecked());
    EXPECT_TRUE(stored().showAtLogin);

    // The user's own choice from here brings a hidden entry back.
    vqtest::writeBytes(userEntry(),
                       "[Desktop Entry]\nType=Application\nName=P\nExec=VEKQuoteDS\nHidden=true\n");
    dialog.close();
    window().findChild<QAction*>("PopupSettings1")->trigger();
    // The dialog has just read the hidden entry, so its box is off and this click switches it on.
    control<QAbstractButton>(dialog, "ShowAtLogin")->click();
    // The entry is edited, not replaced: its name and command are kept, the Hidden line is gone
    // and the line that enables it is added.
    EXPECT_EQ(vqtest::readBytes(userEntry()),
              "[Desktop Entry]\nType=Application\nName=P\nExec=VEKQuoteDS\nX-GNOME-Autostart-enabled=true\n");
    EXPECT_TRUE(stored().showAtLogin);
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(PopupSettingsDialogTest, TheFolderListLeavesOutWhatIsUnchecked) {
    makeFolder({"a.txt", "b.txt", "c.txt"});
    // Names in LeaveOut are parted by a slash, which cannot occur in a file name. b.txt is in the
    // folder, gone.txt is not.
    PopupSettingsDialog& dialog = open("LeaveOut=b.txt/gone.txt\r\nFolderDraw=file\r\n", "collection");
    ASSERT_TRUE(book().isFolder());
    QListWidget* list = files(dialog);
    ASSERT_EQ(list->count(), 3);
    EXPECT_TRUE(list->isEnabled());
    EXPECT_TRUE(control<QRadioButton>(dialog, "FolderDrawFile")->isChecked());
    // By row: a.txt, b.txt, c.txt. Only b.txt is both in the list and left out.
    const Qt::CheckState expected[] = {Qt::Checked, Qt::Unchecked, Qt::Checked};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(list->item(i)->checkState(), expected[i]) << i;

    list->item(2)->setCheckState(Qt::Unchecked);
    std::vector<std::string> out = stored().leaveOut;
    // Compared as sets, since the order in which the names are stored does not matter here.
    EXPECT_EQ(std::set(out.begin(), out.end()), (std::set<std::string>{"b.txt", "c.txt", "gone.txt"}))
        << "a name of no file of this folder stays left out";
    // Checking a file again takes out that one name: c.txt and gone.txt remain.
    list->item(1)->setCheckState(Qt::Checked);
    out = stored().leaveOut;
    EXPECT_EQ(std::set(out.begin(), out.end()), (std::set<std::string>{"c.txt", "gone.txt"}));

    control<QAbstractButton>(dialog, "FolderDrawQuote")->click();
    EXPECT_EQ(stored().folderDraw, vq::PopupFolderDraw::Quote);

    // A file open instead: nothing to choose among.
    book().open(home->file("Quote.txt"));
    // The dialog is still open while the book changes, so it has to follow the book by itself.
    EXPECT_EQ(list->count(), 0);
    EXPECT_FALSE(list->isEnabled());
    EXPECT_FALSE(control(dialog, "FolderDrawFile")->isEnabled());
    EXPECT_TRUE(failures->shown().empty());
}

TEST_F(PopupSettingsDialogTest, AFailedWriteIsShownAndTheControlShowsWhatTheFileHolds) {
    PopupSettingsDialog& dialog = open("MaxLength=80\r\n");
    // The path is asked for after open(), then a folder is made in place of the settings file: a
    // folder cannot be written as a file, whatever rights the user running the test has.
    const std::string blocked = vq::settingsFilePath("vekquote.ini");
    fs::remove(blocked);
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(blocked)));

    auto* day = control<QCheckBox>(dialog, "QuoteOfTheDay");
    day->click();
    // One failed write gives one box, not a second one when the control is set back.
    ASSERT_EQ(failures->shown().size(), 1U);
    EXPECT_TRUE(failures->lastText().startsWith(QString::fromStdString("Unable to write to " + blocked)))
        << failures->lastText().toStdString();
    EXPECT_FALSE(day->isChecked());
    // The 80 went with the removed file. The dialog reads the settings again after the failure, so
    // the other controls show the defaults as well.
    EXPECT_EQ(control<QSpinBox>(dialog, "MaxLength")->value(), 0) << "what the file holds: nothing now";
}

// The letters that reach the controls with Alt, in English and in each translation.
class PopupSettingsLettersTest : public PopupSettingsDialogTest,
                                 public testing::WithParamInterface<std::string> {};

TEST_P(PopupSettingsLettersTest, NoTwoControlsShareALetter) {
    QTranslator catalogue;
    if (GetParam() != "en") {
        // Without its catalogue the dialog would come up in English, and the test would pass
        // without having looked at the translation.
        ASSERT_TRUE(catalogue.load(
            QStringLiteral(VEKQUOTE_TRANSLATIONS "/vekquote_%1.qm").arg(QString::fromStdString(GetParam()))));
        // Installed before open(), so that the dialog takes its captions from the catalogue.
        QCoreApplication::installTranslator(&catalogue);
    }
    const PopupSettingsDialog& dialog = open();
    std::map<QChar, QString> letters;
    std::vector<QString> captions;
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>())
        captions.push_back(button->text());
    // A letter in a label works only through its buddy, the control that gets the focus, so labels
    // without one are passed over.
    for (const QLabel* label : dialog.findChildren<QLabel*>())
        if (label->buddy())
            captions.push_back(label->text());
    for (const QString& caption : captions) {
        const auto at = caption.indexOf(u'&');
        ASSERT_GE(at, 0) << "no letter: " << caption.toStdString();
        // The letter is the character after the ampersand: in "Sa&ve", at is 2 and the letter is
        // "v". Alt does not tell capitals from small letters, so both are compared as small ones.
        const QChar letter = caption.at(at + 1).toLower();
        // emplace() does not overwrite: on a clash, added is false and other points to the caption
        // that had the letter first, so the message can name both.
        const auto [other, added] = letters.emplace(letter, caption);
        EXPECT_TRUE(added) << caption.toStdString() << " and " << other->second.toStdString();
    }
    // Guards the search itself: if buttons or labels were not found, there would be no clash to
    // report, but the count would fall short of 12.
    EXPECT_EQ(letters.size(), 12U);
    // Translators are installed for the whole application, so this one is taken out before later
    // tests look for English text. For "en" none was installed, and the call changes nothing.
    QCoreApplication::removeTranslator(&catalogue);
}

// The language serves as the name of each case too, so a failure tells which catalogue has the
// clash.
INSTANTIATE_TEST_SUITE_P(Languages, PopupSettingsLettersTest, testing::Values("en", "de", "fr"),
                         [](const auto& info) { return info.param; });

} // namespace
