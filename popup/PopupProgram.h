// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup from main() to its end: the command line, the toolkit, the window and the event loop.

#include <functional>

class PopupWindow;

namespace vq {

// Gives the program's exit status. `started`, when given, sees the window once it is shown and
// before the event loop runs (a benchmark's watch on the first frame).
int runPopup(int argc, char** argv, const std::function<void(PopupWindow&)>& started = {});

} // namespace vq
