// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A file's names in other scripts than ASCII, ordered by the ranks of their characters
// (CharacterRanks) as names of ASCII are by the ranks of ASCII: two names of ranked characters whose rank
// strings differ go by them, any other two by their full keys, names with equal keys by their positions. That
// is the order of asciiRankOrder, with one key for each distinct character in place of one for each name.
// Long lists are made, taken apart and sorted on several threads.

#include "nameorder/ListNames.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vq {

// The positions of the names in list order; nothing where this way does not serve them: names of
// plain ASCII, which the ranks of ASCII order faster, more names than `tableBudget` holds at
// SortBytesPerName each, names that cannot be taken apart into characters here (an encoding other
// than UTF-8 and Windows-1252, a byte that is no UTF-8), characters whose weights ranks cannot
// follow (one's beginning another's), or ICU failing.
std::optional<std::vector<std::uint32_t>> characterRankOrder(const FileNames& names, std::size_t tableBudget);

} // namespace vq
