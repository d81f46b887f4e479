// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The viewer from main() to its end: the command line, the start that needs no window
// (ViewerStart), the toolkit, the windows (ViewerWindows) and the event loop, in that order.

#include <functional>

namespace vq {

class ViewerWindows;

// Gives the program's exit status. `started`, when given, sees the windows once they are made and
// before the event loop runs (a benchmark's watch on the first quote).
int runViewer(int argc, char** argv, const std::function<void(ViewerWindows&)>& started = {});

} // namespace vq
