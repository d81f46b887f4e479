// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/Accessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vq {

namespace {

constexpr const char* RoleProperty = "vqAccessibleRole";

// Qt asks the newest factory first and takes the first interface it gets, so null leaves a widget
// without the property to Qt's own description.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (const QVariant role = object->property(RoleProperty); role.isValid())
        return new QAccessibleWidget(static_cast<QWidget*>(object),
                                     static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

} // namespace

QString accessibleNameOfHint(const QString& hint) {
    QString name = hint;
    // The last bracket is cut only if it closes the text: "Zoom (fit) (F2)" gives "Zoom (fit)". A
    // hint that is all bracket, "(F2)", stays whole.
    if (const auto bracket = name.lastIndexOf(u'('); bracket > 0 && name.endsWith(u')'))
        name.truncate(bracket);
    return name.simplified();
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    // Stored before the old interface is dropped, so the next one is built with this role.
    widget->setProperty(RoleProperty, static_cast<int>(role));
    // Giving the widget a name, for one, has already made it an interface with its class's role.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void installAccessibleInterfaces() {
    QAccessible::installFactory(interfaceFor);
}

} // namespace vq
