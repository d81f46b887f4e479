// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether a program starts when the user logs in, by the XDG autostart rules that GNOME, KDE and the
// other desktops follow: a desktop entry in $XDG_CONFIG_HOME/autostart (the user's) or in
// $XDG_CONFIG_DIRS/autostart (the machine's, /etc/xdg by default). Of the entries of one file name
// only the most important counts: the user's hides every system one, and an earlier system folder
// hides a later one. An entry with Hidden=true counts as none, and so does one the user switched off
// in GNOME's settings (X-GNOME-Autostart-enabled=false).
//
// Switching on writes the user's entry; switching off removes it, or, where a system entry of the
// name would start the program instead, hides that with a user's entry that says Hidden=true. An
// entry the user has already is changed in those keys only. No write follows a link that another
// user may have planted, nor changes a file that is not the user's own, and no entry takes its lines
// from a file reached through such a link.

#include <string>
#include <vector>

namespace vq {

struct AutostartFolders {
    std::string user;                // $XDG_CONFIG_HOME/autostart
    std::vector<std::string> system; // each $XDG_CONFIG_DIRS/autostart, the most important first

    static AutostartFolders fromEnvironment();
};

class AutostartEntry {
  public:
    // The entry `fileName` in `folders`; `freshEntry` is the whole of a new user's entry.
    AutostartEntry(AutostartFolders folders, std::string fileName, std::string freshEntry);

    std::string userPath() const;

    // Whether the desktop starts the entry's program at log-in, as the files are now. Throws
    // FileFailure("Cannot open file " + userPath(), reason) when the user's entry cannot be read or
    // is reached through a link of another user's.
    bool isOn() const;
    // Throws FileFailure("Unable to write to " + userPath(), reason) when the user's entry cannot be
    // written or removed, is not the user's own, or its folder is a link of another user's.
    void setOn(bool on) const;

  private:
    bool systemEntryExists() const;

    AutostartFolders folders_;
    std::string fileName_;
    std::string freshEntry_;
};

// The popup's entry: the same file name as the desktop entry it is installed with, so that the
// desktop's own autostart settings show the one entry; `exec` starts the popup.
inline constexpr const char* PopupAutostartFileName = "org.example.vekquote.popup.desktop";
std::string popupAutostartText(const std::string& exec);
AutostartEntry popupAutostartEntry(const std::string& exec);

} // namespace vq
