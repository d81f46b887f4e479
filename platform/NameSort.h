// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of names in on-screen lists: alphabetical, ignoring case, by the locale's collation,
// character by character (so "x [10]" comes before "x [9]").

#include "NameTable.h"
#include "TextCodec.h"

#include <QStringList>

#include <cstdint>
#include <vector>

namespace vq {

// The positions of the names in list order.
std::vector<std::uint32_t> listOrder(const QStringList& names);
// The same for a quote file's names as the lists show them (decoded by the file's encoding, cut
// short by listName). Names of plain ASCII are ordered on their bytes, without decoding them.
std::vector<std::uint32_t> listOrder(const NameTable& names, TextEncoding encoding);

// Puts names already on screen in list order.
void sortDisplayNames(QStringList& names);

} // namespace vq
