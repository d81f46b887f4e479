// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FailureDisplay.h"

#include "desktop/ApplicationTitle.h"
#include "files/FileFailure.h"
#include "files/FileLocation.h"
#include "text/DisplayText.h"
#include "text/FileNameText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <string_view>

namespace vq {

namespace {
FailureSink& sink() {
    static FailureSink s;
    return s;
}

// A message box that Esc and its close button leave without a choice. A plain QMessageBox whose
// buttons take no Cancel role ignores both, and a user who wants neither choice would be stuck.
class ChoiceBox : public QMessageBox {
  public:
    using QMessageBox::QMessageBox;

  protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    void closeEvent(QCloseEvent* event) override { QDialog::closeEvent(event); }
};

int askWith(QMessageBox::Icon icon, const QString& text, const QStringList& buttons, int defaultButton) {
    if (sink())
        return sink()(applicationTitle(), text, buttons);
    ChoiceBox box(icon, applicationTitle(), text, QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText); // names and paths are never markup
    QList<QPushButton*> pushButtons;
    for (const QString& caption : buttons)
        pushButtons << box.addButton(caption, QMessageBox::ActionRole);
    if (defaultButton >= 0 && defaultButton < pushButtons.size())
        box.setDefaultButton(pushButtons.at(defaultButton));
    box.exec();
    return static_cast<int>(pushButtons.indexOf(static_cast<QPushButton*>(box.clickedButton())));
}

void showFailureText(const QString& text) {
    if (sink()) {
        sink()(applicationTitle(), text, {});
        return;
    }
    QMessageBox box(QMessageBox::Critical, applicationTitle(), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The failures' messages, each with the file it names (as the code writes them: "Cannot open
// file " + path), in the user's language.
struct NamedMessage {
    std::string_view wordsBeforeName;
    const char* format;
};
constexpr NamedMessage Messages[] = {
    {"Cannot open file ", QT_TRANSLATE_NOOP("vq::FileFailure", "Cannot open file %1")},
    {"Cannot create file ", QT_TRANSLATE_NOOP("vq::FileFailure", "Cannot create file %1")},
    {"Unable to write to ", QT_TRANSLATE_NOOP("vq::FileFailure", "Unable to write to %1")}};

QString translated(const char* text) {
    return QCoreApplication::translate("vq::FileFailure", text);
}

// A failure's message with the file it names shown as every window shows a name (DisplayText.h).
// The full stop goes by the message's own last character, not by the mark that closes an isolated
// right-to-left name.
QString shownMessage(const std::string& message) {
    const auto shown = [&] {
        for (const NamedMessage& known : Messages)
            if (message.starts_with(known.wordsBeforeName))
                return translated(known.format)
                    .arg(displayFileName(std::string_view(message).substr(known.wordsBeforeName.size())));
        return displayText(QString::fromLocal8Bit(message));
    };
    const QString asGiven = fileNameText(message);
    return withFullStop(asGiven).size() > asGiven.size() ? shown() + u'.' : shown();
}

// A reason in the user's language: the suite's own reasons are marked for the translators where
// they are written (TranslatableText.h); the system's come in the user's language already.
QString shownReason(const std::string& reason) {
    const std::string_view linkWords = std::string_view(LinkOfAnotherUser).substr(2); // after "%1"
    if (reason.ends_with(linkWords) && reason.size() > linkWords.size())
        return translated(LinkOfAnotherUser)
            .arg(displayFileName(std::string_view(reason).substr(0, reason.size() - linkWords.size())));
    const QString text = translated(reason.c_str());
    return text == QString::fromStdString(reason) ? displayFileName(reason) : text;
}
} // namespace

QString withFullStop(const QString& message) {
    if (!message.isEmpty() && message.back() > QChar(u'.'))
        return message + u'.';
    return message;
}

QString failureText(const std::exception& failure) {
    if (const auto* file = dynamic_cast<const FileFailure*>(&failure)) {
        const QString message = shownMessage(file->message());
        // A reason may name a path too ("… is a link owned by another user"): shown by the same rule.
        return file->reason().empty() ? message : message + u'\n' + shownReason(file->reason());
    }
    return shownMessage(failure.what());
}

void showFailure(const QString& message) {
    showFailureText(withFullStop(message));
}

void showFailure(const std::exception& failure) {
    showFailureText(failureText(failure));
}

int askAfterFailure(const QString& text, const QStringList& buttons) {
    return askWith(QMessageBox::Critical, text, buttons, 0);
}

int askBeforeStep(const QString& text, const QStringList& buttons, int defaultButton) {
    return askWith(QMessageBox::Warning, text, buttons, defaultButton);
}

void guarded(const std::function<void()>& handler) {
    try {
        handler();
    } catch (const std::exception& failure) {
        showFailure(failure);
    }
}

void setFailureSink(FailureSink s) {
    sink() = std::move(s);
}

} // namespace vq
