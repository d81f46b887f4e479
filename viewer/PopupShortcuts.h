// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lets the keys of a pop-up menu's items win over the main menu's, in the window that has both.
//
// Pop-up items carry their shortcuts with Qt::WidgetWithChildrenShortcut, so any window that adds
// them to itself (QWidget::addActions) gets their keys while its focus is inside it. The window
// that owns the pop-up menu also has a main menu holding the same keys, and two live bindings of
// one key make Qt call the key ambiguous and run neither. So in that window the pop-up items are
// bound to no widget, and this router hands every press of a shared key to exactly one item: to
// the pop-up item when the focus is in a control that carries the pop-up menu, else to the main
// menu's item. A pop-up key that the main menu lacks gets a window-wide binding of its own.

#include <QList>
#include <QObject>
#include <QPointer>
#include <QWidget>

#include <map>

class QAction;

namespace vq {

class PopupShortcuts : public QObject {
  public:
    PopupShortcuts(QWidget* window, const QList<QWidget*>& carriers);

    void route(const QList<QAction*>& popupItems, const QList<QAction*>& menuItems);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool focusInCarrier() const;

    QWidget* window_;
    QList<QPointer<QWidget>> carriers_;
    std::map<QObject*, QAction*> popupItemFor_; // main-menu item -> pop-up item of the same key
};

} // namespace vq
