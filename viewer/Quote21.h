#pragma once
// The About box: product name, version, file date and copyright, with the maker's web and mail
// addresses as links. Made once at start-up and shown, not modally, by the About command.

#include "VersionInfo.h"

#include <QDate>
#include <QDialog>
#include <QStringList>

class QFrame;
class QLabel;
class QPlainTextEdit;

// The five lines of ProgramInfo: version, file date in the user's short date format, a line of one
// space, copyright and comments.
QStringList aboutProgramInfoLines(const vq::VersionInfo& info, const QDate& fileDate);

class TAboutBox : public QDialog {
    Q_OBJECT
  public:
    explicit TAboutBox(QWidget* parent = nullptr);

    QFrame* Panel1;
    QLabel* ProgramTitle;
    QLabel* WebSiteLink;
    QLabel* EmailLink;
    QLabel* StaticText1;
    QLabel* VersionLabel;
    QPlainTextEdit* ProgramInfo;

    // Fills the texts from the program's version information; runs once, at creation.
    void FormCreate();
    // A click or double click on the background: hides the box.
    void OKButtonClick();
    void WebSiteLinkClick();
    void EmailLinkClick();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
