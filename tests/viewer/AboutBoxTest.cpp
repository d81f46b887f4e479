// SPDX-License-Identifier: GPL-3.0-or-later
// The About box: its texts, its links, which clicks close it, and the command that shows it.

#include "viewer/AboutBox.h"
#include "desktop/OpenAddress.h"
#include "desktop/VersionInfo.h"
#include "tests/support/TestSupport.h"
#include "tests/viewer/ViewerFixture.h"
#include "widgets/ReadableColour.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using vq::AboutBox;
using vq::aboutProgramInfoLines;

// Tests the About box by itself, the functions that supply its version text and file date, and the
// viewer command that opens it. The first tests read a box that is never shown; those that click
// or type use ShownAboutBox, which shows one and waits until it is exposed. The click table builds
// on that fixture, while the last test runs the whole viewer and uses the box the viewer owns.
// Expected dates are formatted with the default locale, so they follow the machine's settings.
QString shortDate(const QDate& date) {
    return QLocale().toString(date, QLocale::ShortFormat);
}

QLabel* label(const AboutBox& box, const char* name) {
    return control<QLabel>(box, name);
}

TEST(AboutBoxTest, EveryDesignedControlIsFoundByItsName) {
    AboutBox box;
    EXPECT_EQ(box.objectName(), "AboutBox");
    // EXPECT keeps the loop going, so one run names every control that is missing.
    for (const char* name :
         {"Panel1", "ProgramTitle", "WebSiteLink", "EmailLink", "StaticText1", "VersionLabel", "ProgramInfo"})
        EXPECT_NE(box.findChild<QWidget*>(name), nullptr) << name;
}

TEST(AboutBoxTest, ShowsTheProgramsVersionInformation) {
    AboutBox box;
    EXPECT_EQ(box.windowTitle(), "About");
    EXPECT_EQ(box.size(), QSize(298, 211));
    // Equal least and greatest sizes mean the user cannot resize the box.
    EXPECT_EQ(box.minimumSize(), box.maximumSize());
    EXPECT_EQ(box.geometry().center(), QGuiApplication::primaryScreen()->geometry().center());
    EXPECT_EQ(label(box, "ProgramTitle")->text(), "VEK Quote");
    EXPECT_EQ(label(box, "VersionLabel")->text(), "1.3.0.1");
    EXPECT_EQ(label(box, "StaticText1")->text(), "Version:");
    EXPECT_EQ(label(box, "WebSiteLink")->text(), "https://vekquote.example.org/");
    EXPECT_EQ(label(box, "EmailLink")->text(), "mailto:vq@example.org");

    // The "Created" line carries the date the running program's file was last written; here that
    // is the test program, so the expected day is read from the same file.
    const QDate written = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    EXPECT_EQ(control<QPlainTextEdit>(box, "ProgramInfo")->toPlainText().split(u'\n'),
              (QStringList{"Program Version 1.3.0.1", "Created " + shortDate(written), " ",
                           "Copyright 2026 The VEK Quote developers", "Contact: vq@example.org"}));
}

TEST(AboutBoxTest, WithoutVersionInformationTheLabelsStandAlone) {
    // Labels keep their trailing space when the value is empty, and the contact line, which has no
    // label here, becomes an empty string; the list still has five entries.
    EXPECT_EQ(aboutProgramInfoLines(vq::VersionInfo{}, QDate(1899, 12, 30)),
              (QStringList{"Program Version ", "Created " + shortDate(QDate(1899, 12, 30)), " ", "Copyright ",
                           ""}));
}

