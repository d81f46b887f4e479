// Showing a quote, moving between quotes, the history, the text size and the clipboard.

#include "VEKQuoteFm.h"

#include "FailureDisplay.h"
#include "QuoteName.h"
#include "QuoteText.h"
#include "SpeedButton.h"
#include "SpinButton.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>

#include <limits>

namespace {

void setPointSize(QPlainTextEdit* pane, int points) {
    QFont font = pane->font();
    font.setPointSize(points);
    pane->setFont(font);
}

} // namespace

void TQuoteForm::NewQuoteProc() {
    const std::int64_t q = QuoteNo;
    QuoteList->setCurrentIndex(-1);
    CurrentQuote->setText(QString::number(q + 1));
    setPointSize(Display, TextSize);
    // A number left over from an earlier file may lie beyond this one's table: it shows nothing.
    Display->setPlainText(vq::decodeText(
        vq::shownQuoteText(QuoteLines, quoteStartOf(q), quoteStartOf(q + 1), vq::PaneLimits), FileEncoding));
    Display->moveCursor(QTextCursor::Start);
    History.push(QuoteNo);
    PrevQuote->setEnabled(q != 0);
    NextQuote->setEnabled(q != static_cast<std::int64_t>(QuoteCount) - 1);
}

void TQuoteForm::RandomQuote() {
    QuoteNo = Random.below(QuoteCount);
    NewQuoteProc();
}

void TQuoteForm::NewQuoteClick() {
    vq::guarded([&] {
        NewQuote->setToolTip(QString());
        CancelCount();
        RandomQuote();
    });
}

void TQuoteForm::PrevQuoteClick() {
    vq::guarded([&] {
        PrevQuote->setToolTip(QString());
        CancelCount();
        if (QuoteNo > 0) {
            --QuoteNo;
            NewQuoteProc();
        }
    });
}

void TQuoteForm::NextQuoteClick() {
    vq::guarded([&] {
        NextQuote->setToolTip(QString());
        CancelCount();
        if (QuoteNo < QuoteCount - 1) {
            ++QuoteNo;
            NewQuoteProc();
        }
    });
}

void TQuoteForm::BackClick() {
    vq::guarded([&] {
        if (const auto previous = History.takeBack()) {
            QuoteNo = *previous;
            NewQuoteProc();
        }
    });
}

void TQuoteForm::QuoteListChange() {
    vq::guarded([&] {
        CancelCount();
        const std::int32_t before = QuoteNo;
        // A name whose number cannot be read, or a failure while showing it, changes nothing and
        // says nothing.
        try {
            const auto number = vq::quoteNumberFromName(QuoteList->currentText().toStdString());
            if (!number)
                return;
            QuoteNo = *number;
            NewQuoteProc();
        } catch (const std::exception&) {
            QuoteNo = before;
        }
    });
}

void TQuoteForm::CopyToClipboardClick() {
    vq::guarded([&] {
        // The quote's own lines rather than the pane's text, which is cut short for absurdly long
        // quotes; for every other quote the two are the same.
        const std::int64_t q = QuoteNo;
        const QString text = vq::decodeText(
            vq::shownQuoteText(QuoteLines, quoteStartOf(q), quoteStartOf(q + 1)), FileEncoding);
        if (!text.isEmpty())
            QApplication::clipboard()->setText(text);
        Display->moveCursor(QTextCursor::Start);
        Display->ensureCursorVisible();
    });
}

void TQuoteForm::SpinFontSizeTopClick() {
    vq::guarded([&] {
        CancelCount();
        SpinFontSize->setToolTip(QString());
        const int size = Display->font().pointSize();
        if (size > std::numeric_limits<int>::max() - 2)
            return;
        setPointSize(Display, size + 2);
        TextSize = size + 2;
    });
}

void TQuoteForm::SpinFontSizeBottomClick() {
    vq::guarded([&] {
        CancelCount();
        SpinFontSize->setToolTip(QString());
        const int size = Display->font().pointSize();
        if (size > 2) {
            setPointSize(Display, size - 2);
            TextSize = size - 2;
        }
    });
}
