// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/SearchDialog.h"

#include "desktop/FailureDisplay.h"
#include "viewer/QuoteBook.h"
#include "viewer/QuoteNameModel.h"
#include "widgets/FixedDialog.h"
#include "widgets/PaletteIcon.h"
#include "widgets/TextDirection.h"
#include "widgets/TextEditingKeys.h"
#include "widgets/ToolbarButton.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QVBoxLayout>

namespace vq {

namespace {

QString picture(const char* name) {
    return QStringLiteral(":/vekquote/search/") + QLatin1String(name);
}

// A result list whose current row is only ever one the user chose. A list view makes its first
// row current when it gets the focus from the keyboard or the program, and the first Down arrow
// would then skip that row; and it selects the row under a right press, which would show that
// quote before the context menu opens, so the menu would act on another quote than the one on show.
class ResultList : public QListView {
  public:
    using QListView::QListView;

  protected:
    void focusInEvent(QFocusEvent* event) override {
        QListView::focusInEvent(event);
        if (!selectionModel()->hasSelection())
            selectionModel()->clearCurrentIndex();
    }
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() == Qt::RightButton) {
            event->accept();
            return;
        }
        QListView::mousePressEvent(event);
    }
};

} // namespace

SearchDialog::SearchDialog(QuoteBook& book, QMenu* contextMenu, QWidget* parent)
    : QDialog(parent), book_(book), contextMenu_(contextMenu) {
    setObjectName(QStringLiteral("SearchQuotes"));
    setWindowTitle(tr("Search Quotes"));
    QVBoxLayout* column = layOutFixedDialog(*this, QPoint(367, 222), QSize(313, 184));

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("Panel1"));
    strip->setFixedHeight(25);
    found_ = new QuoteNameModel(this);
    results_ = new ResultList(this);
    results_->setModel(found_);
    results_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    results_->setObjectName(QStringLiteral("MatchingQuotes"));
    results_->setSelectionMode(QAbstractItemView::SingleSelection);
    results_->setAccessibleName(tr("Matching Quotes"));
    results_->setUniformItemSizes(true);
    drawRowsInTheirOwnDirection(*results_);
    column->addWidget(strip);
    column->addWidget(results_, 1);

    // Over the empty list rather than in a box of its own: the answer stands where the results would.
    nothingFound_ = new QLabel(results_->viewport());
    nothingFound_->setObjectName(QStringLiteral("NothingFound"));
    nothingFound_->setTextFormat(Qt::PlainText);
    nothingFound_->setWordWrap(true);
    nothingFound_->setAlignment(Qt::AlignCenter);
    nothingFound_->setForegroundRole(QPalette::PlaceholderText);
    nothingFound_->hide();
    auto* overList = new QVBoxLayout(results_->viewport());
    overList->addWidget(nothingFound_);

    searchBox_ = new QLineEdit(strip);
    searchBox_->setObjectName(QStringLiteral("SQSearch"));
    searchBox_->setGeometry(0, 2, 257, 21);
    searchBox_->setAccessibleName(tr("Search Text"));
    searchBox_->installEventFilter(this);

    auto* findButton = new QPushButton(strip);
    findButton->setObjectName(QStringLiteral("SQFind"));
    findButton->setIcon(paletteIcon(picture("find.svg"), picture("find-disabled.svg")));
    findButton->setIconSize(QSize(16, 16));
    findButton->setGeometry(256, 0, 25, 25);
    findButton->setDefault(true);
    //: Spoken name of the button that searches, a picture of binoculars.
    findButton->setAccessibleName(tr("Find"));

    auto* closeButton =
        new ToolbarButton(paletteIcon(picture("close.svg"), picture("close-disabled.svg")), strip);
    closeButton->setObjectName(QStringLiteral("CloseButton"));
    closeButton->setGeometry(280, 0, 25, 25);
    //: Tooltip and spoken name of the button that closes the search window.
    closeButton->setToolTip(tr("Close"));
    closeButton->setAccessibleName(tr("Close"));

    setTabOrder(results_, searchBox_);
    setTabOrder(searchBox_, findButton);

    connect(findButton, &QPushButton::clicked, this, [this] { guarded([this] { search(); }); });
    connect(closeButton, &QToolButton::clicked, this, [this] { guarded([this] { hide(); }); });
    connect(results_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this] { guarded([this] { showPickedQuote(); }); });
    // The results are kept when the quotes on show are read again; their names follow the files.
    connect(&book_, &QuoteBook::fileLoaded, this, [this] { found_->quotesChanged(); });

    // While the focus is anywhere in here the context menu's items run their main-window commands.
    addActions(contextMenu_->actions());
}

void SearchDialog::findQuote() {
    show();
    raise();
    activateWindow();
    searchBox_->setFocus(Qt::OtherFocusReason);
    found_->reset(&book_.quotes(), {});
    nothingFound_->hide();
}

void SearchDialog::search() {
    found_->reset(&book_.quotes(), {}); // the old results go before the search
    nothingFound_->hide();
    const QString typed = searchBox_->text();
    found_->reset(&book_.quotes(), book_.find(typed));
    // An empty text is no search: the list just stays empty, as it always has.
    if (found_->rowCount() == 0 && !typed.isEmpty()) {
        //: Shown in the empty result list; %1 is the text searched for.
        nothingFound_->setText(tr("No quote holds \u201C%1\u201D.").arg(typed));
        nothingFound_->setAccessibleName(nothingFound_->text());
        nothingFound_->show();
    }
    results_->setFocus(Qt::OtherFocusReason);
}

void SearchDialog::showPickedQuote() {
    const QModelIndexList picked = results_->selectionModel()->selectedIndexes();
    if (picked.isEmpty())
        return;
    const auto q = picked.front().data(QuoteNameModel::QuoteNumberRole).value<std::uint32_t>();
    // A result kept from before the file on show was reloaded may name a quote it no longer has.
    if (q >= static_cast<std::uint32_t>(book_.count()))
        return;
    book_.setCurrent(static_cast<std::int32_t>(q));
}

void SearchDialog::contextMenuEvent(QContextMenuEvent* event) {
    // Reached from the result list, the buttons and the background; the search box keeps its own
    // editing menu.
    contextMenu_->popup(event->globalPos());
    event->accept();
}

bool SearchDialog::eventFilter(QObject* watched, QEvent* event) {
    // The search box claims its keys before any shortcut sees them. It keeps the keys that edit
    // text (Ctrl+C copies the selected text there, Ctrl+X cuts it and leaves the viewer open); the
    // context menu's other keys (Ctrl+N, Ctrl+F...) are refused it, so they run their commands.
    if (watched == searchBox_ && event->type() == QEvent::ShortcutOverride) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (isTextEditingKey(*key))
            return false;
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

} // namespace vq
