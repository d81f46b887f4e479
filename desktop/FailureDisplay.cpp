// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FailureDisplay.h"

#include "desktop/ApplicationTitle.h"
#include "files/FileFailure.h"
#include "text/DisplayText.h"
#include "text/FileNameText.h"

#include <QApplication>
#include <QCloseEvent>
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

// A failure's message with the file it names shown as every window shows a name (DisplayText.h).
// The full stop goes by the message's own last character, not by the mark that closes an isolated
// right-to-left name.
QString shownMessage(const std::string& message) {
    static constexpr std::string_view WordsBeforeName[] = {"Cannot open file ", "Cannot create file ",
                                                           "Unable to write to "};
    const auto shown = [&] {
        for (const std::string_view words : WordsBeforeName)
            if (message.starts_with(words))
                return QString::fromLatin1(words) +
                       displayFileName(std::string_view(message).substr(words.size()));
        return displayText(QString::fromLocal8Bit(message));
    };
    const QString asGiven = fileNameText(message);
    return withFullStop(asGiven).size() > asGiven.size() ? shown() + u'.' : shown();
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
        return file->reason().empty() ? message : message + u'\n' + displayFileName(file->reason());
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
