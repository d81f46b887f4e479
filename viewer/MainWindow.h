// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer's main window: a toolbar, the quote pane and the drop-down list of names over the
// quote book. Every command of the viewer starts here; the ones that open another window are
// handed on as requests to whoever made the windows.

#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

class ExitCountdown;
class QComboBox;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QuoteBook;
class ViewerSettings;

namespace vq {
class FormPlacement;
class HelpWindow;
class SpeedButton;
class SpinButton;
} // namespace vq

class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    // The window shows what `book` has on show and keeps its text size in `settings`; both must
    // outlive it.
    MainWindow(QuoteBook& book, ViewerSettings& settings, QWidget* parent = nullptr);
    ~MainWindow() override;

    // The pop-up menu of the quote pane and the name list. Another window that takes on its items
    // (QWidget::addActions) gets their keys too while its focus is inside it.
    QMenu* popupMenu() const { return popupMenu_; }

    // Stands in for the file-open dialog: gets the start folder and the filter, returns the chosen
    // path or an empty string when the user cancels. Tests replace it.
    using OpenFileDialog =
        std::function<QString(QWidget* parent, const QString& startFolder, const QString& filter)>;
    void setOpenFileDialog(OpenFileDialog dialog);

    // The help document Help shows: by default the one beside the program, else the installed one.
    void setHelpDocument(const QString& path);
    // The help window, once Help has made it.
    vq::HelpWindow* helpWindow() const { return helpWindow_.get(); }

  signals:
    // The Open command is about to ask for a file.
    void openingFile();
    void findRequested();
    void addToFavouritesRequested();
    void aboutRequested();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void createToolbar();
    void createPane();
    void createNameList();
    void createMenus();

    void showLoadedFile();
    void showQuote(std::int32_t q);

    // The commands, each run through vq::guarded by its buttons, items and keys.
    void openFile();
    void showRandomQuote();
    void back();
    void previousQuote();
    void nextQuote();
    void copyQuote();
    void find();
    void setScreenSaverText();
    void addToFavourites();
    void largerText();
    void smallerText();
    void quit();
    void about();
    void showHelp();
    void chooseFromList();
    void cancelCountdown();

    void setTextSize(int points);
    void fitNameList();
    // Writes what the viewer keeps between runs; false when the user chose to stay instead.
    bool saveOnClose();

    QuoteBook& book_;
    ViewerSettings& settings_;

    QWidget* toolbar_ = nullptr;
    vq::SpeedButton* openButton_ = nullptr;
    vq::SpeedButton* randomButton_ = nullptr;
    vq::SpeedButton* backButton_ = nullptr;
    vq::SpeedButton* previousButton_ = nullptr;
    QLabel* quoteNumber_ = nullptr;
    vq::SpeedButton* nextButton_ = nullptr;
    vq::SpinButton* textSizeButton_ = nullptr;
    QLabel* total_ = nullptr;
    QLabel* countdownLabel_ = nullptr;
    QPlainTextEdit* pane_ = nullptr;
    QComboBox* nameList_ = nullptr;
    QMenu* popupMenu_ = nullptr;
    ExitCountdown* countdown_ = nullptr;

    std::unique_ptr<vq::FormPlacement> storagePlacement_;
    std::unique_ptr<vq::FormPlacement> settingsPlacement_;
    std::unique_ptr<vq::HelpWindow> helpWindow_; // a window of its own, made on first use
    OpenFileDialog openFileDialog_;
    QString helpDocument_;
    bool shownOnce_ = false;
};
