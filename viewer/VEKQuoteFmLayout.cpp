// The main window's controls and menus, placed as the window was designed: a toolbar panel along
// the top, the quote list in a panel along the bottom and the quote pane between them.

#include "VEKQuoteFm.h"

#include "FailureDisplay.h"
#include "PopupShortcuts.h"
#include "SpeedButton.h"
#include "SpinButton.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Builds the main window's controls and menus and ties each command to a handler of TQuoteForm. A
// toolbar button, a main menu item and a pop-up item for the same command all end in the same
// handler, but only the pop-up item calls CountdownClick first. buildControls has to run before
// buildMenus, which connects to Display and QuoteList and hands both to the shortcut router. The
// widgets belong to their Qt parents, so the pointers kept in the window are for access and not
// for deleting.
QString icon(const char* name) {
    // icon("dice.svg") gives ":/vekquote/icons/dice.svg"; the leading colon makes Qt look in its
    // resources instead of on the disk.
    return QStringLiteral(":/vekquote/icons/") + QLatin1String(name);
}

} // namespace

void TQuoteForm::buildControls() {
    setObjectName("QuoteForm");
    move(462, 235);
    resize(477, 260);
    // Child widgets inherit this size unless they set their own, as Countdown does below.
    QFont designFont = font();
    designFont.setPointSize(8);
    setFont(designFont);

    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    setCentralWidget(central);

    Panel1 = new QWidget(central);
    Panel1->setObjectName("Panel1");
    Panel1->setFixedHeight(29);
    Display = new QPlainTextEdit(central);
    Display->setObjectName("Display");
    Panel2 = new QWidget(central);
    Panel2->setObjectName("Panel2");
    Panel2->setFixedHeight(30);
    column->addWidget(Panel1);
    // The stretch of 1 gives the pane all the height left over, since both panels have a fixed
    // one.
    column->addWidget(Display, 1);
    column->addWidget(Panel2);

    // The toolbar buttons sit at fixed places, as designed; only the two labels at the right edge
    // follow the panel's width.
    const auto makeButton = [&](vq::SpeedButton*& button, const char* name, const QIcon& picture, int left,
                                int width, const QString& hint) {
        // The reference parameter stores the new button straight into the window's member. Panel1
        // must exist by now: it is the parent, and left and top count from its corner. A top of 2
        // and a height of 25 end at 27, inside the panel's 29 pixels.
        button = new vq::SpeedButton(picture, Panel1);
        button->setObjectName(name);
        button->setGeometry(left, 2, width, 25);
        button->setToolTip(hint);
    };
    makeButton(NewFile, "NewFile", vq::toolbarIcon("document-open", icon("folder-open.svg")), 2, 25,
               "Select Quote File");
    makeButton(NewQuote, "NewQuote", vq::toolbarIcon({}, icon("dice.svg"), icon("dice-disabled.svg")), 30, 25,
               "Random Quote (Ctrl+R)");
    // No theme entry for Back: some themes draw their left arrow grey, which reads as disabled.
    makeButton(Back, "Back", vq::toolbarIcon({}, icon("arrow-left.svg")), 57, 25, {});
    makeButton(PrevQuote, "PrevQuote", vq::toolbarIcon({}, icon("triangle-left.svg")), 85, 16,
               "Show Previous Quote (Ctrl + P)");
    CurrentQuote = new QLabel(Panel1);
    CurrentQuote->setObjectName("CurrentQuote");
    // The number sits between two narrow arrows: PrevQuote ends at 85 + 16 = 101, this label runs
    // from 102 to 127, and NextQuote starts at 128. No layout keeps them apart, so widening one
    // means moving its neighbours too.
    CurrentQuote->setGeometry(102, 8, 25, 13);
    CurrentQuote->setAlignment(Qt::AlignCenter);
    CurrentQuote->setToolTip("Quote Number");
    makeButton(NextQuote, "NextQuote", vq::toolbarIcon({}, icon("triangle-right.svg")), 128, 16,
               "Show Next Quote (Ctrl + N)");
    makeButton(CopyToClipboard, "CopyToClipboard", vq::toolbarIcon("edit-copy", icon("pages.svg")), 155, 25,
               "Copy to Clipboard (Ctrl + C)");
    makeButton(FindQuote, "FindQuote", vq::toolbarIcon({}, icon("binoculars.svg")), 185, 25,
               "Find Quote (Ctrl + F)");
    makeButton(SetMarquee, "SetMarquee", vq::toolbarIcon("video-display", icon("monitor.svg")), 214, 25,
               "Set Screen\nSaver Text");
    makeButton(AddQuote, "AddQuote", vq::toolbarIcon("list-add", icon("plus.svg")), 244, 25,
               "Add Quote To Favourites (Ctrl + A)");
    SpinFontSize = new vq::SpinButton(Panel1);
    SpinFontSize->setObjectName("SpinFontSize");
    SpinFontSize->setGeometry(273, 4, 20, 20);
    SpinFontSize->setToolTip("Font Size Changer");
    makeButton(QuitButton, "QuitButton", vq::toolbarIcon("application-exit", icon("door.svg")), 303, 25,
               "Exit (Ctrl + X)");
    makeButton(About, "About", vq::toolbarIcon("help-contents", icon("help-page.svg")), 332, 25,
               "About Vek Quote");

    Countdown = new QLabel(Panel1);
    Countdown->setObjectName("Countdown");
    // A pixel size replaces the inherited point size, so the digits keep their height in the fixed
    // toolbar whatever the screen's resolution.
    QFont countdownFont = Countdown->font();
    countdownFont.setPixelSize(16);
    countdownFont.setBold(true);
    Countdown->setFont(countdownFont);
    QPalette red = Countdown->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    Countdown->setPalette(red);
    Countdown->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Countdown->setMinimumWidth(16); // something to point at while the caption is empty
    Countdown->setToolTip("Exit Countdown \nClick to Cancel");
    // A QLabel has no clicked signal, so its mouse events are passed through the window's
    // eventFilter.
    Countdown->installEventFilter(this);
    TotalQuotes = new QLabel(Panel1);
    TotalQuotes->setObjectName("TotalQuotes");
    TotalQuotes->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The buttons are not added to this layout, so it leaves their places alone. The stretch takes
    // the spare width, which keeps both labels at the right edge; a longer TotalQuotes text pushes
    // Countdown to the left.
    auto* rightEdge = new QHBoxLayout(Panel1);
    rightEdge->setContentsMargins(0, 0, 0, 0);
    rightEdge->setSpacing(0);
    rightEdge->addStretch(1);
    rightEdge->addWidget(Countdown);
    rightEdge->addWidget(TotalQuotes);

    // The pane: read-only, wrapping at its width, no scroll bars, the face colour of buttons and
    // a sunken three-dimensional border.
    Display->setReadOnly(true);
    Display->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // A word longer than a line is broken inside the word. Breaking at word boundaries alone would
    // let its end run out of sight, with no scroll bar to reach it.
    Display->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    Display->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Display->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Display->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    QPalette face = Display->palette();
    // The text area is painted with the Base colour, so that is the role to change for the pane to
    // look like a button's face.
    face.setColor(QPalette::Base, face.color(QPalette::Button));
    Display->setPalette(face);
    // With this policy the pane emits customContextMenuRequested instead of opening its built-in
    // edit menu; buildMenus connects that signal to PopupMenu.
    Display->setContextMenuPolicy(Qt::CustomContextMenu);
    Display->installEventFilter(this);

    QuoteList = new QComboBox(Panel2);
    QuoteList->setObjectName("QuoteList");
    QuoteList->setEditable(false);
    // The new model is a child of the combo box and goes with it. It is set before the view is
    // configured below.
    QuoteList->setModel(new QStringListModel(QuoteList));
    // Tens of thousands of names: no sizing over every entry, uniform rows in the drop-down.
    QuoteList->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The cast gives null if the view is not a QListView, and the speed-up is then left out
    // without harm.
    if (auto* rows = qobject_cast<QListView*>(QuoteList->view()))
        rows->setUniformItemSizes(true);
    // At the starting width of 477 the list is 466 wide and ends at 468, 9 pixels short of the
    // edge. It is in no layout, so this width does not follow a later resize by itself.
    QuoteList->setGeometry(2, 7, width() - 11, 21);
    QuoteList->setContextMenuPolicy(Qt::CustomContextMenu);
    QuoteList->setFocusPolicy(Qt::StrongFocus);
    QuoteList->installEventFilter(this);
    // The open drop-down is a window of its own and its events go to the view, so a filter on the
    // combo box alone would miss them.
    QuoteList->view()->installEventFilter(this);

    Timer = new QTimer(this);
    Timer->setObjectName("Timer");
    // One tick a second, matching CountdownValue, which counts seconds. The timer is only prepared
    // here, not started.
    Timer->setInterval(1000);

    // The inner lambda takes no arguments, so Qt drops those the signal carries, such as the
    // checked flag of clicked or the index of activated. One helper thus serves signals of
    // different shapes, and a handler has to read the state it needs from the controls.
    const auto wire = [this](auto* sender, auto signal, void (TQuoteForm::*handler)()) {
        connect(sender, signal, this, [this, handler] { (this->*handler)(); });
    };
    wire(NewFile, &QToolButton::clicked, &TQuoteForm::NewFileClick);
    wire(NewQuote, &QToolButton::clicked, &TQuoteForm::NewQuoteClick);
    wire(Back, &QToolButton::clicked, &TQuoteForm::BackClick);
    wire(PrevQuote, &QToolButton::clicked, &TQuoteForm::PrevQuoteClick);
    wire(NextQuote, &QToolButton::clicked, &TQuoteForm::NextQuoteClick);
    wire(CopyToClipboard, &QToolButton::clicked, &TQuoteForm::CopyToClipboardClick);
    wire(FindQuote, &QToolButton::clicked, &TQuoteForm::FindQuoteClick);
    wire(SetMarquee, &QToolButton::clicked, &TQuoteForm::SetMarqueeClick);
    wire(AddQuote, &QToolButton::clicked, &TQuoteForm::AddQuoteClick);
    wire(QuitButton, &QToolButton::clicked, &TQuoteForm::QuitClick);
    wire(About, &QToolButton::clicked, &TQuoteForm::AboutClick);
    wire(SpinFontSize, &vq::SpinButton::topClick, &TQuoteForm::SpinFontSizeTopClick);
    wire(SpinFontSize, &vq::SpinButton::bottomClick, &TQuoteForm::SpinFontSizeBottomClick);
    // The signal activated comes only from a choice by the user, also when the same entry is
    // chosen again. Setting the current index from code does not emit it, so showing another quote
    // cannot call QuoteListChange back through this connection.
    wire(QuoteList, &QComboBox::activated, &TQuoteForm::QuoteListChange);
    wire(Timer, &QTimer::timeout, &TQuoteForm::TimerTimer);
}

