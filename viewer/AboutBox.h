// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The About box: product name, version, file date and copyright, with the maker's web and mail
// addresses as links. Made when first asked for and shown, not modally, by the About command.

#include "desktop/VersionInfo.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

class QLabel;
class QPlainTextEdit;

namespace vq {

class BevelPanel;

// The five lines of the information pane: version, file date in the user's short date format, a
// line of one space, copyright and comments.
QStringList aboutProgramInfoLines(const VersionInfo& info, const QDate& fileDate);

class AboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit AboutBox(QWidget* parent = nullptr);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void showVersionInformation();
    void fitTitleColour();

    // Null until made: the panel's event filter sees its children being added, before the links.
    BevelPanel* panel_ = nullptr;
    QLabel* title_ = nullptr;
    QLabel* webLink_ = nullptr;
    QLabel* mailLink_ = nullptr;
    QLabel* version_ = nullptr;
    QPlainTextEdit* information_ = nullptr;
};

} // namespace vq
