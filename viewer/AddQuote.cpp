/*
 * Builds the dialog that adds a quote to the favourites file and carries out its two buttons. Each
 * showing refills the memo from the main form's Display, so QuoteForm must exist before the dialog
 * is shown. OK encodes the memo to match the file, rewrites the file with the quote at its end,
 * and has the main form load its quote file again if that is the same file. Cancel closes without
 * touching the file.
 */
#include "AddQuote.h"

#include "AtomicFile.h"
#include "FailureDisplay.h"
#include "FavouritesAppend.h"
#include "OuterSize.h"
#include "TextCodec.h"
#include "VEKQuoteFm.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QTextDocument>
#include <QVBoxLayout>

namespace {

// The memo's text with its line breaks as "\n". The raw text keeps what the plain-text export would
// change (a no-break space would become a plain one), so an unedited quote is written as shown.
QString memoText(const QPlainTextEdit& memo) {
    // The raw text marks the end of a paragraph with U+2029 and a break within one with U+2028, so
    // both are replaced.
    QString text = memo.document()->toRawText();
    text.replace(QChar::ParagraphSeparator, u'\n');
    text.replace(QChar::LineSeparator, u'\n');
    return text;
}

} // namespace

TAddQuoteFm::TAddQuoteFm(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("AddQuoteFm"));
    setWindowTitle(QStringLiteral("VEKQuote - Add Quote"));
    QFont designFont = QApplication::font();
    designFont.setPointSize(8);
    setFont(designFont);
    setModal(true);
    move(348, 200);
    new vq::OuterSize(this, QSize(353, 206));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    AddMemo = new QPlainTextEdit(this);
    AddMemo->setObjectName(QStringLiteral("AddMemo"));
    AddMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    AddMemo->setTabChangesFocus(true);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(31);
    column->addWidget(AddMemo, 1);
    column->addWidget(Panel1);

    AddOK = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), Panel1);
    AddOK->setObjectName(QStringLiteral("AddOK"));
    AddOK->setGeometry(267, 5, 75, 25);
    AddOK->setDefault(true);
    AddCancel = new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton),
                                QStringLiteral("Cancel"), Panel1);
    AddCancel->setObjectName(QStringLiteral("AddCancel"));
    AddCancel->setGeometry(188, 5, 75, 25);

    setTabOrder(AddMemo, AddOK);
    setTabOrder(AddOK, AddCancel);

    connect(AddOK, &QPushButton::clicked, this, [this] { AddOKClick(); });
    connect(AddCancel, &QPushButton::clicked, this, [this] { AddCancelClick(); });
}

void TAddQuoteFm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormActivate();
}

void TAddQuoteFm::FormActivate() {
    vq::guarded([&] {
        AddMemo->clear();
        AddMemo->setPlainText(QuoteForm->Display->toPlainText());
        AddMemo->setFocus(Qt::OtherFocusReason);
    });
}

void TAddQuoteFm::AddOKClick() {
    vq::guarded([&] {
        const std::string path = vq::favouritesPath(QuoteForm->InstallDir);
        const std::optional<std::string> file = vq::readFavourites(path);
        // The new text goes in as the file's own text is written; a new file is UTF-8.
        const vq::TextEncoding encoding = file ? vq::detectEncoding(*file) : vq::TextEncoding::Utf8;
        // Reached only when the read succeeded or found no file; a failed read throws first and
        // leaves the favourites as they are. With no file, a memo of "Hi" yields those two letters
        // and two CR LF, 6 bytes in all.
        vq::writeFileAtomically(path,
                                vq::appendFavourite(file, vq::encodeText(memoText(*AddMemo), encoding)));
        // Comes after the write, so that the reload picks up the new quote; a failed write throws
        // past it.
        if (vq::isFavouritesFile(QuoteForm->QuoteFileName, path))
            QuoteForm->LoadFile();
    });
    accept();
}

void TAddQuoteFm::AddCancelClick() {
    reject();
}
