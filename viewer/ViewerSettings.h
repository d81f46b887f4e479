// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the viewer keeps in its settings file between runs: the quote file, the install folder and
// the text size of the quote pane. Read once when the viewer starts; the file and the text size are
// written back when it closes.

#include "settings/IniFile.h"

#include <cstdint>
#include <string>

namespace vq {

// The largest text size the viewer offers, in points: the Larger command stops there. A letter is
// then taller than most screens (over 1,300 pixels at 96 dots an inch), and the font engine is far
// from its own limit, near 30,000 points, above which it draws nothing.
inline constexpr int MaxTextSize = 1000;

class ViewerSettings {
  public:
    // Reads vekquote.ini in the settings folder.
    ViewerSettings();
    explicit ViewerSettings(const std::string& iniPath);

    // The quote file to open: the one named, or a first run's (StartQuoteFile.h).
    const std::string& quoteFile() const { return quoteFile_; }
    // Whether the settings named it, rather than a first run chose it.
    bool quoteFileNamed() const { return quoteFileNamed_; }
    // The folder of the favourites file and the open dialog's start folder; never written.
    const std::string& installDir() const { return installDir_; }

    // The quote pane's size in points, applied at every show, and kept here only. A size in the
    // settings above the largest is taken as the largest; one below 1 as none.
    int textSize() const { return textSize_; }
    void setTextSize(int points) { textSize_ = points; }

    // Writes the quote file's name and the text size. Throws FileFailure("Unable to write to ...",
    // reason) when the write is refused.
    void save(const std::string& quoteFile);

    // The settings file itself, for the commands that keep more in it.
    IniFile& file() { return file_; }

  private:
    IniFile file_;
    bool quoteFileNamed_;
    std::string quoteFile_;
    std::string installDir_;
    int textSize_;
};

} // namespace vq
