// SPDX-License-Identifier: GPL-3.0-or-later
// The order of quote names in the lists: whichever way the sort goes (all names in one table, or a
// bucket at a time, down to buckets of one name), it must be the collator's own order, names that
// collate alike kept in their order.

#include "fuzz/FuzzSupport.h"
#include "nameorder/NameOrder.h"
#include "text/TextCodec.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <numeric>

namespace {

class Names : public vq::NameSource {
  public:
    std::vector<std::string> names;
    std::size_t count() const override { return names.size(); }
    void appendName(std::size_t i, std::string& out) const override { out += names[i]; }
};

// The order at its plainest: the collator the lists use compares the decoded names two at a time.
std::vector<std::uint32_t> referenceOrder(const Names& names, vq::TextEncoding encoding) {
    QCollator collator{QLocale(QLocale::English, QLocale::UnitedStates)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::vector<QString> texts;
    for (const std::string& name : names.names)
        texts.push_back(vq::decodeText(name, encoding));
    std::vector<std::uint32_t> order(texts.size());
    std::iota(order.begin(), order.end(), std::uint32_t{0});
    std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
        return collator.compare(texts[a], texts[b]) < 0;
    });
    return order;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const auto encoding = (data[0] & 1) ? vq::TextEncoding::Windows1252 : vq::TextEncoding::Utf8;
    const std::size_t perBucket = data[0] >> 1; // names a bucket may hold: 0 to 127
    Names names;
    std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
    // A list name is never empty (it ends in its number), and QCollator puts an empty text before
    // all others, even those it finds equal to nothing at all: empty names are left out.
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (end > 0)
            names.names.emplace_back(rest.substr(0, end));
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }

    const std::vector<std::uint32_t> expected = referenceOrder(names, encoding);
    FUZZ_CHECK(vq::listOrder(names, encoding) == expected);
    FUZZ_CHECK(vq::listOrder(names, encoding, perBucket * vq::SortBytesPerName) == expected);
    return 0;
}
