// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Any names in list order by their sort keys, most of which the ranks of ASCII spare: two names of
// ranked characters whose ranks differ go by their ranks, any other two by their full keys. All
// names are sorted in one table of SortBytesPerName a name, or, past the table budget, parted into
// buckets by names drawn from the list and sorted a bucket at a time; the order is the same.

#include "nameorder/ListNames.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vq {

// The positions of the names in list order; empty when ICU fails us.
std::vector<std::uint32_t> asciiRankOrder(const DisplayNames& names, std::size_t tableBudget);
std::vector<std::uint32_t> asciiRankOrder(const FileNames& names, std::size_t tableBudget);

} // namespace vq
