#pragma once
// A panel of one colour with a border of that colour and, inside it, an optional lowered bevel.
// The one child set as its content fills what lies inside border and bevel.

#include <QPalette>
#include <QWidget>

namespace vq {

class BevelPanel : public QWidget {
  public:
    BevelPanel(QPalette::ColorRole colour, int borderWidth, int bevelWidth, QWidget* parent = nullptr);

    void setContent(QWidget* child);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QRect insideRect() const;

    int borderWidth_;
    int bevelWidth_;
    QWidget* content_ = nullptr;
};

} // namespace vq
