// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/ConverterWindow.h"
#include "desktop/ProgramStart.h"
#include "text/FileNameText.h"

#include <QApplication>

namespace {
// QT_TRANSLATE_NOOP only marks these texts for extraction and leaves the literals as they are,
// since the constant is set up before main runs; a later lookup has to use the same context
// string.
const vq::ProgramDescription Converter{
    "VEKQuoteCvt", "org.example.vekquote.converter",
    QT_TRANSLATE_NOOP(
        "vq::ProgramDescription",
        "Rewrites a file of quotes laid out one a line, with blank lines or with %% lines between them\n"
        "into the layout of VEK Quote, keeping the file as it was in FILE.bak."),
    QT_TRANSLATE_NOOP(
        "vq::ProgramDescription",
        "put FILE into the file name box, as the browse button does; nothing is converted before GO.")};
} // namespace

int main(int argc, char** argv) {
    return vq::runProgram(Converter, argc, argv, [](const std::string& file) {
        // A QWidget needs an existing QApplication, so the window is made in this callback and not
        // in main before runProgram. As a local it outlives the event loop below and is destroyed
        // once exec returns.
        ConverterWindow window;
        if (!file.empty())
            window.chooseFile(vq::fileNameText(file));
        window.show();
        return QApplication::exec();
    });
}
