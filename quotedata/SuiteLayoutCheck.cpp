// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/SuiteLayoutCheck.h"

#include "quotedata/LineList.h"
#include "quotedata/Utf16Text.h"

#include <string>

namespace vq {

bool isInSuiteLayout(std::string_view start) {
    std::string decoded;
    if (const auto order = utf16OrderMark(start)) {
        std::string_view units = start.substr(Utf16MarkSize);
        units = units.substr(0, units.size() - units.size() % 2); // a start may end within a unit
        decoded = utf16ToUtf8<std::string>(units, *order);
        start = decoded;
    }
    // The converter ends every line with CR LF; a file of another program's lines is no result of it.
    for (std::size_t at = start.find_first_of("\r\n"); at != std::string_view::npos;
         at = start.find_first_of("\r\n", at + 2)) {
        if (start[at] == '\n' || (at + 1 < start.size() && start[at + 1] != '\n'))
            return false;
    }
    bool textSeen = false;
    bool separated = false;
    int emptyInRow = 0;
    for (const std::string& line : splitLines(start, NulByte::InLine)) {
        if (line == "%%")
            return false;
        if (line.empty()) {
            ++emptyInRow;
            continue;
        }
        if (textSeen && emptyInRow == 1)
            return false;
        separated = separated || (textSeen && emptyInRow >= 2);
        textSeen = true;
        emptyInRow = 0;
    }
    return separated;
}

} // namespace vq
