// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/ViewerProgram.h"

#include "desktop/ApplicationTitle.h"
#include "desktop/ProgramStart.h"
#include "viewer/ViewerWindows.h"
#include "widgets/DeferredIconStyle.h"

#include <QApplication>

#include <optional>

namespace vq {

namespace {

// Hands runProgram the viewer's description and two callbacks. The first stores the start made
// from the named file; the second builds the windows from that start, runs the event loop and
// returns its result.
const ProgramDescription Viewer{
    "vekquote", "org.example.vekquote",
    QT_TRANSLATE_NOOP(
        "vq::ProgramDescription",
        "Shows quotes from a quote file: at random, by number, by name or by a text they hold."),
    QT_TRANSLATE_NOOP(
        "vq::ProgramDescription",
        "open FILE as the quote file, or a folder as one book of all its quote files; it is remembered "
        "for the next start, as a file chosen with Open.")};

} // namespace

int runViewer(int argc, char** argv, const std::function<void(ViewerWindows&)>& started) {
    // Declared out here because both callbacks share it: the second dereferences it, so the first
    // must have run before.
    std::optional<ViewerStart> start;
    return runProgram(
        Viewer, argc, argv, [&](const std::string& file) { start.emplace(file); },
        [&](const std::string&) {
            setApplicationTitle("VEK Quote");
            // The menu bar's overflow button is made hidden, with its picture.
            QApplication::setStyle(new DeferredIconStyle(QApplication::style()));
            // The start is moved out, so it serves one run. The windows live in this callback and
            // go when exec() has returned.
            ViewerWindows viewer(std::move(*start));
            if (started)
                started(viewer);
            return QApplication::exec();
        });
}

} // namespace vq
