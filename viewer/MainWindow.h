// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer's main window: a toolbar, the quote pane and the drop-down list of names over the
// quote book. Every command of the viewer starts here, from one table (MainWindowCommands.cpp)
// that its toolbar, its main menu and its context menu are built from; the commands that reach
// another window, the help or the end of the run are handed on as signals to whoever made the
// windows.

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <span>

class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;

namespace vq {

class ExitCountdown;
class WindowPlacement;
class QuoteBook;
class QuoteNumberLabel;
class SpinButton;
class ViewerSettings;

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The window shows the current quote of `book` and keeps its text size in `settings`; both
    // must outlive it.
    MainWindow(QuoteBook& book, ViewerSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The context menu of the quote pane and the name list. Another window that takes on its items
    // (QWidget::addActions) gets their keys too while its focus is inside it.
    QMenu* contextMenu() const { return contextMenu_; }

    // Stands in for the file-open dialog: gets the start folder and the filter, returns the chosen
    // path or an empty string when the user cancels. Tests replace it.
    using OpenFileDialog =
        std::function<QString(QWidget* parent, const QString& startFolder, const QString& filter)>;
    void setOpenFileDialog(OpenFileDialog dialog);
    // The same for the folder dialog of Open Folder: gets the start folder, returns the chosen
    // folder or an empty string.
    using OpenFolderDialog = std::function<QString(QWidget* parent, const QString& startFolder)>;
    void setOpenFolderDialog(OpenFolderDialog dialog);

    // Says `text` on the status line under the name list until another file or folder is read.
    void showStatus(const QString& text);

  signals:
    // The Open or Open Folder command is about to ask for a file or a folder.
    void openingFile();
    void findRequested();
    void addToFavouritesRequested();
    void popupSettingsRequested();
    void aboutRequested();
    void helpRequested();
    // The Exit command is about to close the window.
    void exiting();
    // The window has closed: the run is over, whatever else is open.
    void closed();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // The table of commands (MainWindowCommands.h).
    enum class Command;
    struct ToolbarEntry;
    struct MenuItem;
    struct CommandRow;
    static std::span<const CommandRow> commands();
    static const CommandRow& row(Command command);
    // Where a command was started from: the context menu's items cancel the exit countdown first.
    enum class Origin { Elsewhere, ContextMenu };
    void run(Command command, Origin origin);
    QAction* makeMainMenuItem(Command command);
    QAction* makeContextItem(Command command);
    QAction* makeItem(Command command, const MenuItem& item, Origin origin);

    void createToolbar();
    void createPane();
    void createNameList();
    void createMenus();
    void addToolbarButton(const CommandRow& command);
    void addMenu(const QString& title, const char* name, std::initializer_list<Command> items);

    void showLoadedFile();
    void showQuote(std::int32_t q);
    void showPassedOver();
    // The name list while a big book's names are being sorted: disabled, saying so, busy cursor.
    void showNameListBusy(bool busy);
    // The pane's look for quote q: the design font, wrapped, for a quote of the suite's layout; the
    // desktop's fixed-width font, lines as written, for a fortune quote. Both at the chosen size,
    // set here once for each quote shown.
    void fitPaneTo(std::int32_t q);
    // Tabs every eight columns for a fortune quote, as on the terminal it was written for.
    void fitTabStops();

    // What the commands do, each run from the table (run()) by its buttons, items and keys.
    void openFile();
    void openFolder();
    void openChosen(const QString& chosen, bool folderToo);
    void showRandomQuote();
    void back();
    void previousQuote();
    void nextQuote();
    void copyQuote();
    void find();
    void setScreenSaverText();
    void addToFavourites();
    void popupSettings();
    void largerText();
    void smallerText();
    void exitViewer();
    void about();
    void showHelp();
    void showChosenQuote(int row);
    void cancelCountdown();

    void setTextSize(int points);
    void fitNameList();
    // Writes what the viewer keeps between runs; false when the user chose to stay instead.
    bool saveOnClose();

    QuoteBook& book_;
    ViewerSettings& settings_;

    QWidget* toolbar_ = nullptr;
    // The toolbar control of each command that has one, whose hint some commands switch off.
    std::map<Command, QWidget*> toolbarControls_;
    QuoteNumberLabel* quoteNumber_ = nullptr;
    SpinButton* textSizeButton_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* countdownLabel_ = nullptr;
    QPlainTextEdit* pane_ = nullptr;
    // Says how many files of a folder were passed over; hidden when none was.
    QLabel* passedOver_ = nullptr;
    // Why the quotes on show are the placeholder; hidden while it has nothing to say.
    QLabel* statusLine_ = nullptr;
    qreal suiteTabStop_ = 0; // the pane's own tab stops, for the suite's quotes
    QComboBox* nameList_ = nullptr;
    QMenu* contextMenu_ = nullptr;
    ExitCountdown* countdown_ = nullptr;

    std::unique_ptr<WindowPlacement> storagePlacement_;
    std::unique_ptr<WindowPlacement> settingsPlacement_;
    OpenFileDialog openFileDialog_;
    OpenFolderDialog openFolderDialog_;
    bool shownOnce_ = false;
    bool focusListWhenReady_ = false; // the list had, or was to have, the focus while busy
};

} // namespace vq
