// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The part of the viewer's start that needs no window: it reads the settings and begins choosing and
// reading the first book on a thread of its own (readFirstBook: the file or folder named on the
// command line when it can be read, else the one the settings remember). Made before the toolkit
// starts, so that the book is read while Qt loads and the windows are built; the windows
// (ViewerWindows) take it over and show it.

#include "viewer/BookRead.h"
#include "viewer/ViewerSettings.h"

#include <string>

namespace vq {

struct ViewerStart {
    // `named`: a quote file or folder named on the command line, as a full path, or empty.
    explicit ViewerStart(const std::string& named = {});

    ViewerSettings settings;
    BookReadAhead firstBook;
};

} // namespace vq
