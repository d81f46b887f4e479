// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of the viewer's start that needs no window: it reads the settings, chooses the first
// quote file (the one named on the command line, else the one the settings remember) and begins
// reading it on a thread of its own. Made before the toolkit starts, so that the book is read while
// Qt loads and the windows are built; the windows (ViewerWindows) take it over.

#include "viewer/BookRead.h"
#include "viewer/ViewerSettings.h"

#include <string>

namespace vq {

struct ViewerStart {
    // `named`: a quote file or folder named on the command line, as a full path, or empty.
    explicit ViewerStart(std::string named = {});

    ViewerSettings settings;
    std::string named;
    BookReadAhead firstBook; // of `named` when one is named, else of the settings' quote file
};

} // namespace vq
