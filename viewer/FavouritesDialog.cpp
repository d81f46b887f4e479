// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/FavouritesDialog.h"

#include "desktop/ApplicationTitle.h"
#include "desktop/FailureDisplay.h"
#include "text/DisplayText.h"
#include "text/FileNameText.h"
#include "viewer/FavouritesAppend.h"
#include "viewer/QuoteBook.h"
#include "viewer/ViewerSettings.h"
#include "widgets/ButtonTextWidth.h"
#include "widgets/FixedDialog.h"
#include "widgets/TextDirection.h"
#include "widgets/WaitCursor.h"

#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

#include <sys/stat.h>

namespace vq {

namespace {

// The memo's text with its line breaks as "\n". The raw text keeps what the plain-text export would
// change (a no-break space would become a plain one), so an unedited quote is written as shown.
QString memoText(const QPlainTextEdit& memo) {
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

// Whether the book is a folder that `path` is a file of: the appended file is then one of its own.
// Told by the folders themselves, however they are named.
bool holdsFile(const QuoteBook& book, const std::string& path) {
    const auto slash = path.rfind('/');
    if (!book.isFolder() || slash == std::string::npos)
        return false;
    struct stat folder {
    }, parent{};
    return ::stat(book.path().c_str(), &folder) == 0 &&
           ::stat(path.substr(0, slash + 1).c_str(), &parent) == 0 && folder.st_dev == parent.st_dev &&
           folder.st_ino == parent.st_ino;
}

} // namespace

FavouritesDialog::FavouritesDialog(QuoteBook& book, const ViewerSettings& settings, QWidget* parent)
    : QDialog(parent), book_(book), settings_(settings) {
    setObjectName(QStringLiteral("AddQuoteFm"));
    //: The title of the window that adds a quote to the favourites file.
    setWindowTitle(tr("VEKQuote - Add Quote"));
    setModal(true);
    QVBoxLayout* column = layOutFixedDialog(*this, QPoint(348, 200), QSize(353, 206));

    memo_ = new QPlainTextEdit(this);
    memo_->setObjectName(QStringLiteral("AddMemo"));
    memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo_->setTabChangesFocus(true);
    memo_->setAccessibleName(tr("Quote to Add"));
    layOutParagraphsInTheirOwnDirection(*memo_);
    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Panel1"));
    strip->setFixedHeight(31);
    column->addWidget(memo_, 1);
    column->addWidget(strip);

    //: A button 75 pixels wide with a picture: keep it short.
    auto* ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), tr("OK"), strip);
    ok->setObjectName(QStringLiteral("AddOK"));
    ok->setGeometry(267, 5, 75, 25);
    ok->setDefault(true);
    //: A button 75 pixels wide with a picture: keep it short.
    auto* cancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Cancel"), strip);
    cancel->setObjectName(QStringLiteral("AddCancel"));
    cancel->setGeometry(188, 5, 75, 25);

    // A translation longer than the designed 75 pixels widens its button to the left: the right
    // edges and the gap between the two stay where they are.
    const int gap = ok->x() - cancel->geometry().right() - 1;
    const int okWidth = std::max(ok->width(), buttonTextWidth(*ok));
    ok->setGeometry(ok->geometry().right() + 1 - okWidth, ok->y(), okWidth, ok->height());
    const int cancelWidth = std::max(cancel->width(), buttonTextWidth(*cancel));
    cancel->setGeometry(ok->x() - gap - cancelWidth, cancel->y(), cancelWidth, cancel->height());

    setTabOrder(memo_, ok);
    setTabOrder(ok, cancel);

    connect(ok, &QPushButton::clicked, this, [this] { append(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

void FavouritesDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Each opening offers the quote then on show, as the pane shows it; earlier edits are gone.
    guarded([&] {
        memo_->clear();
        memo_->setPlainText(book_.quoteText(book_.current(), PaneLimits));
        memo_->setFocus(Qt::OtherFocusReason);
    });
}

void FavouritesDialog::append() {
    const std::string path = favouritesPath(settings_.installDir());
    bool becameUtf8 = false;
    try {
        // Under the file's lock: another viewer appending at the same moment keeps its quote too.
        becameUtf8 = appendToFavourites(path, memoText(*memo_));
    } catch (const std::exception& failure) {
        // The dialog stays open with the text as typed, to try again or to copy it elsewhere.
        showFailure(failure);
        return;
    }
    if (becameUtf8)
        tellBecameUtf8(path);
    if (isFavouritesFile(book_.path(), path) || holdsFile(book_, path)) {
        WaitCursor hourglass;
        book_.reload();
    }
    accept();
}

void FavouritesDialog::tellBecameUtf8(const std::string& path) {
    // Said once: from now on the file is UTF-8, which holds every character.
    QMessageBox box(QMessageBox::Information, applicationTitle(),
                    tr("The favourites file was written in the Windows-1252 encoding, which cannot hold "
                       "every character of this quote. It is now saved as UTF-8, so that nothing is "
                       "lost: the quotes already in it are unchanged, and the new one is added whole.\n\n%1")
                        .arg(displayFileName(path)),
                    QMessageBox::Ok, this);
    box.setObjectName(QStringLiteral("FavouritesNowUtf8"));
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace vq
