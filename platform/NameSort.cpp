#include "NameSort.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>
#include <numeric>

namespace vq {

namespace {
QCollator listCollator() {
    // The C locale collates by code point, case first; lists on screen want the language-neutral
    // order there instead.
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator{locale};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    return collator;
}
} // namespace

void sortDisplayNames(QStringList& names) {
    // Sort keys are computed once per name; comparing keys is a plain byte comparison, which keeps
    // sorting tens of thousands of names cheap.
    const QCollator collator = listCollator();
    std::vector<QCollatorSortKey> keys;
    keys.reserve(static_cast<std::size_t>(names.size()));
    for (const QString& name : names)
        keys.push_back(collator.sortKey(name));
    std::vector<qsizetype> order(static_cast<std::size_t>(names.size()));
    std::iota(order.begin(), order.end(), qsizetype{0});
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) {
        return keys[static_cast<std::size_t>(a)].compare(keys[static_cast<std::size_t>(b)]) < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const qsizetype i : order)
        sorted.push_back(std::move(names[i]));
    names = std::move(sorted);
}

QStringList sortedDisplayNames(const std::vector<std::string>& names, TextEncoding encoding) {
    QStringList display;
    display.reserve(static_cast<qsizetype>(names.size()));
    for (const std::string& name : names)
        display.push_back(decodeText(name, encoding));
    sortDisplayNames(display);
    return display;
}

} // namespace vq
