// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours the windows ask for (a blue title, a red countdown) kept readable on a dark window: a colour
// that stands out too little from its background is made lighter (or darker on a light one) until
// it does, keeping its hue.

#include <QColor>

namespace vq {

// The contrast of two colours as the Web Content Accessibility Guidelines measure it: 1 for the same
// luminance, 21 for black on white.
qreal contrastRatio(const QColor& a, const QColor& b);

// `wanted` when it has at least `least` contrast with `background`, else the nearest mix of it with
// white (on a dark background) or black (on a light one) that has.
QColor readableOn(const QColor& wanted, const QColor& background, qreal least);

} // namespace vq
