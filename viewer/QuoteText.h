#pragma once
// What the quote pane and the window caption show, as bytes of the quote file.

#include "LineList.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace vq {

// The lines from `first` up to `end` (not included) that are not empty, each followed by "\n".
// A range that is empty, reversed or outside the list yields what lies inside the list.
std::string shownQuoteText(const LineList& lines, std::int64_t first, std::int64_t end);

// The file-name part of a path: the text after its last "/" or "\", else after its last ":",
// else the whole path.
std::string nameFromFilename(std::string_view path);

} // namespace vq
