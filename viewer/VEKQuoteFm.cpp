#include "VEKQuoteFm.h"

#include "FailureDisplay.h"
#include "HelpWindow.h"
#include "NameSort.h"
#include "QuoteIndex.h"
#include "QuoteSR.h"
#include "QuoteText.h"
#include "SettingsFolder.h"
#include "SettingsKeys.h"
#include "WaitCursor.h"
#include "WindowInstances.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QStringListModel>
#include <QTimer>

#include <algorithm>
#include <stdexcept>
#include <sys/stat.h>

namespace {

constexpr const char* HelpDocumentName = "VEKQuote.html";

QString fromPath(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

QString chooseQuoteFile(QWidget* parent, const QString& startFolder, const QString& filter) {
    return QFileDialog::getOpenFileName(parent, QString(), startFolder, filter);
}

} // namespace

TQuoteForm::TQuoteForm(QWidget* parent) : QMainWindow(parent), OpenDialog(chooseQuoteFile) {
    buildControls();
    buildMenus();
    FormStorage1 = std::make_unique<vq::FormPlacement>(this, vq::settingsFilePath(vq::keys::StorageFile),
                                                       vq::keys::FormStorageSection);
    FormPlacement1 = std::make_unique<vq::FormPlacement>(this, vq::settingsFilePath(vq::keys::SettingsFile),
                                                         vq::keys::PositionSection);
    FormCreate();
}

TQuoteForm::~TQuoteForm() {
    // While the window is still whole, so that a record not yet written can read its placement.
    FormPlacement1.reset();
    FormStorage1.reset();
}

std::int32_t TQuoteForm::quoteStartOf(std::int64_t k) const {
    return (k >= 0 && k < static_cast<std::int64_t>(QuoteStart.size()))
               ? QuoteStart[static_cast<std::size_t>(k)]
               : 0;
}

QList<QAction*> TQuoteForm::popupActions() const {
    return PopupMenu->actions();
}

void TQuoteForm::setOpenFileDialog(OpenFileDialog dialog) {
    OpenDialog = dialog ? std::move(dialog) : OpenFileDialog(chooseQuoteFile);
}

void TQuoteForm::FormCreate() {
    vq::guarded([&] {
        QuoteLines = vq::LineBuffer();
        QuoteNames.clear();
        Settings = std::make_unique<vq::IniFile>(vq::settingsFilePath(vq::keys::SettingsFile));
        QuoteFileName = Settings->readString(vq::keys::QuoteFileSection, vq::keys::FileName,
                                             vq::keys::ViewerDefaultQuoteFile);
        InstallDir = Settings->readString(vq::keys::QuoteFileSection, vq::keys::InstallDir, "");
        TextSize =
            Settings->readInteger(vq::keys::QuoteFileSection, vq::keys::FontSize, vq::keys::DefaultFontSize);
        // A size the pane cannot take is as good as no size at all.
        if (TextSize < 1)
            TextSize = vq::keys::DefaultFontSize;
        Random.seedFromClock();
        LoadFile();
        const QString besideProgram = QDir(QCoreApplication::applicationDirPath()).filePath(HelpDocumentName);
        HelpFile = QFile::exists(besideProgram) ? besideProgram : QString(HelpDocumentName);
    });
}

void TQuoteForm::LoadFile() {
    vq::WaitCursor hourglass;
    try {
        // A pipe would block the program until someone writes to it, and a device such as
        // /dev/zero never ends: only regular files are quote files.
        struct stat info {};
        if (::stat(QuoteFileName.c_str(), &info) == 0 && !S_ISREG(info.st_mode))
            throw std::runtime_error("Cannot open file " + QuoteFileName);
        QuoteLines = vq::readLineBuffer(QuoteFileName);
        // The buffer holds the text before any NUL byte: what follows has no say in the decoding.
        FileEncoding = vq::detectEncoding(QuoteLines.text());
    } catch (const std::exception&) {
        QuoteLines = vq::LineBuffer(vq::LineList{vq::keys::PlaceholderQuote});
        FileEncoding = vq::TextEncoding::Utf8;
    }

    QuoteNames.clear();
    setWindowTitle("VEKQuote : " + fromPath(Name_From_Filename(QuoteFileName)));
    vq::QuoteIndex index = vq::buildQuoteIndex(QuoteLines);
    QuoteStart = std::move(index.QuoteStart);
    QuoteNames = std::move(index.QuoteNames);
    QuoteCount = index.QuoteCount;
    showQuoteNames();
    TotalQuotes->setText(QStringLiteral("   Total Quotes %1  ").arg(QuoteCount));
    RandomQuote();
}

void TQuoteForm::showQuoteNames() {
    // Sorted first and handed over in one go: the list redraws once, not once per name.
    auto* names = static_cast<QStringListModel*>(QuoteList->model());
    const bool anyTooLong = std::any_of(QuoteNames.begin(), QuoteNames.end(), [](const std::string& name) {
        return name.size() > vq::ListNameLimit;
    });
    if (!anyTooLong) {
        names->setStringList(vq::sortedDisplayNames(QuoteNames, FileEncoding));
    } else {
        std::vector<std::string> shortened;
        shortened.reserve(QuoteNames.size());
        for (const std::string& name : QuoteNames)
            shortened.push_back(vq::listName(name));
        names->setStringList(vq::sortedDisplayNames(shortened, FileEncoding));
    }
    QuoteList->setCurrentIndex(-1);
}

std::string TQuoteForm::Name_From_Filename(const std::string& path) const {
    return vq::nameFromFilename(path);
}

void TQuoteForm::FormClose() {
    // A path holding a line break cannot be kept in a settings line; rather than refuse the close for
    // good, the file named before stays in the settings.
    if (QuoteFileName.find_first_of(std::string("\r\n\0", 3)) == std::string::npos)
        Settings->writeString(vq::keys::QuoteFileSection, vq::keys::FileName, QuoteFileName);
    Settings->writeInteger(vq::keys::QuoteFileSection, vq::keys::FontSize, Display->font().pointSize());
}

void TQuoteForm::FormResize() {
    vq::guarded([&] { QuoteList->resize(std::max(0, frameGeometry().width() - 11), QuoteList->height()); });
}

void TQuoteForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (!shownOnce_) {
        shownOnce_ = true;
        // The storage record first, so the settings file's record has the last word.
        vq::guarded([&] { FormStorage1->restore(); });
        vq::guarded([&] { FormPlacement1->restore(); });
        QuoteList->setFocus();
    }
    FormResize();
}