void TQuoteForm::buildMenus() {
    const auto wire = [this](QAction* action, void (TQuoteForm::*handler)()) {
        connect(action, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
    };
    // An empty key sequence, as passed for Exit and About, leaves the item without a shortcut.
    const auto item = [&](QMenu* menu, const char* name, const QString& caption, const QKeySequence& key,
                          void (TQuoteForm::*handler)()) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        wire(action, handler);
        return action;
    };

    // Pop-up items cancel the exit countdown before their own command, from a click or a key.
    PopupMenu = new QMenu(this);
    PopupMenu->setObjectName("PopupMenu");
    const auto popupItem = [&](const char* name, const QString& caption, const QKeySequence& key,
                               void (TQuoteForm::*handler)()) {
        QAction* action = PopupMenu->addAction(caption);
        action->setObjectName(name);
        action->setShortcut(key);
        // The default context is the whole window, where these keys would clash with the same ones
        // in the main menu; Qt reports such a shortcut as ambiguous and triggers neither action.
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        connect(action, &QAction::triggered, this, [this, handler] {
            CountdownClick();
            (this->*handler)();
        });
    };
    popupItem("PopupCopy", "&Copy To Clipboard", QKeySequence("Ctrl+C"), &TQuoteForm::CopyToClipboardClick);
    popupItem("PopupAddQuote", "&Add To FavQuote File", QKeySequence("Ctrl+A"), &TQuoteForm::AddQuoteClick);
    popupItem("PopupNext", "&Next Quote", QKeySequence("Ctrl+N"), &TQuoteForm::NextQuoteClick);
    popupItem("PopupPrevious", "&Previous Quote", QKeySequence("Ctrl+P"), &TQuoteForm::PrevQuoteClick);
    popupItem("PopupBack", "&Last Displayed Quote", QKeySequence("Ctrl+L"), &TQuoteForm::BackClick);
    popupItem("PopupFind", "&Find", QKeySequence("Ctrl+F"), &TQuoteForm::FindQuoteClick);
    popupItem("PopupRandom", "New &Random Quote", QKeySequence("Ctrl+R"), &TQuoteForm::NewQuoteClick);
    popupItem("PopupExit", "Exit", QKeySequence("Ctrl+X"), &TQuoteForm::QuitClick);
    // Opening the menu cancels the countdown even if nothing is chosen. Choosing an item
    // afterwards calls CountdownClick a second time, so it has to bear being called with no
    // countdown running.
    connect(PopupMenu, &QMenu::aboutToShow, this, [this] { CountdownClick(); });
    // The returned lambda copies the carrier pointer, because it runs long after popUpAt has
    // returned. popup does not wait for a choice, unlike exec.
    const auto popUpAt = [this](QWidget* carrier) {
        return [this, carrier](const QPoint& at) { PopupMenu->popup(carrier->mapToGlobal(at)); };
    };
    connect(Display, &QWidget::customContextMenuRequested, this, popUpAt(Display));
    connect(QuoteList, &QWidget::customContextMenuRequested, this, popUpAt(QuoteList));

    MainMenu1 = menuBar();
    MainMenu1->setObjectName("MainMenu1");
    // Collects every main menu item for the router below; a new item belongs in this list too.
    QList<QAction*> menuItems;
    QMenu* file = MainMenu1->addMenu("File");
    file->setObjectName("File1");
    menuItems << item(file, "Open1", "Open", QKeySequence("Ctrl+O"), &TQuoteForm::NewFileClick);
    menuItems << item(file, "Exit1", "E&xit", {}, &TQuoteForm::QuitClick);
    QMenu* edit = MainMenu1->addMenu("Edit");
    edit->setObjectName("Edit1");
    menuItems << item(edit, "Copy1", "Copy ", QKeySequence("Ctrl+C"), &TQuoteForm::CopyToClipboardClick);
    menuItems << item(edit, "SetMarqueText1", "Set Marque Text", QKeySequence("Ctrl+M"),
                      &TQuoteForm::SetMarqueeClick);
    menuItems << item(edit, "AddCurrentToFavourites1", "Add current to favourites", QKeySequence("Ctrl+A"),
                      &TQuoteForm::AddQuoteClick);
    // Search sits on the bar itself with no drop-down, so it is made by hand: the item helper
    // needs a QMenu.
    QAction* search = MainMenu1->addAction("&Search");
    search->setObjectName("Search1");
    search->setShortcut(QKeySequence("Ctrl+F"));
    wire(search, &TQuoteForm::FindQuoteClick);
    menuItems << search;
    QMenu* view = MainMenu1->addMenu("View");
    view->setObjectName("View1");
    menuItems << item(view, "Back1", "Back", QKeySequence("Ctrl+L"), &TQuoteForm::BackClick);
    menuItems << item(view, "Previous1", "Previous", QKeySequence("Ctrl+P"), &TQuoteForm::PrevQuoteClick);
    menuItems << item(view, "Next1", "Next", QKeySequence("Ctrl+N"), &TQuoteForm::NextQuoteClick);
    menuItems << item(view, "IncreaseFontSize1", "Increase Font Size", QKeySequence("Ctrl+I"),
                      &TQuoteForm::SpinFontSizeTopClick);
    menuItems << item(view, "DecreaseFontSize1", "Decrease Font Size", QKeySequence("Ctrl+D"),
                      &TQuoteForm::SpinFontSizeBottomClick);
    menuItems << item(view, "RandomQuote1", "Random Quote", QKeySequence("Ctrl+R"),
                      &TQuoteForm::NewQuoteClick);
    QMenu* help = MainMenu1->addMenu("Help");
    help->setObjectName("Help1");
    menuItems << item(help, "Help2", "Help", QKeySequence(Qt::Key_F1), &TQuoteForm::Help2Click);
    menuItems << item(help, "About1", "About", {}, &TQuoteForm::AboutClick);

    auto* router = new vq::PopupShortcuts(this, {Display, QuoteList});
    // Comes last because actions() returns the items present at this moment; one added to
    // PopupMenu later would not be routed. Ctrl+C is an example of a key found in both lists,
    // while Ctrl+X is only in the pop-up menu and Ctrl+O only in the main one.
    router->route(PopupMenu->actions(), menuItems);
}
