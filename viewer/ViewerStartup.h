#pragma once
// Making and unmaking the viewer's windows.

namespace vq {

// Creates the windows in their fixed order, the main window first (nothing that runs while it is
// being made may use another window), and shows only the main window.
void createViewerWindows();

// Deletes them again, the main window last.
void destroyViewerWindows();

} // namespace vq
