// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quote file a program opens when it starts: the one its settings name. On a first run, when
// they name none, the program's designed default in the working folder, as the suite always did;
// and when that is not there either, as for a program started from a desktop menu in the home
// folder, the sample quotes installed with the suite, so a new user sees quotes at once.

#include "settings/IniFile.h"

#include <string>

namespace vq {

// The sample quotes among the installed data files.
inline constexpr const char* SampleQuoteFile = "Quote.txt";

// `settings` is vekquote.ini; `designedDefault` the program's own default name.
std::string startQuoteFile(const IniFile& settings, const std::string& designedDefault);

// Whether the settings name a quote file, rather than leave it to the first run's choice.
bool settingsNameQuoteFile(const IniFile& settings);

} // namespace vq
