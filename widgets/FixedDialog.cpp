// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/FixedDialog.h"

#include "widgets/DesignFont.h"
#include "widgets/OuterSize.h"

#include <QDialog>
#include <QVBoxLayout>

namespace vq {

// Prepares a dialog and returns its empty layout, already installed on it, for the caller to fill.
QVBoxLayout* layOutFixedDialog(QDialog& dialog, QPoint position, QSize outer) {
    useDesignFont(&dialog);
    dialog.move(position);
    // A child of the dialog, which deletes it.
    new OuterSize(&dialog, outer);
    auto* column = new QVBoxLayout(&dialog);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    return column;
}

} // namespace vq
