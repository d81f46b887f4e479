// SPDX-License-Identifier: GPL-3.0-or-later
// What the viewer's start is weighed against: a bare Qt main window with the viewer's kinds of
// widget (a menu bar, a toolbar of picture buttons, a drop-down list, a text pane and a status bar)
// and one line of text, written as any Qt program would write it, and timed to the same marks as
// the viewer (ExitAtFirstPaint.h). Used by startup-ratio.sh.

#include "bench/support/ExitAtFirstPaint.h"

#include <QApplication>
#include <QComboBox>
#include <QIcon>
#include <QMainWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QVBoxLayout>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(477, 260);

    for (const char* menu : {"&File", "&Edit", "&View", "&Help"})
        window.menuBar()->addMenu(QString::fromLatin1(menu))->addAction(QStringLiteral("Item"));
    QToolBar* toolbar = window.addToolBar(QStringLiteral("Toolbar"));
    toolbar->setIconSize(QSize(16, 16));
    for (const char* picture : {"folder-open", "dice", "arrow-left", "triangle-left", "triangle-right",
                                "pages", "binoculars", "monitor", "plus", "help-page", "door"})
        toolbar->addAction(QIcon(QStringLiteral(":/bare/%1.svg").arg(QLatin1String(picture))),
                           QString::fromLatin1(picture));

    auto* central = new QWidget;
    auto* column = new QVBoxLayout(central);
    auto* pane = new QPlainTextEdit(QStringLiteral("The only quote there is."));
    pane->setReadOnly(true);
    auto* list = new QComboBox;
    list->addItem(QStringLiteral("The only quote there is."));
    column->addWidget(pane, 1);
    column->addWidget(list);
    window.setCentralWidget(central);
    window.statusBar()->showMessage(QStringLiteral("Total Quotes 1"));

    window.show();
    new vqbench::ExitAtFirstPaint(pane->viewport());
    return QApplication::exec();
}