void TQuoteForm::closeEvent(QCloseEvent* event) {
    vq::guarded([&] { FormPlacement1->save(false); });
    vq::guarded([&] { FormStorage1->save(false); });
    try {
        FormClose();
    } catch (const std::exception& failure) {
        // The settings are not saved: the window stays open so the user can try again.
        vq::showFailure(failure);
        event->ignore();
        return;
    }
    event->accept();
    // The main window stands for the program: closing it ends the run, whatever else is open.
    QCoreApplication::exit(0);
}

void TQuoteForm::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    FormResize();
}

bool TQuoteForm::eventFilter(QObject* watched, QEvent* event) {
    const auto type = event->type();
    if (watched == Countdown && type == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton &&
        Countdown->rect().contains(static_cast<QMouseEvent*>(event)->position().toPoint()))
        CountdownClick();
    else if (watched == QuoteList && type == QEvent::MouseButtonPress)
        CountdownClick();
    else if (watched == QuoteList->view() && type == QEvent::Show)
        CountdownClick();
    return QMainWindow::eventFilter(watched, event);
}

void TQuoteForm::NewFileClick() {
    vq::guarded([&] {
        if (SearchQuotes)
            SearchQuotes->hide();
        CancelCount();
        const QString chosen = OpenDialog(this, fromPath(InstallDir), "Text Files (*.txt)");
        if (chosen.isEmpty())
            return;
        QuoteFileName = QFile::encodeName(chosen).toStdString();
        LoadFile();
    });
}

void TQuoteForm::QuitClick() {
    vq::guarded([&] {
        if (HelpViewer)
            HelpViewer->close();
        close();
    });
}

void TQuoteForm::Help2Click() {
    vq::guarded([&] {
        const QString document = QDir::isAbsolutePath(HelpFile)
                                     ? HelpFile
                                     : vq::findHelpDocument(HelpFile, {QStringLiteral(VEKQUOTE_DATADIR)});
        if (!HelpViewer)
            HelpViewer = std::make_unique<vq::HelpWindow>();
        HelpViewer->showContents(document);
    });
}

void TQuoteForm::CancelCount() {
    Timer->stop();
    Countdown->hide();
}

void TQuoteForm::CountdownClick() {
    vq::guarded([&] { CancelCount(); });
}

void TQuoteForm::TimerTimer() {
    vq::guarded([&] {
        --CountdownValue;
        Countdown->setText(QString::number(CountdownValue));
        if (CountdownValue == 0)
            close();
    });
}
