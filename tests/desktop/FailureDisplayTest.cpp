// SPDX-License-Identifier: GPL-3.0-or-later
// The failure box: its text is plain text, and the file it names is shown as every window shows a
// name, whatever the file is called.
#include "desktop/FailureDisplay.h"
#include "files/FileFailure.h"
#include "tests/support/FakeCatalogue.h"
#include "tests/support/HostileNames.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

// This one stands outside the unnamed namespace because QString is a global type: GoogleTest looks
// for the printer in the namespace of the value's type and would not find it in there.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

using vqtest::ActingName;
using vqtest::ActingNameShown;
using vqtest::MarkupPath;

// The formats start as AutoText, which no check accepts, so a reader that never ran cannot pass
// for a box with plain text.
struct ShownBox {
    Qt::TextFormat boxFormat = Qt::AutoText;
    Qt::TextFormat labelFormat = Qt::AutoText;
    QString text;
};

TEST(FailureBox, ShowsItsTextAsPlainTextNeverAsMarkup) {
    const vq::FileFailure failure("Cannot open file /tmp/" + MarkupPath, "No such file or directory");
    const QString expected =
        "Cannot open file /tmp/" + QString::fromStdString(MarkupPath) + ".\nNo such file or directory";
    // The reader holds its own share of the result, so a timer that fires late still writes to
    // live memory.
    auto shown = std::make_shared<ShownBox>();
    const auto read = [shown] {
        // The box is local to the code under test, so the reader gets at it as the modal widget
        // that is active while the box waits.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        shown->boxFormat = box->textFormat();
        // Qt gives this object name to the label that draws the message. Its format is checked
        // apart from the box's, because the label is what would turn markup into formatted text.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        ASSERT_NE(label, nullptr);
        shown->labelFormat = label->textFormat();
        shown->text = label->text();
        // Both calls under test wait until the box is closed; without this click they would not
        // return.
        box->buttons().constFirst()->click();
    };

    // The reader has to be queued before the call: showFailure blocks, and the event loop of the
    // box itself is what runs the timer.
    QTimer::singleShot(0, read);
    vq::showFailure(failure);
    EXPECT_EQ(shown->boxFormat, Qt::PlainText);
    EXPECT_EQ(shown->labelFormat, Qt::PlainText);
    EXPECT_EQ(shown->text, expected);

    *shown = {};
    // The result was reset just before, so the second box cannot pass on what the first one left,
    // and the timer is set anew because a single shot fires once.
    QTimer::singleShot(0, read);
    // The reader clicks the box's first button, and the answer is that button's index in the list
    // given: 0 for Try Again.
    EXPECT_EQ(vq::askAfterFailure(vq::failureText(failure), {"Try Again", "Close Without Saving"}), 0);
    EXPECT_EQ(shown->boxFormat, Qt::PlainText);
    EXPECT_EQ(shown->labelFormat, Qt::PlainText);
    EXPECT_EQ(shown->text, expected);
}

// The reason is used only with fileFailure; a plain exception carries nothing but its message.
struct TextCase {
    const char* name;
    std::string message;
    std::string reason;
    QString shown;
    bool fileFailure = true; // else a plain exception with the message
};

void PrintTo(const TextCase& c, std::ostream* out) {
    *out << c.name;
}

class FailureText : public testing::TestWithParam<TextCase> {};

// Both kinds of exception go through the same function, so a message without a reason must come
// out alike from either.
TEST_P(FailureText, ShowsTheNameAsWindowsShowNamesAndTheFullStopByTheMessagesOwnEnd) {
    const TextCase& c = GetParam();
    if (c.fileFailure)
        EXPECT_EQ(vq::failureText(vq::FileFailure(c.message, c.reason)), c.shown);
    else
        EXPECT_EQ(vq::failureText(std::runtime_error(c.message)), c.shown);
}

// The stop closes the message, and the reason follows on its own line with none added. A message
// ending in a letter gets one, while one ending in a comma or a blank does not: the Hebrew name
// ending in a comma stays without, and so does the message whose name is empty. U+2068 and U+2069
// keep a right-to-left name from reordering the text around it. Control characters turn into
// visible symbols, 0x1B into U+241B and a line break into U+240A, so a plain exception stays on
// one line.
INSTANTIATE_TEST_SUITE_P(
    Table, FailureText,
    testing::Values(
        TextCase{"markup", "Cannot open file /tmp/" + MarkupPath, "No such file or directory",
                 "Cannot open file /tmp/" + QString::fromStdString(MarkupPath) +
                     ".\nNo such file or directory"},
        TextCase{"acting_characters", "Cannot create file /tmp/" + ActingName + ".bak", "Permission denied",
                 "Cannot create file /tmp/" + ActingNameShown + ".bak.\nPermission denied"},
        // A reason that names a link shows it by the same rule.
        TextCase{"acting_characters_in_the_reason", "Cannot create file /tmp/Fav.txt",
                 "/tmp/" + ActingName + " is a link owned by another user",
                 "Cannot create file /tmp/Fav.txt.\n/tmp/" + ActingNameShown +
                     " is a link owned by another user"},
        TextCase{"acting_characters_without_reason", "Unable to write to /tmp/" + ActingName, "",
                 "Unable to write to /tmp/" + ActingNameShown + "."},
        // The name is isolated; the stop goes by its last letter, not by the mark after it.
        TextCase{"right_to_left_name", "Cannot open file /tmp/\xd7\xa9\xd7\x9c\xd7\x95\xd7\x9d", "",
                 QString::fromUtf16(u"Cannot open file \u2068/tmp/\u05e9\u05dc\u05d5\u05dd\u2069.")},
        TextCase{"right_to_left_name_ending_before_the_stop", "Cannot open file \xd7\xa9,", "",
                 QString::fromUtf16(u"Cannot open file \u2068\u05e9,\u2069")},
        TextCase{"no_name", "Cannot open file ", "", "Cannot open file "},
        TextCase{"plain_exception", "bad\x1b[2J\nline", "", QString::fromUtf16(u"bad\u241b[2J\u240aline."),
                 false}),
    [](const auto& info) { return info.param.name; });

