// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The pictures on the suite's buttons, drawn from our own SVG files in the colours of the palette
// in use: what a picture draws in "currentColor" (its lines, the outline of a coloured picture)
// takes the palette's button text colour, so that it reads on a light face and on a dark one alike,
// and follows the palette when the desktop switches between them.

#include <QIcon>
#include <QString>

namespace vq {

// The picture bundled at `picture` (a resource path). `disabledPicture`, when given, is its look
// while its button is disabled; without it the picture's lines take the disabled text colour and
// the style greys the rest.
QIcon paletteIcon(const QString& picture, const QString& disabledPicture = {});

// The SVG text of a picture with its "currentColor" in `colour`.
QByteArray svgInColour(const QByteArray& svg, const QColor& colour);

} // namespace vq
