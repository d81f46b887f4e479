// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The keys with which every Linux desktop edits text in a text box: copy, cut, paste, select all,
// undo and redo, in the platform's bindings and in the old IBM ones (Ctrl+Insert, Shift+Insert,
// Shift+Delete). A window whose own shortcuts use some of them leaves them to a focused text box.

class QKeyEvent;

namespace vq {

bool isTextEditingKey(const QKeyEvent& key);

} // namespace vq
