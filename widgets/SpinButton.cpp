// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/SpinButton.h"

#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace vq {

namespace {

// The spin button holds no value of its own: it is a pair of commands, larger and smaller text,
// which a screen reader offers as the increase and decrease actions of a spin button.
class SpinButtonInterface : public QAccessibleWidget {
  public:
    explicit SpinButtonInterface(SpinButton* button) : QAccessibleWidget(button, QAccessible::SpinBox) {}

    QStringList actionNames() const override { return {increaseAction(), decreaseAction()}; }

    void doAction(const QString& action) override {
        auto* button = static_cast<SpinButton*>(widget());
        if (action == increaseAction())
            emit button->increaseRequested();
        else if (action == decreaseAction())
            emit button->decreaseRequested();
    }

    QStringList keyBindingsForAction(const QString&) const override { return {}; }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* spin = qobject_cast<SpinButton*>(object))
        return new SpinButtonInterface(spin);
    return nullptr;
}

} // namespace

SpinButton::SpinButton(QWidget* parent) : QWidget(parent) {
    // Known to the accessibility framework before any screen reader can ask for a spin button. Qt
    // keeps a factory once however often it is installed, for as long as the application object.
    QAccessible::installFactory(interfaceFor);
    setFocusPolicy(Qt::NoFocus);
    repeat_.setSingleShot(false);
    repeat_.setTimerType(Qt::PreciseTimer); // a coarse timer may come up to 5% early
    connect(&repeat_, &QTimer::timeout, this, [this] {
        // After the first, slower delay the button settles into its steady rate.
        repeat_.setInterval(RepeatIntervalMs);
        fire();
    });
}

SpinButton::Part SpinButton::partAt(QPointF point, QSizeF size) {
    if (size.width() <= 0 || size.height() <= 0)
        return Part::None;
    if (point.x() < 0 || point.y() < 0 || point.x() >= size.width() || point.y() >= size.height())
        return Part::None;
    // The diagonal runs from (0, h) to (w, 0): points with x/w + y/h below 1 lie above it.
    return point.x() / size.width() + point.y() / size.height() <= 1.0 ? Part::Top : Part::Bottom;
}

void SpinButton::fire() {
    if (pressed_ == Part::Top)
        emit increaseRequested();
    else if (pressed_ == Part::Bottom)
        emit decreaseRequested();
}

void SpinButton::stopRepeating() {
    repeat_.stop();
    if (pressed_ != Part::None) {
        pressed_ = Part::None;
        update();
    }
}

void SpinButton::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        QWidget::mousePressEvent(event);
        return;
    }
    pressed_ = partAt(event->position(), size());
    if (pressed_ == Part::None)
        return;
    update();
    repeat_.start(FirstRepeatDelayMs);
    fire();
}

void SpinButton::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        stopRepeating();
    QWidget::mouseReleaseEvent(event);
}

void SpinButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::EnabledChange && !isEnabled())
        stopRepeating();
    QWidget::changeEvent(event);
}

void SpinButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QPalette& pal = palette();
    const qreal w = width();
    const qreal h = height();

    QPainterPath upper;
    upper.moveTo(0, 0);
    upper.lineTo(w, 0);
    upper.lineTo(0, h);
    upper.closeSubpath();
    QPainterPath lower;
    lower.moveTo(w, 0);
    lower.lineTo(w, h);
    lower.lineTo(0, h);
    lower.closeSubpath();

    p.fillPath(upper, pressed_ == Part::Top ? pal.mid() : pal.button());
    p.fillPath(lower, pressed_ == Part::Bottom ? pal.mid() : pal.button());

    // A raised bevel around the square; the diagonal has a dark and a light edge so each half reads
    // as a button of its own.
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(QPointF(0.5, h - 1), QPointF(0.5, 0.5));
    p.drawLine(QPointF(0.5, 0.5), QPointF(w - 1, 0.5));
    p.setPen(pal.color(QPalette::Dark));
    p.drawLine(QPointF(w - 0.5, 0.5), QPointF(w - 0.5, h - 0.5));
    p.drawLine(QPointF(0.5, h - 0.5), QPointF(w - 0.5, h - 0.5));
    p.setRenderHint(QPainter::Antialiasing);
    p.drawLine(QPointF(0.5, h - 0.5), QPointF(w - 0.5, 0.5));
    p.setPen(pal.color(QPalette::Light));
    p.drawLine(QPointF(1.5, h - 0.5), QPointF(w - 0.5, 1.5));

    // One arrowhead in the middle of each half, pointing the way the text size goes.
    const QColor arrow =
        isEnabled() ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Disabled, QPalette::ButtonText);
    p.setPen(Qt::NoPen);
    p.setBrush(arrow);
    const QPointF up(w * 0.33, h * 0.3);
    const QPointF down(w * 0.67, h * 0.7);
    p.drawPolygon(QPolygonF{{up.x() - 3.5, up.y() + 2}, {up.x() + 3.5, up.y() + 2}, {up.x(), up.y() - 2}});
    p.drawPolygon(
        QPolygonF{{down.x() - 3.5, down.y() - 2}, {down.x() + 3.5, down.y() - 2}, {down.x(), down.y() + 2}});
}

} // namespace vq
