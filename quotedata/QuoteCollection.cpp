// SPDX-License-Identifier: GPL-3.0-or-later
#include "quotedata/QuoteCollection.h"

#include "files/FileFailure.h"
#include "quotedata/LineEnds.h"
#include "quotedata/QuoteFileText.h"
#include "quotedata/QuoteSearch.h"
#include "quotedata/Windows1252Characters.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <utility>

namespace vq {

namespace {

// A file's text made a QuoteFile by `index`, and the encoding of that text: UTF-8 for a UTF-16 file,
// whose text is read as UTF-8; any other file's encoding is told from its text.
// Throws FileFailure("Cannot open file " + path, EFBIG) for a text too long to index.
template <typename Index>
std::pair<QuoteFile, TextEncoding> indexedFile(const std::string& path, bool utf16, Index index) {
    std::optional<QuoteFile> file;
    try {
        file.emplace(index());
    } catch (const std::length_error&) {
        throw FileFailure("Cannot open file " + path, systemReason(EFBIG));
    }
    const TextEncoding encoding = utf16 ? TextEncoding::Utf8 : detectEncoding(file->text());
    return {std::move(*file), encoding};
}

// A file as the viewer reads one. Throws FileFailure as readQuoteFile does, also for a UTF-16 file
// whose text is too long.
std::pair<QuoteFile, TextEncoding> readFileOfCollection(RegularFile& opened) {
    QuoteFileText text = readQuoteFileText(opened, QuoteFile::MaxText);
    return indexedFile(opened.path(), text.utf16.has_value(),
                       [&] { return QuoteFile(std::move(text.text)); });
}

// A quote file of a folder once read: its text is bytes `offset` to `offset + size` of the block
// the folder's files were read into or, for a UTF-16 file, a text of its own.
struct FolderFileText {
    std::string name;
    std::size_t offset = 0, size = 0;
    std::optional<BigString> utf16Text;
};

// Room for the folder's texts, as its listing saw them: a file that has grown since is still read,
// with the block moved to a bigger place. A folder that claims more than the memory can give (a
// sparse file of terabytes, to be refused as too big) is read into a block that grows as it goes.
std::shared_ptr<BigString> blockFor(const QuoteFolder& folder) {
    auto block = std::make_shared<BigString>();
    try {
        if (folder.bytes <= block->max_size())
            block->reserve(static_cast<std::size_t>(folder.bytes));
    } catch (const std::bad_alloc&) {
    } catch (const std::length_error&) {
    }
    return block;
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
        parts_[at->part].file.appendListName(out, at->quote, number, parts_[at->part].encoding);
}

void QuoteCollectionNames::appendName(std::size_t i, std::string& out) const {
    const auto& parts = collection_.parts();
    const auto number = static_cast<std::int64_t>(i);
    const auto holds = [&](std::size_t p) {
        return p < parts.size() && parts[p].first <= number &&
               number - parts[p].first < parts[p].file.count();
    };
    if (!holds(lastPart_)) {
        const auto at = collection_.place(number);
        if (!at)
            return;
        lastPart_ = at->part;
    }
    const QuoteCollection::Part& part = parts[lastPart_];
    const auto quote = static_cast<std::int32_t>(number - part.first);
    if (bytes_ == Bytes::OfTheirFile || part.encoding != TextEncoding::Windows1252) {
        part.file.appendListName(out, quote, static_cast<std::int32_t>(i), part.encoding);
        return;
    }
    recoded_.clear();
    part.file.appendListName(recoded_, quote, static_cast<std::int32_t>(i), part.encoding);
    appendWindows1252AsUtf8(out, recoded_);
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
    // The files' texts are read one after the other into one block, so that a folder of small files
    // takes its memory in one piece, as one file of the same size does: every fresh 4 KiB page costs
    // a fault, and one block gets huge pages (HugePageAllocator.h).
    const std::shared_ptr<BigString> block = blockFor(folder);
    std::vector<FolderFileText> texts;
    texts.reserve(folder.names.size());
    for (std::string& name : folder.names) {
        const std::size_t offset = block->size();
        try {
            QuoteFileText read = appendQuoteFileText(folder.pathOf(name), *block, QuoteFile::MaxText);
            if (read.utf16) {
                texts.push_back({std::move(name), 0, 0, std::move(read.text)});
                continue;
            }
            // Nothing from a NUL byte on is text: the next file takes its place.
            block->resize(offset + detail::textBeforeNul(std::string_view(*block).substr(offset)).size());
            texts.push_back({std::move(name), offset, block->size() - offset, std::nullopt});
        } catch (const FileFailure& unreadable) {
            collection.passOver({std::move(name), PassedOverFile::Why::Unreadable, unreadable.reason()});
        }
    }
    if (block->size() < block->capacity() / 2)
        block->shrink_to_fit(); // the files shrank since they were listed, or hold NUL bytes early

    // Then each file is indexed, one at a time, so that at most one file's reading tables are held
    // beside the collection.
    const std::shared_ptr<const BigString> shared = block;
    collection.reserve(texts.size());
    for (FolderFileText& text : texts) {
        const std::string filePath = folder.pathOf(text.name);
        try {
            const bool utf16 = text.utf16Text.has_value();
            auto [file, encoding] = indexedFile(filePath, utf16, [&] {
                return utf16 ? QuoteFile(std::move(*text.utf16Text))
                             : QuoteFile(shared, text.offset, text.size);
            });
            collection.add(std::move(text.name), std::move(file), encoding);
        } catch (const FileFailure& unreadable) {
            collection.passOver({std::move(text.name), PassedOverFile::Why::Unreadable, unreadable.reason()});
        }
    }
    for (PassedOverFile& passed : folder.passedOver)
        collection.passOver(std::move(passed));
    return collection;
}

QuoteCollection readQuoteCollection(const std::string& path) {
    if (isFolder(path))
        return readQuoteFolder(path);
    RegularFile file(path);
    return readQuoteCollection(file);
}

QuoteCollection readQuoteCollection(RegularFile& file) {
    auto [quotes, encoding] = readFileOfCollection(file);
    return QuoteCollection(file.path(), std::move(quotes), encoding);
}

void findQuotes(const QuoteCollection& collection, std::string_view text,
                const std::function<void(std::int32_t)>& found) {
    CaseFolder folder;
    const std::string folded(folder.fold(text, TextEncoding::Utf8));
    for (const QuoteCollection::Part& part : collection.parts())
        findQuotes(part.file, part.encoding, folded, folder, [&](std::int32_t q) { found(part.first + q); });
}

} // namespace vq
