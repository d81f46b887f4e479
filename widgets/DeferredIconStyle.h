// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application's style with its standard pictures (the menu bar's overflow arrow, a dialog
// button's mark, a message box's sign) read when first drawn rather than when the control that
// may show them is made. Reading one reads the style's picture files and the icon theme's folders;
// a control that is made hidden, such as the overflow button of every menu bar, then costs none.

#include <QProxyStyle>

namespace vq {

class DeferredIconStyle : public QProxyStyle {
    Q_OBJECT
  public:
    // Takes `base` over, as QProxyStyle does.
    explicit DeferredIconStyle(QStyle* base);

    // The base style's picture, asked for when it is first drawn or measured. Asked for with a
    // style option, which lives no longer than the call, it is the base style's at once.
    QIcon standardIcon(StandardPixmap standardIcon, const QStyleOption* option = nullptr,
                       const QWidget* widget = nullptr) const override;
};

} // namespace vq
