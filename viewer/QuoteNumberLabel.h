// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The number of the quote on show, in the few pixels the toolbar keeps for it between the two
// triangles. Those fit four digits; a book of tens of thousands of quotes has five and more, which
// would be cut at both ends ("10906" read ".109("). A number too wide for the label is drawn in
// narrower letters, and smaller ones where that is not enough, so that every digit shows and the
// toolbar keeps its layout.

#include <QLabel>

namespace vq {

class QuoteNumberLabel : public QLabel {
    Q_OBJECT
  public:
    explicit QuoteNumberLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    void showNumber(qint64 number);
};

} // namespace vq
