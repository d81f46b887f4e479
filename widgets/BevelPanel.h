// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A panel in the old three-dimensional look: an optional outer bevel at its edge, a border of the
// panel's colour inside it, and an optional inner bevel inside the border. The one child set as
// its content fills what lies within all three.

#include <QPalette>
#include <QWidget>

namespace vq {

class BevelPanel : public QWidget {
  public:
    enum class Bevel { None, Lowered, Raised };
    struct Look {
        Bevel outer = Bevel::None;
        Bevel inner = Bevel::None;
        int bevelWidth = 1;
        int borderWidth = 0;
        QPalette::ColorRole colour = QPalette::Window;
    };

    explicit BevelPanel(const Look& look, QWidget* parent = nullptr);

    void setContent(QWidget* child);
    // The panel less its bevels and border.
    QRect insideRect() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    Look look_;
    QWidget* content_ = nullptr;
};

} // namespace vq
