// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The order the name order's tests expect: QCollator itself, with the lists' settings, comparing
// the names two at a time, names it finds equal kept in their order.

#include <QCollator>
#include <QLocale>
#include <QStringList>

#include <algorithm>

inline QStringList collatorOrder(QStringList names, const QLocale& locale) {
    QCollator collator(locale);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    std::stable_sort(names.begin(), names.end(),
                     [&](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    return names;
}
