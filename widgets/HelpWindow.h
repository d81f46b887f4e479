// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help window: an HTML document of ours in a browser pane, in a top-level window of its own.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace vq {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget* parent = nullptr);

    // Shows the window with the document at its top. An empty or missing path shows a short note
    // that the help document was not found instead.
    void showContents(const QString& documentPath);

    QTextBrowser* browser() const { return browser_; }

  private:
    QTextBrowser* browser_;
};

} // namespace vq
