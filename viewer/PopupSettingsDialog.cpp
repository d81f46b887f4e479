// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/PopupSettingsDialog.h"

#include "desktop/FailureDisplay.h"
#include "quotedata/QuoteFolder.h"
#include "settings/AutostartEntry.h"
#include "settings/PopupSettings.h"
#include "settings/ProgramCommand.h"
#include "text/DisplayText.h"
#include "text/FileNameText.h"
#include "viewer/QuoteBook.h"
#include "viewer/ViewerSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStyle>
#include <QTimeEdit>
#include <QVBoxLayout>

#include <algorithm>
#include <cstdlib>

namespace vq {

namespace {

// Until the user sets quiet hours of their own: the night.
constexpr MinuteOfDay QuietFromAtFirst{22 * 60};
constexpr MinuteOfDay QuietToAtFirst{7 * 60};

QTime timeOf(MinuteOfDay time) {
    return QTime(time.minutes / 60, time.minutes % 60);
}

MinuteOfDay minuteOf(QTime time) {
    return MinuteOfDay{time.hour() * 60 + time.minute()};
}

QTimeEdit* timeField(const char* name) {
    auto* field = new QTimeEdit;
    field->setObjectName(QLatin1String(name));
    field->setDisplayFormat(QStringLiteral("HH:mm"));
    return field;
}

// A box of a number from 0 to `most`, 0 shown as `zero`. Its number is written once it is typed to
// the end (Enter, or the box losing the focus, as it does when the dialog closes): typing 120 would
// write 1 and 12 first, for a waiting popup to read in between.
QSpinBox* numberField(const char* name, int most, const QString& zero) {
    auto* field = new QSpinBox;
    field->setObjectName(QLatin1String(name));
    field->setRange(0, most);
    field->setKeyboardTracking(false);
    field->setSpecialValueText(zero);
    return field;
}

QLabel* caption(const QString& text, QWidget* buddy = nullptr) {
    auto* label = new QLabel(text);
    label->setTextFormat(Qt::PlainText);
    if (buddy)
        label->setBuddy(buddy);
    return label;
}

// The controls of one option side by side, from the left, as the sentence they make reads.
QWidget* row(std::initializer_list<QWidget*> parts) {
    auto* line = new QWidget;
    auto* layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    for (QWidget* part : parts)
        layout->addWidget(part);
    layout->addStretch(1);
    return line;
}

} // namespace

AutostartEntry viewersPopupAutostart() {
    const std::string popup =
        suiteProgramPath(fileNameBytes(QCoreApplication::applicationDirPath()), SuiteProgram::Popup);
    const char* path = std::getenv("PATH");
    // Without a popup beside the viewer, the session finds one on its PATH, if any.
    return popupAutostartEntry(popup.empty() ? std::string("VEKQuoteDS")
                                             : desktopExec(popup, path ? path : ""));
}

PopupSettingsDialog::PopupSettingsDialog(const QuoteBook& book, ViewerSettings& settings, QWidget* parent)
    : QDialog(parent), book_(book), settings_(settings) {
    setObjectName(QStringLiteral("PopupSettings"));
    //: The title of the window with the popup's options.
    setWindowTitle(tr("Popup Settings"));
    auto* column = new QVBoxLayout(this);
    // An explanation close under its option, the options further apart.
    column->setSpacing(2);

    showAtLogin_ = new QCheckBox(tr("Show a quote when I &log in"));
    showAtLogin_->setObjectName(QStringLiteral("ShowAtLogin"));
    addOption(column, showAtLogin_,
              tr("Adds the popup to the programs your desktop starts when you log in; switched off, it is "
                 "taken out of them again."));

    //: In the box of minutes between showings, for 0: one quote, then the popup ends.
    repeat_ = numberField("RepeatMinutes", MaxRepeatMinutes, tr("once"));
    //: The first part of "Show a new quote every [N] minutes".
    addOption(column,
              row({caption(tr("Show a new quote &every"), repeat_), repeat_,
                   //: The last part of "Show a new quote every [N] minutes".
                   caption(tr("minutes"))}),
              tr("The popup then waits without a window between showings, using no processor time, and "
                 "ends when this is set back to \u201Conce\u201D."));

    quiet_ = new QCheckBox(tr("&Not between"));
    quiet_->setObjectName(QStringLiteral("QuietHours"));
    quietFrom_ = timeField("QuietFrom");
    quietFrom_->setAccessibleName(tr("Quiet from"));
    quietTo_ = timeField("QuietTo");
    quietTo_->setAccessibleName(tr("Quiet until"));
    //: Between the two times of "Not between [HH:MM] and [HH:MM]".
    addOption(column, row({quiet_, quietFrom_, caption(tr("and")), quietTo_}),
              tr("No quote is shown in these hours, which may run past midnight; the next comes when "
                 "they end."));

    auto* window = new QRadioButton(tr("&Window"));
    window->setObjectName(QStringLiteral("ShowAsWindow"));
    auto* notification = new QRadioButton(tr("N&otification"));
    notification->setObjectName(QStringLiteral("ShowAsNotification"));
    auto* automatic = new QRadioButton(tr("&Automatic"));
    automatic->setObjectName(QStringLiteral("ShowAsAutomatic"));
    showAs_ = new QButtonGroup(this);
    showAs_->addButton(window, static_cast<int>(PopupShowAs::Window));
    showAs_->addButton(notification, static_cast<int>(PopupShowAs::Notification));
    showAs_->addButton(automatic, static_cast<int>(PopupShowAs::Automatic));
    addOption(column, row({caption(tr("Show as:")), window, notification, automatic}),
              tr("A window stays on top of the others for 20 seconds; a notification comes where the "
                 "desktop shows its messages. Automatic takes the notification where a window cannot "
                 "be kept on top."));

    quoteOfTheDay_ = new QCheckBox(tr("Quote of the &day"));
    quoteOfTheDay_->setObjectName(QStringLiteral("QuoteOfTheDay"));
    addOption(column, quoteOfTheDay_, tr("The same quote all day long, and a new one the next day."));

    //: In the box of the longest quote shown, for 0: no limit.
    maxLength_ = numberField("MaxLength", MaxQuoteLength, tr("any length"));
    //: The first part of "Only quotes up to [N] characters".
    addOption(column,
              row({caption(tr("Only quotes &up to"), maxLength_), maxLength_,
                   //: The last part of "Only quotes up to [N] characters".
                   caption(tr("characters"))}),
              tr("Longer quotes are never shown; when none is short enough, the shortest is."));

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    column->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    column->addWidget(line);
    //: Above the options that only a folder of quote files has.
    folderNote_ = caption(tr("When the viewer has a folder open:"));
    column->addWidget(folderNote_);

    auto* byQuote = new QRadioButton(tr("Every &quote equally likely"));
    byQuote->setObjectName(QStringLiteral("FolderDrawQuote"));
    auto* byFile = new QRadioButton(tr("Every f&ile equally likely"));
    byFile->setObjectName(QStringLiteral("FolderDrawFile"));
    folderDraw_ = new QButtonGroup(this);
    folderDraw_->addButton(byQuote, static_cast<int>(PopupFolderDraw::Quote));
    folderDraw_->addButton(byFile, static_cast<int>(PopupFolderDraw::File));
    folderControls_ = {folderNote_, byQuote, byFile};
    folderControls_ << addOption(column, byQuote,
                                 tr("A file of many quotes comes up more often than a small one."));
    folderControls_ << addOption(column, byFile, tr("Each file as often as any other, whatever its size."));

    files_ = new QListWidget;
    files_->setObjectName(QStringLiteral("FolderFiles"));
    files_->setAccessibleName(tr("Files to draw from"));
    files_->setUniformItemSizes(true);
    filesLabel_ = caption(tr("&Files to draw from:"), files_);
    column->addWidget(filesLabel_);
    column->addWidget(files_, 1);
    QLabel* filesExplained = explanation(tr("The popup leaves the files you uncheck out."));
    column->addWidget(filesExplained);
    folderControls_ << filesLabel_ << files_ << filesExplained;

    // Every change is made already: the one button closes.
    auto* close = new QPushButton(tr("&Close"));
    close->setObjectName(QStringLiteral("Close"));
    close->setDefault(true);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(close);
    column->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    column->addLayout(buttons);
    // Room for a few of the folder's names even while it has none to show.
    files_->setMinimumHeight(files_->fontMetrics().height() * 6);

    // Wide enough for its widest row and for explanations of two or three lines; as high as the
    // explanations wrapped to that width need.
    const int width = std::max(column->minimumSize().width(), fontMetrics().averageCharWidth() * 70);
    resize(width, column->totalHeightForWidth(width));

    // Only what the user does is written: the controls are set without a word while showStored()
    // fills them in.
    connect(showAtLogin_, &QCheckBox::clicked, this,
            [this](bool on) { guarded([&] { switchShowAtLogin(on); }); });
    connect(repeat_, &QSpinBox::valueChanged, this,
            [this](int minutes) { apply([&](PopupSettings& s) { s.repeatMinutes = minutes; }); });
    const auto applyQuiet = [this] {
        quietFrom_->setEnabled(quiet_->isChecked());
        quietTo_->setEnabled(quiet_->isChecked());
        apply([&](PopupSettings& s) {
            s.quietFrom = quiet_->isChecked() ? std::optional(minuteOf(quietFrom_->time())) : std::nullopt;
            s.quietTo = quiet_->isChecked() ? std::optional(minuteOf(quietTo_->time())) : std::nullopt;
        });
    };
    connect(quiet_, &QCheckBox::clicked, this, applyQuiet);
    connect(quietFrom_, &QTimeEdit::timeChanged, this, applyQuiet);
    connect(quietTo_, &QTimeEdit::timeChanged, this, applyQuiet);
    connect(showAs_, &QButtonGroup::idClicked, this,
            [this](int id) { apply([&](PopupSettings& s) { s.showAs = static_cast<PopupShowAs>(id); }); });
    connect(quoteOfTheDay_, &QCheckBox::clicked, this,
            [this](bool on) { apply([&](PopupSettings& s) { s.quoteOfTheDay = on; }); });
    connect(maxLength_, &QSpinBox::valueChanged, this,
            [this](int length) { apply([&](PopupSettings& s) { s.maxLength = length; }); });
    connect(folderDraw_, &QButtonGroup::idClicked, this, [this](int id) {
        apply([&](PopupSettings& s) { s.folderDraw = static_cast<PopupFolderDraw>(id); });
    });
    connect(files_, &QListWidget::itemChanged, this,
            [this] { apply([&](PopupSettings& s) { s.leaveOut = leftOut(); }); });
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    // A folder opened while the dialog is open is the one its list is for.
    connect(&book_, &QuoteBook::fileLoaded, this, [this] {
        if (isVisible())
            guarded([&] { showFolder(readPopupSettings(settings_.file()).leaveOut); });
    });
}

PopupSettingsDialog::~PopupSettingsDialog() = default;

QLabel* PopupSettingsDialog::explanation(const QString& text) {
    QLabel* label = caption(text);
    label->setWordWrap(true);
    label->setObjectName(QStringLiteral("Explanation"));
    QFont smaller = label->font();
    smaller.setPointSizeF(std::max(8.0, smaller.pointSizeF() * 0.9));
    label->setFont(smaller);
    // Under the text of the option it explains, past its check mark.
    label->setContentsMargins(style()->pixelMetric(QStyle::PM_IndicatorWidth) +
                                  style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing),
                              0, 0, 0);
    return label;
}

