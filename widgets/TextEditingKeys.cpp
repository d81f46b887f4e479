// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/TextEditingKeys.h"

#include <QKeyEvent>
#include <QKeySequence>

namespace vq {

bool isTextEditingKey(const QKeyEvent& key) {
    for (const QKeySequence::StandardKey editing :
         {QKeySequence::Copy, QKeySequence::Cut, QKeySequence::Paste, QKeySequence::SelectAll,
          QKeySequence::Undo, QKeySequence::Redo}) {
        if (key.matches(editing))
            return true;
    }
    // Some platform themes leave the IBM keys out of their bindings, which X11 text boxes take all
    // the same.
    const QKeyCombination pressed = key.keyCombination();
    return pressed == QKeyCombination(Qt::ShiftModifier, Qt::Key_Insert) ||
           pressed == QKeyCombination(Qt::ControlModifier, Qt::Key_Insert) ||
           pressed == QKeyCombination(Qt::ShiftModifier, Qt::Key_Delete);
}

} // namespace vq
