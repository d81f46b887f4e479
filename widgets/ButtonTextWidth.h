// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The width a push button needs to show its caption and picture whole inside its frame, without
// the style's least width of a button: what a designed small button grows to for a longer
// translation.

class QPushButton;

namespace vq {

int buttonTextWidth(const QPushButton& button);

} // namespace vq
