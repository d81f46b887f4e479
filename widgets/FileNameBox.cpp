// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FileNameBox.h"

#include "widgets/PaletteIcon.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QIcon>
#include <QLineEdit>
#include <QResizeEvent>
#include <QToolButton>

namespace vq {

namespace {
bool isBlankOrControl(QChar c) {
    return c.unicode() <= u' ';
}
} // namespace

QString firstCommandLineItem(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && isBlankOrControl(text[i]))
        ++i;
    QString item;
    bool quoted = false;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && isBlankOrControl(c))
            break;
        else
            item += c;
    }
    return item;
}

QString fileNameFromBoxText(const QString& text) {
    if (!text.isEmpty() && QFileInfo(text).isFile())
        return text;
    return firstCommandLineItem(text);
}

QString boxTextForChosenFile(const QString& path) {
    return path.contains(u' ') ? u'"' + path + u'"' : path;
}

FileNameBox::FileNameBox(QWidget* parent)
    : QWidget(parent), edit_(new QLineEdit(this)), button_(new QToolButton(edit_)) {
    // Our own picture, in the palette's colours.
    button_->setIcon(paletteIcon(QStringLiteral(":/vekquote/icons/folder-open.svg")));
    button_->setIconSize(QSize(16, 16));
    button_->setCursor(Qt::ArrowCursor);
    button_->setAutoRaise(true);
    // The box is one stop in the tab order, as a single edit box would be.
    button_->setFocusPolicy(Qt::NoFocus);
    setFocusProxy(edit_);
    setFocusPolicy(Qt::StrongFocus);
    connect(button_, &QToolButton::clicked, this, &FileNameBox::browse);
}

QString FileNameBox::text() const {
    return edit_->text();
}
void FileNameBox::setText(const QString& text) {
    edit_->setText(text);
}
void FileNameBox::clear() {
    edit_->clear();
}
QString FileNameBox::fileName() const {
    return fileNameFromBoxText(edit_->text());
}

void FileNameBox::setFilter(const QString& shownText, const QString& patterns) {
    filterText_ = shownText;
    filterPatterns_ = patterns;
}

void FileNameBox::setDialogTitle(const QString& title) {
    dialogTitle_ = title;
    button_->setAccessibleName(title);
}

std::unique_ptr<QFileDialog> FileNameBox::createDialog() {
    auto dialog = std::make_unique<QFileDialog>(window(), dialogTitle_);
    // Qt's own dialog, so the filter reads as set here on every desktop: with details hidden it
    // shows the text before the last parentheses and lists the patterns inside them.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setOption(QFileDialog::HideNameFilterDetails);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    if (!filterText_.isEmpty())
        dialog->setNameFilter(filterText_ + QStringLiteral(" (") + filterPatterns_ + u')');
    const QFileInfo current(fileName());
    if (current.isFile()) {
        dialog->setDirectory(current.absolutePath());
        dialog->selectFile(current.fileName());
    }
    return dialog;
}

void FileNameBox::browse() {
    const auto dialog = createDialog();
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return;
    setText(boxTextForChosenFile(dialog->selectedFiles().constFirst()));
    edit_->setFocus();
}

void FileNameBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    edit_->setGeometry(rect());
    // The button sits inside the box at its right end; the text stops short of it.
    const int side = qMax(0, height() - 4);
    button_->setGeometry(edit_->width() - side - 2, 2, side, side);
    edit_->setTextMargins(0, 0, side + 2, 0);
}

} // namespace vq
