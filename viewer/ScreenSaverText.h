// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The screen saver text: the quote on show becomes the text the screen saver scrolls, and its lines
// are recorded in the settings file's "lastquote" section.

#include "settings/IniFile.h"
#include "text/TextCodec.h"

#include <string>
#include <vector>

namespace vq {

// The files the screen saver text goes to: control.ini (section "Screen Saver.Marquee", key "Text")
// and a plain text file that XScreenSaver's text-showing savers can be pointed at.
struct ScreenSaverFiles {
    std::string controlFile;
    std::string textFile;
};

// control.ini and marquee.txt in the settings folder.
ScreenSaverFiles screenSaverFiles();

// One space before every pane line, all on one line: " first second third".
std::string screenSaverLine(const std::vector<std::string>& paneLines);

// Replaces the numbered keys of "lastquote": lists the section's keys, deletes "0" up to their
// count less one, then writes every pane line that holds more than spaces, without its leading
// spaces, under its pane line number. All in one locked change of the settings file.
void recordLastQuote(const std::vector<std::string>& paneLines, IniFile& settings);

// The whole command. `paneLines` are bytes in the quote file's `encoding`; control.ini gets them
// as they are, the text file gets them as UTF-8, which is what the Linux savers read. Each step runs
// only when the one before succeeded, so a refused control.ini leaves the other two files alone.
// Each file is one locked replacement: two viewers setting their quotes at once never mix the two
// in any of them.
void setScreenSaverText(const std::vector<std::string>& paneLines, TextEncoding encoding, IniFile& settings,
                        const ScreenSaverFiles& files);

} // namespace vq
