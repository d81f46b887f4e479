// SPDX-License-Identifier: GPL-3.0-or-later
// The keys that edit text, in each text box of the viewer: they edit the box's text and run no
// viewer command, though the context menu holds Ctrl+C, Ctrl+X and Ctrl+A for its own commands.

#include <gtest/gtest.h>

#include "tests/viewer/ViewerFixture.h"

#include "viewer/FavouritesDialog.h"
#include "viewer/SearchDialog.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <functional>

inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// One text box, whichever kind it is.
struct TextBox {
    std::function<QString()> text;
    std::function<QString()> selected;
    std::function<void(const QString&)> setText;
    std::function<void()> selectAll;
    QWidget* widget;
};

TextBox lineBox(QLineEdit* edit) {
    return {[edit] { return edit->text(); }, [edit] { return edit->selectedText(); },
            [edit](const QString& t) { edit->setText(t); }, [edit] { edit->selectAll(); }, edit};
}

TextBox memoBox(QPlainTextEdit* memo) {
    return {[memo] { return memo->toPlainText(); }, [memo] { return memo->textCursor().selectedText(); },
            [memo](const QString& t) {
                memo->setPlainText(t);
                memo->moveCursor(QTextCursor::End);
            },
            [memo] { memo->selectAll(); }, memo};
}

struct EditingKeyCase {
    const char* name;
    QKeyCombination key;
    bool selectFirst;  // the whole text selected before the key
    bool typeFirst;    // an "x" typed before the key
    QString text;      // the box's text afterwards, from "wisdom"
    QString selected;  // its selection afterwards
    QString clipboard; // the clipboard afterwards, from "pasted"
};
void PrintTo(const EditingKeyCase& c, std::ostream* os) {
    *os << c.name;
}

const EditingKeyCase editingKeys[] = {
    {"CtrlCCopiesTheSelection", Qt::CTRL | Qt::Key_C, true, false, "wisdom", "wisdom", "wisdom"},
    {"CtrlInsertCopiesTheSelection", Qt::CTRL | Qt::Key_Insert, true, false, "wisdom", "wisdom", "wisdom"},
    {"CtrlXCutsTheSelection", Qt::CTRL | Qt::Key_X, true, false, "", "", "wisdom"},
    {"CtrlVPastes", Qt::CTRL | Qt::Key_V, false, false, "wisdompasted", "", "pasted"},
    {"ShiftInsertPastes", Qt::SHIFT | Qt::Key_Insert, false, false, "wisdompasted", "", "pasted"},
    {"CtrlASelectsAll", Qt::CTRL | Qt::Key_A, false, false, "wisdom", "wisdom", "pasted"},
    {"CtrlZUndoesTheTyping", Qt::CTRL | Qt::Key_Z, false, true, "wisdom", "", "pasted"},
};

class TextBoxKeys : public ViewerTest, public testing::WithParamInterface<EditingKeyCase> {
  protected:
    void startOnQuoteTwo() {
        writeFile("Quote.txt", tenQuotes());
        writeSettings("[quotefile]\r\nInstallDir=" + home->path() + "\r\n");
        start();
        book().setCurrent(2);
        entries_ = book().history().size();
        // A viewer command that opens the modal favourites dialog would hold the test: it is
        // closed again at once, and counted.
        QObject::connect(&window(), &vq::MainWindow::addToFavouritesRequested, &window(), [this] {
            QTimer::singleShot(0, &viewer().favouritesDialog(), [this] {
                ++favouritesOpened_;
                viewer().favouritesDialog().reject();
            });
        });
    }

    // Presses the case's key in `box`, which has the focus, and checks the box and the viewer.
    void pressIn(const TextBox& box) {
        const EditingKeyCase& c = GetParam();
        ASSERT_TRUE(box.widget->hasFocus());
        box.setText("wisdom");
        if (c.selectFirst)
            box.selectAll();
        if (c.typeFirst)
            QTest::keyClick(box.widget, Qt::Key_X);
        QApplication::clipboard()->setText("pasted");
        QTest::keyClick(box.widget, c.key.key(), c.key.keyboardModifiers());

        EXPECT_EQ(box.text(), c.text);
        EXPECT_EQ(box.selected(), c.selected);
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboard) << "not the quote's, nor left alone";
        EXPECT_TRUE(window().isVisible()) << "the viewer closed";
        EXPECT_EQ(book().current(), 2);
        EXPECT_EQ(book().history().size(), entries_);
        EXPECT_EQ(favouritesOpened_, 0) << "Add Quote ran";
        EXPECT_TRUE(failures->shown().empty());
    }

    std::size_t entries_ = 0;
    int favouritesOpened_ = 0;
};

TEST_P(TextBoxKeys, EditTheSearchText) {
    startOnQuoteTwo();
    vq::SearchDialog& search = viewer().searchDialog();
    QTest::mouseClick(mainControl("FindQuote"), Qt::LeftButton);
    QApplication::setActiveWindow(&search);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&search));
    pressIn(lineBox(control<QLineEdit>(search, "SQSearch")));
}

TEST_P(TextBoxKeys, EditTheFavouriteBeforeItIsAdded) {
    startOnQuoteTwo();
    vq::FavouritesDialog& dialog = viewer().favouritesDialog();
    bool pressed = false;
    QTimer::singleShot(0, &dialog, [&] {
        QApplication::setActiveWindow(&dialog);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
        pressIn(memoBox(control<QPlainTextEdit>(dialog, "AddMemo")));
        pressed = true;
        EXPECT_TRUE(dialog.isVisible()) << "the key closed the dialog";
        dialog.reject();
    });
    // The dialog is opened as the user opens it, which counts as no run of the command above.
    QMetaObject::invokeMethod(&dialog, &QDialog::exec);
    EXPECT_TRUE(pressed);
}

INSTANTIATE_TEST_SUITE_P(Keys, TextBoxKeys, testing::ValuesIn(editingKeys),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
