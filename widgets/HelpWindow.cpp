// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/HelpWindow.h"

#include "desktop/ApplicationTitle.h"

#include <QFileInfo>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace vq {

// Shows one local document in a browser pane, or a short note in its place. The same window serves
// repeated calls: showContents sets the title and the content anew, then brings the window to the
// front.
HelpWindow::HelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
    setObjectName("HelpWindow");
    browser_->setObjectName("HelpBrowser");
    browser_->setOpenExternalLinks(true);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
    resize(640, 520);
}

void HelpWindow::showContents(const QString& documentPath) {
    //: The help window's title; %1 is the program's title, such as "VEK Quote".
    setWindowTitle(tr("%1 Help").arg(applicationTitle()));
    // isFile is false for a folder as well as for a missing path.
    if (!documentPath.isEmpty() && QFileInfo(documentPath).isFile()) {
        const QUrl url = QUrl::fromLocalFile(QFileInfo(documentPath).absoluteFilePath());
        // Setting the source that is already current would not read the file again.
        if (browser_->source() == url)
            browser_->reload();
        else
            browser_->setSource(url);
    } else {
        browser_->setSource(QUrl());
        browser_->setPlainText(tr("The help document was not found."));
    }
    browser_->verticalScrollBar()->setValue(0);
    show();
    // A window that is already open may lie behind others, and show alone leaves it there.
    raise();
    activateWindow();
}

} // namespace vq