QLabel* PopupSettingsDialog::addOption(QVBoxLayout* column, QWidget* option, const QString& text) {
    QLabel* about = explanation(text);
    if (column->count() > 0)
        column->addSpacing(style()->pixelMetric(QStyle::PM_LayoutVerticalSpacing));
    column->addWidget(option);
    column->addWidget(about);
    // A screen reader says it with each control of the option, as the eye reads it under them.
    QList<QWidget*> controls = option->findChildren<QWidget*>();
    controls.prepend(option);
    for (QWidget* control : controls)
        if (control->focusPolicy() != Qt::NoFocus)
            control->setAccessibleDescription(text);
    return about;
}

void PopupSettingsDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // A window's least height knows nothing of text wrapped to its width: narrowed, it would cut the
    // explanations' last lines.
    setMinimumHeight(layout()->totalHeightForWidth(width()));
}

void PopupSettingsDialog::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    guarded([&] { showStored(Mirror::Write); });
}

void PopupSettingsDialog::showStored(Mirror mirror) {
    PopupSettings s = readPopupSettings(settings_.file());
    // The entry on disk is what the desktop will do; the settings' key only mirrors it.
    bool atLogin = false;
    try {
        atLogin = viewersPopupAutostart().isOn();
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
    {
        const QSignalBlocker b1(repeat_), b2(quietFrom_), b3(quietTo_), b4(maxLength_);
        showAtLogin_->setChecked(atLogin);
        repeat_->setValue(s.repeatMinutes);
        quiet_->setChecked(s.quietFrom && s.quietTo);
        quietFrom_->setTime(timeOf(s.quietFrom.value_or(QuietFromAtFirst)));
        quietTo_->setTime(timeOf(s.quietTo.value_or(QuietToAtFirst)));
        quietFrom_->setEnabled(quiet_->isChecked());
        quietTo_->setEnabled(quiet_->isChecked());
        showAs_->button(static_cast<int>(s.showAs))->setChecked(true);
        quoteOfTheDay_->setChecked(s.quoteOfTheDay);
        maxLength_->setValue(s.maxLength);
        folderDraw_->button(static_cast<int>(s.folderDraw))->setChecked(true);
    }
    showFolder(s.leaveOut);
    if (mirror == Mirror::Write && atLogin != s.showAtLogin) {
        s.showAtLogin = atLogin;
        writePopupSettings(settings_.file(), s);
    }
}

void PopupSettingsDialog::showFolder(const std::vector<std::string>& leaveOut) {
    const bool folder = book_.isFolder();
    std::vector<std::string> names;
    if (folder) {
        try {
            names = listQuoteFolder(book_.path()).names;
        } catch (const std::exception&) {
            // The viewer has said why it cannot read the folder; the list stays empty.
        }
    }
    otherLeftOut_.clear();
    for (const std::string& name : leaveOut)
        if (std::find(names.begin(), names.end(), name) == names.end())
            otherLeftOut_.push_back(name);

    const QSignalBlocker blocker(files_);
    files_->clear();
    for (const std::string& name : names) {
        auto* item = new QListWidgetItem(displayFileName(name), files_);
        item->setData(Qt::UserRole, QByteArray::fromStdString(name));
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        const bool out = std::find(leaveOut.begin(), leaveOut.end(), name) != leaveOut.end();
        item->setCheckState(out ? Qt::Unchecked : Qt::Checked);
    }
    for (QWidget* control : folderControls_)
        control->setEnabled(folder);
}

std::vector<std::string> PopupSettingsDialog::leftOut() const {
    std::vector<std::string> names = otherLeftOut_;
    for (int i = 0; i < files_->count(); ++i)
        if (files_->item(i)->checkState() != Qt::Checked)
            names.push_back(files_->item(i)->data(Qt::UserRole).toByteArray().toStdString());
    return names;
}

void PopupSettingsDialog::apply(const std::function<void(PopupSettings&)>& change) {
    guarded([&] {
        PopupSettings s = readPopupSettings(settings_.file());
        change(s);
        try {
            writePopupSettings(settings_.file(), s);
        } catch (const std::exception& failure) {
            showFailure(failure);
            showStored(Mirror::Leave);
        }
    });
}

void PopupSettingsDialog::switchShowAtLogin(bool on) {
    try {
        viewersPopupAutostart().setOn(on);
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
    // As the entry now is, whether the switch went through or not.
    bool atLogin = false;
    try {
        atLogin = viewersPopupAutostart().isOn();
    } catch (const std::exception&) {
    }
    showAtLogin_->setChecked(atLogin);
    apply([&](PopupSettings& s) { s.showAtLogin = atLogin; });
}

} // namespace vq