// The title takes the theme's link colour: the designed blue on a light window, and on a dark one a
// colour that reads there, where the designed blue would hardly show.
TEST(AboutBoxTest, TheTitleIsBlueInALightThemeAndReadableInADarkOne) {
    AboutBox box;
    const QLabel* title = label(box, "ProgramTitle");
    const auto titleColour = [&] {
        // The colour is looked up through the role the label really paints with, so the check
        // holds whichever palette role that is.
        return title->palette().color(QPalette::Active, title->foregroundRole());
    };
    EXPECT_EQ(titleColour(), QColor(Qt::blue));

    // A copy of the box's palette with only three roles changed; setting it on the box must reach
    // the title without building a new box.
    QPalette dark = box.palette();
    dark.setColor(QPalette::Window, QColor(0x24, 0x24, 0x24));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Link, QColor(0x8a, 0xb4, 0xf8));
    box.setPalette(dark);
    EXPECT_EQ(titleColour(), QColor(0x8a, 0xb4, 0xf8));

    // A dark palette that keeps plain blue for its links: the title is made readable, still
    // blue.
    dark.setColor(QPalette::Link, QColor(Qt::blue));
    box.setPalette(dark);
    EXPECT_GE(vq::contrastRatio(titleColour(), dark.color(QPalette::Window)), 4.5);
    // Only the hue is checked, blue above red and green, because the exact adjusted shade is left
    // open.
    EXPECT_GT(titleColour().blue(), titleColour().red());
    EXPECT_GT(titleColour().blue(), titleColour().green());
}

struct VersionTextCase {
    const char* name;
    bool present;
    const char* fileVersion;
    const char* expected;
};
// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const VersionTextCase& c, std::ostream* os) {
    *os << c.name;
}

class FileVersionTextTest : public testing::TestWithParam<VersionTextCase> {};

TEST_P(FileVersionTextTest, FallsBackToTheFixedVersion) {
    vq::VersionInfo info;
    info.present = GetParam().present;
    // Set for every case, so the row without version information shows that `present` being false
    // wins over a usable number. 65535 is the most a 16-bit part can hold and must come out as it
    // is, not as a negative number.
    info.fixedFileVersion = {2, 5, 0, 65535};
    info.fileVersion = QString::fromUtf8(GetParam().fileVersion);
    EXPECT_EQ(vq::fileVersionText(info), GetParam().expected);
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, FileVersionTextTest,
                         testing::Values(VersionTextCase{"TextWins", true, "1.3.0.1", "1.3.0.1"},
                                         VersionTextCase{"EmptyTextGivesFixedVersion", true, "",
                                                         "2.5.0.65535"},
                                         VersionTextCase{"NoVersionInformation", false, "", ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FileModificationDateTest, LastWrittenDayElseWindowsDayZero) {
    vqtest::TempHome home;
    const QString path = QString::fromStdString(home.file("program"));
    vqtest::writeBytes(path.toStdString(), "x");
    QFile file(path);
    // QFile can set a file's time only while the file is open.
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(
        file.setFileTime(QDateTime(QDate(2021, 3, 4), QTime(12, 0)), QFileDevice::FileModificationTime));
    file.close();

    EXPECT_EQ(vq::fileModificationDate(path), QDate(2021, 3, 4));
    // A file that does not exist gives the fixed day zero, not an invalid date.
    EXPECT_EQ(vq::fileModificationDate(path + ".missing"), QDate(1899, 12, 30));
}

// Gives each test a fresh box on screen. A failed ASSERT in SetUp keeps the test body from
// running, so no click goes to a window that never appeared.
class ShownAboutBox : public testing::Test {
  protected:
    void SetUp() override {
        box.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&box));
    }
    AboutBox box;
};

TEST_F(ShownAboutBox, LinksGoToTheDesktopUnchangedAndLeaveTheBoxOpen) {
    std::vector<QString> opened;
    // Collects the addresses in place of opening them. The lambda holds a reference to the local
    // vector, so it is taken out again before the test ends.
    vq::setAddressOpener([&](const QString& address) { opened.push_back(address); });
    QTest::mouseClick(label(box, "WebSiteLink"), Qt::LeftButton);
    QTest::mouseClick(label(box, "EmailLink"), Qt::LeftButton);
    vq::setAddressOpener(nullptr);

    EXPECT_EQ(opened, (std::vector<QString>{"https://vekquote.example.org/", "mailto:vq@example.org"}));
    EXPECT_TRUE(box.isVisible());
}

