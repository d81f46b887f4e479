#pragma once
// The viewer's main window: it owns the quote index and everything the other windows of the
// program read and set through the one instance `QuoteForm`.

#include "FormPlacement.h"
#include "IniFile.h"
#include "LineBuffer.h"
#include "QuoteHistory.h"
#include "QuoteRandom.h"
#include "TextCodec.h"

#include <QList>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QTimer;

namespace vq {
class HelpWindow;
class PopupShortcuts;
class SpeedButton;
class SpinButton;
} // namespace vq

class TQuoteForm : public QMainWindow {
    Q_OBJECT
  public:
    explicit TQuoteForm(QWidget* parent = nullptr);
    ~TQuoteForm() override;

    // --- State shared with the other windows -------------------------------------------------
    vq::LineBuffer QuoteLines;            // the quote file's lines
    std::vector<std::string> QuoteNames;  // name of quote q at position q
    std::vector<std::int32_t> QuoteStart; // first line of each quote, closed by the line count
    std::int32_t QuoteCount = 0;
    std::int32_t QuoteNo = 0;  // the quote on show
    std::string QuoteFileName; // as given, bytes of the path
    std::string InstallDir;
    vq::TextEncoding FileEncoding = vq::TextEncoding::Utf8; // of the file on show
    std::unique_ptr<vq::IniFile> Settings;

    std::int32_t TextSize = 0;       // points of the quote pane, applied at every show
    std::int32_t CountdownValue = 0; // seconds left of the exit countdown
    vq::QuoteHistory History;
    vq::QuoteRandom Random;
    QString HelpFile; // the help document; a bare name until one is found beside the program

    // QuoteStart[k], or 0 for any k outside the table.
    std::int32_t quoteStartOf(std::int64_t k) const;

    // --- Controls ----------------------------------------------------------------------------
    QMenuBar* MainMenu1 = nullptr;
    QWidget* Panel1 = nullptr;
    QWidget* Panel2 = nullptr;
    vq::SpeedButton* NewFile = nullptr;
    vq::SpeedButton* NewQuote = nullptr;
    vq::SpeedButton* Back = nullptr;
    vq::SpeedButton* PrevQuote = nullptr;
    QLabel* CurrentQuote = nullptr;
    vq::SpeedButton* NextQuote = nullptr;
    vq::SpeedButton* CopyToClipboard = nullptr;
    vq::SpeedButton* FindQuote = nullptr;
    vq::SpeedButton* SetMarquee = nullptr;
    vq::SpeedButton* AddQuote = nullptr;
    vq::SpinButton* SpinFontSize = nullptr;
    vq::SpeedButton* QuitButton = nullptr;
    vq::SpeedButton* About = nullptr;
    QLabel* TotalQuotes = nullptr;
    QLabel* Countdown = nullptr;
    QComboBox* QuoteList = nullptr;
    QPlainTextEdit* Display = nullptr;
    QMenu* PopupMenu = nullptr;
    QTimer* Timer = nullptr;

    // The pop-up menu's items. They carry their shortcuts with Qt::WidgetWithChildrenShortcut:
    // another window that adds them to itself (addActions) gets the same keys while its focus is
    // inside it, and each item cancels the exit countdown before its command. In this window the
    // keys are routed by vq::PopupShortcuts so that a key shared with the main menu runs once.
    QList<QAction*> popupActions() const;

    // Stands in for the file-open dialog: gets the start folder and the filter, returns the chosen
    // path or an empty string when the user cancels. Tests replace it.
    using OpenFileDialog =
        std::function<QString(QWidget* parent, const QString& startFolder, const QString& filter)>;
    void setOpenFileDialog(OpenFileDialog dialog);

    vq::HelpWindow* helpWindow() const { return HelpViewer.get(); }

    // --- Operations --------------------------------------------------------------------------
    void LoadFile();
    std::string Name_From_Filename(const std::string& path) const;
    void RandomQuote();
    void NewQuoteProc();
    void CancelCount();

    // --- Handlers ----------------------------------------------------------------------------
    void FormCreate();
    void FormClose(); // writes the quote file's name and the text size; throws when refused
    void FormResize();
    void NewFileClick();
    void NewQuoteClick();
    void BackClick();
    void PrevQuoteClick();
    void NextQuoteClick();
    void CopyToClipboardClick();
    void FindQuoteClick();
    void SetMarqueeClick();
    void AddQuoteClick();
    void SpinFontSizeTopClick();
    void SpinFontSizeBottomClick();
    void QuitClick();
    void AboutClick();
    void Help2Click();
    void QuoteListChange();
    void CountdownClick();
    void TimerTimer();

  protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    void showQuoteNames();

    std::unique_ptr<vq::FormPlacement> FormStorage1;
    std::unique_ptr<vq::FormPlacement> FormPlacement1;
    std::unique_ptr<vq::HelpWindow> HelpViewer; // a window of its own, made on first use
    OpenFileDialog OpenDialog;
    bool shownOnce_ = false;
};

extern TQuoteForm* QuoteForm;
