// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order of names in on-screen lists: alphabetical, ignoring case, by the locale's collation,
// character by character (so "x [10]" comes before "x [9]").

#include "quotedata/NameSource.h"
#include "text/TextCodec.h"

#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace vq {

// What sorting names in one go takes a name, in bytes: its sort entry, the spare entry the radix
// sort moves it to, its place in the result and, for names that need them, where its full key lies.
inline constexpr std::size_t SortBytesPerName = 76;

// The positions of the names in list order.
std::vector<std::uint32_t> listOrder(const QStringList& names);
// The same for a file's names, decoded by the file's encoding. Names of plain ASCII are ordered on
// their bytes, without decoding them. Sorted in one go, names take SortBytesPerName each in tables
// (and the full sort keys of those that need them); a list whose tables would pass `tableBudget`
// is first parted into up to 256 buckets by names drawn from it, which takes a byte a name for the
// while, and sorted a bucket at a time, a bucket still too big being parted again. The order is
// the same either way.
std::vector<std::uint32_t> listOrder(const NameSource& names, TextEncoding encoding,
                                     std::size_t tableBudget = std::numeric_limits<std::size_t>::max());

// Makes ready what ICU takes milliseconds over at the first sort of names in other scripts than
// ASCII: the locale's collation and the strings it weighs as one. Called beside the reading of a
// book, whose sort then finds them made; safe on any thread, also while a sort runs.
void prepareListOrder();

// Puts names already on screen in list order.
void sortDisplayNames(QStringList& names);

} // namespace vq