TEST_F(ShownAboutBox, TypedTextStaysAfterReopening) {
    auto* information = control<QPlainTextEdit>(box, "ProgramInfo");
    information->setFocus();
    QTest::keyClicks(information, "typed");
    box.hide();
    box.show();
    // Looks for the typed letters anywhere, since the field already holds the program's
    // information around them.
    EXPECT_TRUE(information->toPlainText().contains("typed"));
}

struct ClickCase {
    const char* name;
    const char* target; // object name of the widget clicked
    bool doubleClick;
    bool closes;
};
void PrintTo(const ClickCase& c, std::ostream* os) {
    *os << c.name;
}

// ShownAboutBox is already a testing::Test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class AboutBoxClickTest : public ShownAboutBox, public testing::WithParamInterface<ClickCase> {};

TEST_P(AboutBoxClickTest, OnlyTheBackgroundCloses) {
    const ClickCase& c = GetParam();
    QWidget* target = box.findChild<QWidget*>(c.target);
    ASSERT_NE(target, nullptr);
    // A text edit is a scroll area whose viewport receives the mouse, so the click has to go
    // there.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(target))
        target = edit->viewport();
    // The panel is clicked where none of its controls lie.
    const QPoint at = c.target == std::string("Panel1") ? QPoint(280, 30) : target->rect().center();
    // The event goes straight to the target, so a child at this point would make the case test
    // something a real click could not do.
    ASSERT_EQ(target->childAt(at), nullptr);

    if (c.doubleClick) {
        // A lone double-click event: QTest::mouseDClick would send an ordinary press and release
        // first, and on the panel a single click already closes the box.
        QMouseEvent event(QEvent::MouseButtonDblClick, at, target->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    } else {
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, at);
    }
    EXPECT_EQ(box.isVisible(), !c.closes);
}

// Only the panel's rows close the box. The two links are left to the test above, because a click
// on them opens an address.
INSTANTIATE_TEST_SUITE_P(Cases, AboutBoxClickTest,
                         testing::Values(ClickCase{"PanelClick", "Panel1", false, true},
                                         ClickCase{"PanelDoubleClick", "Panel1", true, true},
                                         ClickCase{"TitleClick", "ProgramTitle", false, false},
                                         ClickCase{"TitleDoubleClick", "ProgramTitle", true, false},
                                         ClickCase{"VersionClick", "VersionLabel", false, false},
                                         ClickCase{"VersionDoubleClick", "VersionLabel", true, false},
                                         ClickCase{"StaticTextClick", "StaticText1", false, false},
                                         ClickCase{"ProgramInfoClick", "ProgramInfo", false, false},
                                         ClickCase{"ProgramInfoDoubleClick", "ProgramInfo", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ViewerTest, AboutCommandShowsTheBoxWithoutBlocking) {
    writeFile("Quote.txt", "One quote\r\n");
    start();
    // The reference is held through closing and reopening, which works because the viewer keeps
    // one box and shows it again.
    AboutBox& box = viewer().aboutBox();
    EXPECT_FALSE(box.isVisible());

    QTest::mouseClick(mainControl("About"), Qt::LeftButton);
    EXPECT_TRUE(box.isVisible());
    // A modal box would keep the user from working in the main window while it is open.
    EXPECT_FALSE(box.isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(mainControl("Countdown")->isHidden());

    // Closed, then opened again from the Help menu: the same box comes back.
    box.close();
    EXPECT_FALSE(box.isVisible());
    // Triggering the action runs the menu's command without opening the menu.
    window().findChild<QAction*>("About1")->trigger();
    EXPECT_TRUE(box.isVisible());
    EXPECT_EQ(label(box, "ProgramTitle")->text(), "VEK Quote");
}

} // namespace
