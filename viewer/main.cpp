// SPDX-License-Identifier: GPL-3.0-or-later
#include "ApplicationTitle.h"
#include "ProgramStart.h"
#include "ViewerWindows.h"

#include <QApplication>

namespace {
// Starts the viewer by giving vq::runProgram a description of the program and a callback that
// makes the windows and runs Qt's event loop.
const vq::ProgramDescription Viewer{
    "vekquote", "org.example.vekquote",
    "Shows quotes from a quote file: at random, by number, by name or by a text they hold.",
    "open FILE as the quote file, or a folder as one book of all its quote files; it is remembered "
    "for the next start, as a file chosen with Open."};
} // namespace

int main(int argc, char** argv) {
    return vq::runProgram(Viewer, argc, argv, [](const std::string& file) {
        vq::setApplicationTitle("VEK Quote");
        // A local object, so the windows live until exec returns and are destroyed before control
        // goes back to runProgram.
        vq::ViewerWindows viewer(file);
        return QApplication::exec();
    });
}
