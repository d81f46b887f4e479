// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the suite keeps its settings files: $XDG_CONFIG_HOME/vekquote (default ~/.config/vekquote).

#include <string>

namespace vq {

std::string settingsFolder();

// The path of a settings file in that folder. An existing file whose name differs only in letter
// case is the same file ("VEKQuote.ini" is "vekquote.ini").
std::string settingsFilePath(const std::string& fileName);

// The per-user data folder $XDG_DATA_HOME/vekquote (default ~/.local/share/vekquote), made when
// missing; used where the settings name no install folder.
std::string userDataFolder();

} // namespace vq
