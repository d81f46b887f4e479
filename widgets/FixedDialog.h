// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The frame of a dialog drawn for one place and one outer size, in the font it was drawn for.

#include <QPoint>
#include <QSize>

class QDialog;
class QVBoxLayout;

namespace vq {

// Puts `dialog` at `position` with `outer` as its outer size, frame included (OuterSize), in the
// design font, and gives it one column of controls from edge to edge, to be filled from the top.
QVBoxLayout* layOutFixedDialog(QDialog& dialog, QPoint position, QSize outer);

} // namespace vq
