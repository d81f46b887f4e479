// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteCollection.h"

#include "FileFailure.h"
#include "QuoteFileText.h"
#include "QuoteSearch.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <stdexcept>
#include <utility>

namespace vq {

namespace {

// A file as the viewer reads one: a UTF-16 file becomes UTF-8 text, any other keeps its bytes,
// whose encoding is told from the text before any NUL byte.
// Throws FileFailure as readQuoteFile does, also for a UTF-16 file whose text is too long.
std::pair<QuoteFile, TextEncoding> readFileOfCollection(const std::string& path) {
    QuoteFileText text = readQuoteFileText(path, QuoteFile::MaxText);
    const bool utf16 = text.utf16.has_value();
    std::optional<QuoteFile> file;
    try {
        file.emplace(std::move(text.text));
    } catch (const std::length_error&) {
        throw FileFailure("Cannot open file " + path, systemReason(EFBIG));
    }
    const TextEncoding encoding = utf16 ? TextEncoding::Utf8 : detectEncoding(file->text());
    return {std::move(*file), encoding};
}

} // namespace

QuoteCollection::QuoteCollection(std::string name, QuoteFile file, TextEncoding encoding) {
    count_ = file.count();
    parts_.push_back({std::move(name), std::move(file), encoding, 0});
}

void QuoteCollection::add(std::string name, QuoteFile file, TextEncoding encoding) {
    if (file.count() == 0) {
        passOver({std::move(name), PassedOverFile::Why::NoQuote, {}});
        return;
    }
    if (file.count() > std::numeric_limits<std::int32_t>::max() - count_) {
        // Quote numbers are 32-bit, as in a file.
        passOver({std::move(name), PassedOverFile::Why::Unreadable, systemReason(EOVERFLOW)});
        return;
    }
    const std::int32_t first = count_;
    count_ += file.count();
    parts_.push_back({std::move(name), std::move(file), encoding, first});
}

void QuoteCollection::passOver(PassedOverFile file) {
    const auto at =
        std::upper_bound(passedOver_.begin(), passedOver_.end(), file.name,
                         [](const std::string& name, const PassedOverFile& f) { return name < f.name; });
    passedOver_.insert(at, std::move(file));
}

std::optional<QuoteCollection::Place> QuoteCollection::place(std::int64_t number) const {
    if (number < 0 || number >= count_)
        return std::nullopt;
    // The last part that starts at or before the number; a part of no quotes (a collection of one
    // empty file) starts where the next one does, so it is never the one found.
    const auto after = std::upper_bound(parts_.begin(), parts_.end(), number,
                                        [](std::int64_t n, const Part& part) { return n < part.first; });
    const Part& part = *(after - 1);
    return Place{static_cast<std::size_t>(after - 1 - parts_.begin()),
                 static_cast<std::int32_t>(number - part.first)};
}

std::optional<TextEncoding> QuoteCollection::commonEncoding() const {
    if (parts_.empty())
        return TextEncoding::Utf8;
    const TextEncoding first = parts_.front().encoding;
    for (const Part& part : parts_)
        if (part.encoding != first)
            return std::nullopt;
    return first;
}

const QuoteCollection::Part* QuoteCollection::partOf(std::int64_t number) const {
    const auto at = place(number);
    return at ? &parts_[at->part] : nullptr;
}

std::string_view QuoteCollection::quote(std::int64_t number) const {
    const auto at = place(number);
    return at ? parts_[at->part].file.quote(at->quote) : std::string_view();
}

void QuoteCollection::appendListName(std::string& out, std::int32_t number) const {
    if (const auto at = place(number))
        parts_[at->part].file.appendListName(out, at->quote, number);
}

std::size_t QuoteCollection::heldBytes() const {
    std::size_t bytes = parts_.capacity() * sizeof(Part) + passedOver_.capacity() * sizeof(PassedOverFile);
    for (const Part& part : parts_)
        bytes += part.file.heldBytes() + part.name.capacity();
    return bytes;
}

QuoteCollection readQuoteFolder(const std::string& path) {
    QuoteFolder folder = listQuoteFolder(path);
    QuoteCollection collection;
    collection.reserve(folder.names.size());
    // Each file is read and indexed before the next, so at most one file's reading tables are
    // held beside the collection.
    for (std::string& name : folder.names) {
        const std::string filePath = folder.pathOf(name);
        try {
            auto [file, encoding] = readFileOfCollection(filePath);
            collection.add(std::move(name), std::move(file), encoding);
        } catch (const FileFailure& unreadable) {
            collection.passOver({std::move(name), PassedOverFile::Why::Unreadable, unreadable.reason()});
        }
    }
    for (PassedOverFile& passed : folder.passedOver)
        collection.passOver(std::move(passed));
    return collection;
}

QuoteCollection readQuoteCollection(const std::string& path) {
    if (isFolder(path))
        return readQuoteFolder(path);
    auto [file, encoding] = readFileOfCollection(path);
    return QuoteCollection(path, std::move(file), encoding);
}

void findQuotes(const QuoteCollection& collection, const EncodedText& text,
                const std::function<void(std::int32_t)>& found) {
    // Each encoding is asked for once; 4 encodings at most.
    std::array<std::optional<std::optional<std::string>>, 4> needles;
    for (const QuoteCollection::Part& part : collection.parts()) {
        auto& needle = needles[static_cast<std::size_t>(part.encoding)];
        if (!needle)
            needle = text(part.encoding);
        if (!*needle)
            continue;
        findQuotes(part.file, **needle, [&](std::int32_t q) { found(part.first + q); });
    }
}

} // namespace vq
