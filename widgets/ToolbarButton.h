// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The flat picture buttons of the toolbars: no frame until the mouse is over them, never take the
// keyboard focus, and show their picture in colour unless disabled.

#include <QIcon>
#include <QToolButton>

namespace vq {

class ToolbarButton : public QToolButton {
    Q_OBJECT
  public:
    explicit ToolbarButton(const QIcon& icon, QWidget* parent = nullptr);
};

} // namespace vq
