// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The lines of a text pane as the user sees them.

#include "text/TextCodec.h"

#include <string>
#include <vector>

class QPlainTextEdit;

namespace vq {

// Every line as the pane lays it out: a line that wraps at the pane's width gives one line a piece,
// without the spaces it was broken at. An empty last line (that of an empty pane, or after a final
// line break) is no line. Each line is turned back into bytes by `encoding`, the encoding of the
// file the text came from.
std::vector<std::string> paneLinesAsLaidOut(const QPlainTextEdit& pane, TextEncoding encoding);

} // namespace vq
