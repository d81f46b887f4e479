// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where the suite's programs find each other, and how a desktop entry names one in its Exec line.

#include <string>

namespace vq {

enum class SuiteProgram { Viewer, Popup };

// `program` of the installation that the program in `programFolder` belongs to: beside it once
// installed, in its own folder (viewer/, popup/) beside that one in a build folder. Empty when
// neither is there.
std::string suiteProgramPath(const std::string& programFolder, SuiteProgram program);

// The Exec value that starts `program` (an absolute path): its bare name where the first program of
// that name along `searchPath` (as PATH holds it) is this very file and lies in a folder of the
// system's (/usr/bin, /usr/local/bin, /bin, /usr/games), as in an installation; else the path, quoted
// and escaped as desktop entries require.
std::string desktopExec(const std::string& program, const std::string& searchPath);

// One argument of an Exec value: as it is when it holds nothing the format reserves, else in double
// quotes with its backslashes, quotes, dollars and backticks escaped; "%" always as "%%", and the
// whole escaped again as a string value (backslashes doubled, line breaks and tabs written out).
std::string execArgument(const std::string& argument);

} // namespace vq