// Every failure text of the suite's own is shown in the user's language, with the name where the
// translation puts it (shown as names are shown) and the full stop as in English; the system's
// reasons come translated already and stay as they are.
TEST(FailureText, IsShownInTheUsersLanguageWithTheNameWhereTheTranslationPutsIt) {
    // German puts the name elsewhere than English does.
    const auto failure = [](const char* english, const char* german) {
        // An entry is found by its context and its English text together; %1 stands for the part
        // that changes from one failure to the next.
        return std::pair{std::pair<std::string, std::string>{"vq::FileFailure", english},
                         QString::fromUtf8(german)};
    };
    // The message for opening a file has two entries, with and without %1: when no name follows,
    // the text is matched as a whole sentence of its own, since a German frame around an empty
    // name would read wrongly.
    const vqtest::FakeCatalogue german({
        failure("Cannot open file %1", "Datei %1 kann nicht geöffnet werden"),
        failure("Cannot open file ", "Keine Datei kann geöffnet werden"),
        failure("Cannot create file %1", "Datei %1 kann nicht erstellt werden"),
        failure("Unable to write to %1", "In %1 kann nicht geschrieben werden"),
        failure("ICU cannot fold case: %1", "ICU kann nicht angleichen: %1"),
        failure("text too long for a quote file", "Text zu lang für eine Zitatdatei"),
        failure("No file was chosen", "Es wurde keine Datei gewählt"),
        failure("A settings line cannot hold a line break", "Eine Zeile darf keinen Zeilenumbruch enthalten"),
        failure("%1 is a link owned by another user", "%1 ist eine fremde Verknüpfung"),
        failure("%1 is a link, and a copy is never written through a link", "%1 ist eine Verknüpfung"),
        failure("%1 belongs to another user", "%1 gehört einem anderen Benutzer"),
    });
    const std::string acting = "/tmp/" + ActingName;
    const QString actingShown = "/tmp/" + ActingNameShown;
    // Message and reason are translated separately, each with its own name. In the third row the
    // message keeps /tmp/Fav.txt while the reason begins with the acting name, so %1 must be found
    // at the start of a text as well as at its end. The second row gets no stop although its
    // German ends in a letter, because the English ends in a blank. The system's reason in the
    // first row has no entry and passes through.
    const struct {
        std::string message, reason;
        QString shown;
    } cases[] = {
        {"Cannot open file " + acting, "No such file or directory",
         "Datei " + actingShown + " kann nicht geöffnet werden.\nNo such file or directory"},
        {"Cannot open file ", "No file was chosen",
         "Keine Datei kann geöffnet werden\nEs wurde keine Datei gewählt"},
        {"Cannot create file /tmp/Fav.txt", acting + " is a link owned by another user",
         "Datei /tmp/Fav.txt kann nicht erstellt werden.\n" + actingShown + " ist eine fremde Verknüpfung"},
        {"Cannot create file /tmp/Fav.txt.bak",
         "/tmp/Fav.txt.bak is a link, and a copy is never written through a link",
         "Datei /tmp/Fav.txt.bak kann nicht erstellt werden.\n/tmp/Fav.txt.bak ist eine Verknüpfung"},
        {"Cannot create file /tmp/a", "/tmp/a belongs to another user",
         "Datei /tmp/a kann nicht erstellt werden.\n/tmp/a gehört einem anderen Benutzer"},
        {"Unable to write to /tmp/vekquote.ini", "A settings line cannot hold a line break",
         "In /tmp/vekquote.ini kann nicht geschrieben werden.\nEine Zeile darf keinen Zeilenumbruch "
         "enthalten"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(vq::failureText(vq::FileFailure(c.message, c.reason)), c.shown) << c.message;
    // Exceptions other than FileFailure are translated too. Here the ICU error name fills %1
    // unchanged, and the stop is added after it.
    EXPECT_EQ(vq::failureText(std::runtime_error("ICU cannot fold case: U_MEMORY_ALLOCATION_ERROR")),
              "ICU kann nicht angleichen: U_MEMORY_ALLOCATION_ERROR.");
    // This text has no changing part, so it is looked up as it stands.
    EXPECT_EQ(vq::failureText(std::length_error("text too long for a quote file")),
              QString::fromUtf8("Text zu lang für eine Zitatdatei."));
}

} // namespace
