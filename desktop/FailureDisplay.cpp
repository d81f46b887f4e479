// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/FailureDisplay.h"

#include "desktop/ApplicationTitle.h"
#include "files/FileFailure.h"
#include "files/FileLocation.h"
#include "quotedata/CaseFold.h"
#include "text/DisplayText.h"
#include "text/FileNameText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include <optional>
#include <span>
#include <string_view>

namespace vq {

namespace {
// Turns failures into message boxes, or hands them to one replaceable function that the whole
// process shares. The text is made first, by failureText or withFullStop, and showFailureText then
// picks the function or the box. askAfterFailure makes the same pick, but takes its text as given
// and reports the button pressed. guarded feeds a handler's exceptions into this path.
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
        // reject() ends the box with no button recorded, so clickedButton() stays null for
        // askAfterFailure.
        if (event->matches(QKeySequence::Cancel)) {
            reject();
            return;
        }
        QMessageBox::keyPressEvent(event);
    }
    // Goes past QMessageBox::closeEvent, which ignores the close when no button stands for Esc.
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

// The failures' messages and reasons that name something (a file, a link, ICU's error), as the
// code writes them: the marked text with its %1 filled in (TranslatableText.h), or the words before
// it and the name ("Cannot open file " + path). The words around %1 find the name again.
constexpr const char* NamingMessages[] = {QT_TRANSLATE_NOOP("vq::FileFailure", "Cannot open file %1"),
                                          QT_TRANSLATE_NOOP("vq::FileFailure", "Cannot create file %1"),
                                          QT_TRANSLATE_NOOP("vq::FileFailure", "Unable to write to %1"),
                                          CaseFoldFailure};
constexpr const char* NamingReasons[] = {LinkOfAnotherUser, LinkNeverWrittenThrough, BelongsToAnotherUser};

// When no file was chosen there is no name to say after "Cannot open file ".
//: Said when no file was chosen, so no name follows; the English keeps the space where a name
//: would stand, a translation need not.
constexpr const char* CannotOpenUnnamedFile = QT_TRANSLATE_NOOP("vq::FileFailure", "Cannot open file ");

QString translated(const char* text) {
    return QCoreApplication::translate("vq::FileFailure", text);
}

// The name in `text` where `format` has its %1, if `text` is `format` filled in.
std::optional<std::string_view> nameIn(std::string_view text, std::string_view format) {
    const auto at = format.find("%1");
    const std::string_view before = format.substr(0, at), after = format.substr(at + 2);
    if (text.size() < before.size() + after.size() || !text.starts_with(before) || !text.ends_with(after))
        return std::nullopt;
    return text.substr(before.size(), text.size() - before.size() - after.size());
}

// One of the suite's own texts in the user's language, a name in it shown as every window shows a
// name (DisplayText.h); nothing for a text that is none of them (the system's words, which come in
// the user's language already).
std::optional<QString> ownText(const std::string& text, std::span<const char* const> namingTexts) {
    for (const char* format : namingTexts)
        if (const auto name = nameIn(text, format)) {
            if (name->empty() && std::string_view(format) == NamingMessages[0])
                return translated(CannotOpenUnnamedFile);
            return translated(format).arg(displayFileName(*name));
        }
    const QString translation = translated(text.c_str());
    if (translation == QString::fromStdString(text))
        return std::nullopt;
    return translation;
}

// A failure's message; the full stop goes by the message's own last character, not by the mark
// that closes an isolated right-to-left name.
QString shownMessage(const std::string& message) {
    const QString shown =
        ownText(message, NamingMessages).value_or(displayText(QString::fromLocal8Bit(message)));
    const QString asGiven = fileNameText(message);
    return withFullStop(asGiven).size() > asGiven.size() ? shown + u'.' : shown;
}

QString shownReason(const std::string& reason) {
    return ownText(reason, NamingReasons).value_or(displayFileName(reason));
}
} // namespace

QString withFullStop(const QString& message) {
    // A message that already ends in "." is left alone, as "." does not sort after itself.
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
