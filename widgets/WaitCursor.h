// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The hourglass over every window of the program for as long as this object lives.

namespace vq {

class WaitCursor {
  public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace vq
