// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupShortcuts.h"

#include <QAction>
#include <QApplication>
#include <QEvent>

namespace vq {

// Makes the keys of a popup menu's items work while the popup is closed. A key held by the popup
// alone gets a relay action on the window; a key that a menu item holds too stays with that item,
// and the event filter hands it to the popup item while the focus is inside a carrier.
PopupShortcuts::PopupShortcuts(QWidget* window, const QList<QWidget*>& carriers)
    : QObject(window), window_(window) {
    for (QWidget* carrier : carriers)
        carriers_.push_back(carrier);
}

void PopupShortcuts::route(const QList<QAction*>& popupItems, const QList<QAction*>& menuItems) {
    for (QAction* popupItem : popupItems) {
        if (popupItem->shortcut().isEmpty())
            continue;
        QAction* shared = nullptr;
        for (QAction* menuItem : menuItems)
            if (menuItem->shortcut() == popupItem->shortcut())
                shared = menuItem;
        // A relay here would give the window two actions on one key, which Qt reports as ambiguous
        // and triggers neither.
        if (shared) {
            popupItemFor_[shared] = popupItem;
            shared->installEventFilter(this);
            continue;
        }
        auto* relay = new QAction(window_);
        relay->setObjectName(popupItem->objectName() + "Key");
        relay->setShortcut(popupItem->shortcut());
        relay->setShortcutContext(Qt::WindowShortcut);
        // With the popup item as context, the connection ends when that item is destroyed, so the
        // captured pointer is not used afterwards.
        connect(relay, &QAction::triggered, popupItem, [popupItem] { popupItem->trigger(); });
        window_->addAction(relay);
    }
}

bool PopupShortcuts::focusInCarrier() const {
    const QWidget* focus = QApplication::focusWidget();
    for (const auto& carrier : carriers_)
        if (carrier && focus && (focus == carrier || carrier->isAncestorOf(focus)))
            return true;
    return false;
}

bool PopupShortcuts::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Shortcut && focusInCarrier()) {
        const auto it = popupItemFor_.find(watched);
        if (it != popupItemFor_.end()) {
            it->second->trigger();
            // Consuming the event keeps the menu item from running as well.
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vq
