// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Remembers a top-level window's position, size and state in a section of a settings file: the
// record is applied when the window is first shown and written back when it closes. The record's
// keys and what they mean on this platform are described in PlacementRecord.h.

#include <QPointer>
#include <QWidget>

#include <string>

namespace vq {

class WindowPlacement {
  public:
    // `window` must outlive the component or be destroyed after it (a member of the window is fine).
    WindowPlacement(QWidget* window, std::string iniPath, std::string section);
    // Saves with visible = true if restored but never saved; a failure is shown, never thrown.
    ~WindowPlacement();

    // Applies the record: call it before the window's first show() or from its first show event.
    // Marks the component as restored.
    void restore();
    // Writes the record; does nothing before the first restore, nor on a window system that keeps
    // window positions to itself (native Wayland). Throws "Unable to write to <path>"
    // when the write is refused.
    void save(bool visible);
    bool hasRestored() const;
    // The record is left as it is in the file, also when the component is destroyed: the window
    // closes without saving it.
    void skipSave() { saved_ = true; }

    WindowPlacement(const WindowPlacement&) = delete;
    WindowPlacement& operator=(const WindowPlacement&) = delete;

  private:
    QPointer<QWidget> window_;
    std::string iniPath_;
    std::string section_;
    bool restored_ = false;
    bool saved_ = false;
};

} // namespace vq
