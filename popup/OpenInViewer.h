// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The suite's viewer, started on a quote file from the popup's notification.

#include <QString>

#include <string>

namespace vq {

// The viewer of the popup's own installation or build folder (ProgramCommand.h), else the one on
// the PATH; empty when there is none.
QString viewerProgram();

// Starts the viewer on `file` (its bytes as the file system has them), on its own, with no shell in
// between; nothing when there is no viewer.
void openInViewer(const std::string& file);

} // namespace vq
