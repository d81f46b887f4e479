// SPDX-License-Identifier: GPL-3.0-or-later
// Which way a list is sorted: a file's names in other scripts by the ranks of their characters,
// any other names by the ranks of ASCII and their sort keys, and all of them through QCollator's
// own keys where ICU cannot be used directly. Every way gives the same order.
#include "nameorder/NameOrder.h"

#include "nameorder/AsciiRankOrder.h"
#include "nameorder/CharacterRankOrder.h"
#include "nameorder/Collation.h"
#include "nameorder/ListNames.h"

#include <QCollator>

#include <algorithm>
#include <mutex>
#include <numeric>
#include <system_error>
#include <thread>
#include <utility>

namespace vq {

namespace {

// The same order through QCollator's own sort keys, for when ICU cannot be used directly.
template <typename Source> std::vector<std::uint32_t> qtOrder(const Source& names) {
    const QCollator collator = listCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(names.count);
    for (std::size_t i = 0; i < names.count; ++i)
        keys.push_back(collator.sortKey(names.text(i)));
    std::vector<std::uint32_t> order(names.count);
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::stable_sort(order.begin(), order.end(),
                     [&](std::uint32_t a, std::uint32_t b) { return keys[a].compare(keys[b]) < 0; });
    return order;
}

template <typename Source> std::vector<std::uint32_t> orderOf(const Source& names, std::size_t budget) {
    std::vector<std::uint32_t> order = asciiRankOrder(names, budget);
    if (order.size() != names.count)
        order = qtOrder(names);
    return order;
}

} // namespace

std::vector<std::uint32_t> listOrder(const QStringList& names) {
    return orderOf(DisplayNames{names}, std::numeric_limits<std::size_t>::max());
}

std::vector<std::uint32_t> listOrder(const NameSource& names, TextEncoding encoding,
                                     std::size_t tableBudget) {
    const FileNames fileNames(names, encoding);
    if (auto byCharacters = characterRankOrder(fileNames, tableBudget))
        return std::move(*byCharacters);
    return orderOf(fileNames, tableBudget);
}

void prepareListOrder() {
    if (const IcuCollator collator = openListCollator())
        contractionsOf(collator.get());
}

void sortDisplayNames(QStringList& names) {
    const std::vector<std::uint32_t> order = listOrder(names);
    QStringList sorted;
    sorted.reserve(names.size());
    for (const std::uint32_t i : order)
        sorted.push_back(std::move(names[i]));
    names = std::move(sorted);
}

} // namespace vq
