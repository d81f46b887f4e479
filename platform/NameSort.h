#pragma once
// The order of names in on-screen lists: alphabetical, ignoring case, by the locale's collation,
// character by character (so "x [10]" comes before "x [9]").

#include "TextCodec.h"

#include <QStringList>

#include <string>
#include <vector>

namespace vq {

// Decodes the names for the screen and returns them in list order.
QStringList sortedDisplayNames(const std::vector<std::string>& names, TextEncoding encoding);

// The same order for names already on screen.
void sortDisplayNames(QStringList& names);

} // namespace vq
