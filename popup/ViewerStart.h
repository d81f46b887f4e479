// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The suite's viewer, started on a quote file from the popup's notification.

#include <QString>

#include <string>

namespace vq {

// `vekquote` beside the popup's own program (an installation, a build folder), else the one on the
// PATH; empty when there is none.
QString viewerProgram();

// Starts the viewer on `file` (its bytes as the file system has them), on its own, with no shell in
// between; nothing when there is no viewer.
void openInViewer(const std::string& file);

} // namespace vq
