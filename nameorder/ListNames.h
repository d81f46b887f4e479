// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names as the sorts read them. Each gives `count`, `rankable(i)` (name i as its characters can be
// ranked: a QString, or bytes valid until the next call) and `text(i)` (name i as shown), so that
// names of plain ASCII never need to become strings of the toolkit.

#include "quotedata/NameSource.h"
#include "text/TextCodec.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <string>
#include <string_view>

namespace vq {

// Names already on screen.
struct DisplayNames {
    const QStringList& names;
    std::size_t count = static_cast<std::size_t>(names.size());
    const QString& rankable(std::size_t i) const { return names[static_cast<qsizetype>(i)]; }
    const QString& text(std::size_t i) const { return rankable(i); }
};

// A file's names as the list shows them, made one at a time into one buffer.
struct FileNames {
    FileNames(const NameSource& source, TextEncoding encoding) : source(source), encoding(encoding) {}
    std::string_view rankable(std::size_t i) const {
        buffer.clear();
        source.appendName(i, buffer);
        return buffer;
    }
    QString text(std::size_t i) const { return decodeText(rankable(i), encoding); }

    const NameSource& source;
    TextEncoding encoding;
    std::size_t count = source.count();
    mutable std::string buffer;
};

} // namespace vq
