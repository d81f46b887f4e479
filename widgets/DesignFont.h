// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font the windows were designed for: the desktop's own UI font at 8 points.

#include <QApplication>
#include <QFont>
#include <QWidget>

namespace vq {

inline constexpr int DesignPointSize = 8;

inline void useDesignFont(QWidget* window) {
    QFont font = QApplication::font();
    font.setPointSize(DesignPointSize);
    window->setFont(font);
}

} // namespace vq
