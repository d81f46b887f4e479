// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A small square button split along its diagonal, from the lower-left to the upper-right corner: the
// upper-left half raises a value, the lower-right half lowers it. Holding a half down repeats its
// signal, first after 400 ms and then every 100 ms, until the mouse button is released.

#include <QTimer>
#include <QWidget>

namespace vq {

class SpinButton : public QWidget {
    Q_OBJECT
  public:
    enum class Part { None, Top, Bottom };

    explicit SpinButton(QWidget* parent = nullptr);

    // Which half a point of the widget lies in; the diagonal itself belongs to the upper half.
    static Part partAt(QPointF point, QSizeF size);

    static constexpr int FirstRepeatDelayMs = 400;
    static constexpr int RepeatIntervalMs = 100;

  signals:
    void increaseRequested();
    void decreaseRequested();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void fire();
    void stopRepeating();

    Part pressed_ = Part::None;
    QTimer repeat_;
};

} // namespace vq
