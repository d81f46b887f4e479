// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer's quote pane: a read-only text box that shows when it has the keyboard focus, which
// its sunken three-dimensional border does in no style, so that Tab is seen to reach it.

#include <QPlainTextEdit>

namespace vq {

class QuotePane : public QPlainTextEdit {
    Q_OBJECT
  public:
    using QPlainTextEdit::QPlainTextEdit;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
};

} // namespace vq
