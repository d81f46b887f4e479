#include "QuoteSR.h"

#include "FailureDisplay.h"
#include "NameSort.h"
#include "OuterSize.h"
#include "QuoteName.h"
#include "QuoteSearch.h"
#include "SpeedButton.h"
#include "TextCodec.h"
#include "VEKQuoteFm.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString picture(const char* name) {
    return QStringLiteral(":/vekquote/search/") + QLatin1String(name);
}

// A result list whose current row is never one the user has not chosen. A list view makes its
// first row current when it gets the focus from the keyboard or the program; the first Down arrow
// would then skip that row.
class ResultList : public QListWidget {
  public:
    using QListWidget::QListWidget;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QListWidget::focusInEvent(event);
        if (selectedItems().isEmpty())
            selectionModel()->clearCurrentIndex();
    }
};

} // namespace

TSearchQuotes::TSearchQuotes(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("SearchQuotes"));
    setWindowTitle(QStringLiteral("Search Quotes"));
    QFont designFont = QApplication::font();
    designFont.setPointSize(8);
    setFont(designFont);
    move(367, 222);
    new vq::OuterSize(this, QSize(313, 184));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFixedHeight(25);
    MatchingQuotes = new ResultList(this);
    MatchingQuotes->setObjectName(QStringLiteral("MatchingQuotes"));
    MatchingQuotes->setSelectionMode(QAbstractItemView::SingleSelection);
    MatchingQuotes->setUniformItemSizes(true);
    column->addWidget(Panel1);
    column->addWidget(MatchingQuotes, 1);

    SQSearch = new QLineEdit(Panel1);
    SQSearch->setObjectName(QStringLiteral("SQSearch"));
    SQSearch->setGeometry(0, 2, 257, 21);
    SQSearch->installEventFilter(this);

    SQFind = new QPushButton(Panel1);
    SQFind->setObjectName(QStringLiteral("SQFind"));
    SQFind->setIcon(vq::toolbarIcon({}, picture("find.svg"), picture("find-disabled.svg")));
    SQFind->setIconSize(QSize(16, 16));
    SQFind->setGeometry(256, 0, 25, 25);
    SQFind->setDefault(true);

    CloseButton =
        new vq::SpeedButton(vq::toolbarIcon({}, picture("close.svg"), picture("close-disabled.svg")), Panel1);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    CloseButton->setGeometry(280, 0, 25, 25);
    CloseButton->setToolTip(QStringLiteral("Close"));

    setTabOrder(MatchingQuotes, SQSearch);
    setTabOrder(SQSearch, SQFind);

    connect(SQFind, &QPushButton::clicked, this, [this] { SQFindClick(); });
    connect(CloseButton, &QToolButton::clicked, this, [this] { CloseButtonClick(); });
    connect(MatchingQuotes, &QListWidget::itemSelectionChanged, this, [this] { MatchingQuotesClick(); });

    // The main window's pop-up menu is this window's too, keys included: while the focus is
    // anywhere in here its items run their main-window commands.
    if (QuoteForm)
        addActions(QuoteForm->popupActions());
}

void TSearchQuotes::FindQuote() {
    show();
    raise();
    activateWindow();
    SQSearch->setFocus(Qt::OtherFocusReason);
    MatchingQuotes->clear();
}

void TSearchQuotes::SQFindClick() {
    vq::guarded([&] {
        MatchingQuotes->clear();
        const TQuoteForm& form = *QuoteForm;
        // The typed text is looked for as the file would hold it. Text that the file's encoding
        // cannot hold is in none of its quotes (it must not turn into "?" and find question marks).
        const QString typed = SQSearch->text();
        const std::string text = vq::encodeText(typed, form.FileEncoding);
        if (vq::decodeText(text, form.FileEncoding) == typed) {
            const auto found = vq::findQuotes(form.QuoteLines, form.QuoteStart, form.QuoteCount, text);
            std::vector<std::string> names;
            names.reserve(found.size());
            for (const std::int32_t q : found)
                if (static_cast<std::size_t>(q) < form.QuoteNames.size())
                    names.push_back(form.QuoteNames[static_cast<std::size_t>(q)]);
            MatchingQuotes->addItems(vq::sortedDisplayNames(names, form.FileEncoding));
        }
        MatchingQuotes->setFocus(Qt::OtherFocusReason);
    });
}

void TSearchQuotes::MatchingQuotesClick() {
    vq::guarded([&] {
        const auto picked = MatchingQuotes->selectedItems();
        if (picked.isEmpty())
            return;
        const auto number = vq::quoteNumberFromName(picked.front()->text().toStdString());
        // A result kept from before the file on show was reloaded may name a quote it no longer has.
        if (!number || *number < 0 || *number >= QuoteForm->QuoteCount)
            return;
        QuoteForm->QuoteNo = *number;
        QuoteForm->NewQuoteProc();
    });
}

void TSearchQuotes::CloseButtonClick() {
    vq::guarded([&] { hide(); });
}

void TSearchQuotes::contextMenuEvent(QContextMenuEvent* event) {
    // Reached from the result list, the buttons and the background; the search box keeps its own
    // editing menu.
    if (QuoteForm && QuoteForm->PopupMenu)
        QuoteForm->PopupMenu->popup(event->globalPos());
    event->accept();
}

bool TSearchQuotes::eventFilter(QObject* watched, QEvent* event) {
    // The search box claims the editing keys (Ctrl+C, Ctrl+A, Ctrl+X...) for itself before any
    // shortcut sees them; the pop-up menu's keys must win here, so the box is refused those.
    if (watched == SQSearch && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        for (const QAction* action : actions()) {
            if (action->isEnabled() && action->shortcut() == pressed) {
                event->ignore();
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}
