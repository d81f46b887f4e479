// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "SpinButton.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace vq {

namespace {

constexpr const char* RoleProperty = "vqAccessibleRole";

// The spin button holds no value of its own: it is a pair of commands, larger and smaller text,
// which a screen reader offers as the increase and decrease actions of a spin button.
class SpinButtonInterface : public QAccessibleWidget {
  public:
    explicit SpinButtonInterface(SpinButton* button) : QAccessibleWidget(button, QAccessible::SpinBox) {}

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

    void doAction(const QString& action) override {
        auto* button = static_cast<SpinButton*>(widget());
        if (action == increaseAction())
            emit button->topClick();
        else if (action == decreaseAction())
            emit button->bottomClick();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (!object || !object->isWidgetType())
        return nullptr;
    if (auto* spin = qobject_cast<SpinButton*>(object))
        return new SpinButtonInterface(spin);
    if (const QVariant role = object->property(RoleProperty); role.isValid())
        return new QAccessibleWidget(static_cast<QWidget*>(object),
                                     static_cast<QAccessible::Role>(role.toInt()));
    return nullptr;
}

} // namespace

QString accessibleNameOfHint(const QString& hint) {
    QString name = hint;
    if (const auto bracket = name.lastIndexOf(u'('); bracket > 0 && name.endsWith(u')'))
        name.truncate(bracket);
    return name.simplified();
}

void setAccessibleRole(QWidget* widget, QAccessible::Role role) {
    widget->setProperty(RoleProperty, static_cast<int>(role));
    // Giving the widget a name, for one, has already made it an interface with its class's role.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void installAccessibleInterfaces() {
    QAccessible::installFactory(interfaceFor);
}

} // namespace vq
