// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Quote files one after another as one book: the quotes of a folder (QuoteFolder.h), or of one
// file. Each file is read in its own layout and encoding and keeps its own index, with its text in
// one block beside the other files' texts (QuoteFile); the collection numbers their quotes in one
// run, file after file, so the quote numbers, the names, the search and the history work across
// files as in one file. It costs what the files cost and some 500 bytes a file (a file's index
// keeps its last offsets in place): no table grows with the quotes.

#include "files/RegularFile.h"
#include "quotedata/NameSource.h"
#include "quotedata/QuoteFile.h"
#include "quotedata/QuoteFolder.h"
#include "quotedata/TextEncoding.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vq {

class QuoteCollection {
  public:
    struct Part {
        // Its name in the folder; for a collection of one file, the path it was read from.
        std::string name;
        QuoteFile file;
        // Of the text the file holds: UTF-8 for a UTF-16 file, whose text is read as UTF-8.
        TextEncoding encoding;
        // The collection's number of the file's quote 0.
        std::int32_t first;
    };

    // Where a quote of the collection lies: the file (an index into parts()) and its own number there.
    struct Place {
        std::size_t part;
        std::int32_t quote;
    };

    // No files and no quotes.
    QuoteCollection() = default;
    // One file, its one part even when it holds no quote, so that its encoding and layout are
    // still known.
    QuoteCollection(std::string name, QuoteFile file, TextEncoding encoding);

    // Adds a file after the others; a file without quotes is passed over as holding none, one
    // whose quotes would be too many to number as unreadable.
    void add(std::string name, QuoteFile file, TextEncoding encoding);
    // Notes a file that adds no quote, among the others in file-name order.
    void passOver(PassedOverFile file);
    // Room for `files` parts, so that adding them moves no file.
    void reserve(std::size_t files) { parts_.reserve(files); }

    // The files that hold quotes, in order.
    const std::vector<Part>& parts() const { return parts_; }
    // The files that add no quote (unreadable, or holding none), in file-name order.
    const std::vector<PassedOverFile>& passedOver() const { return passedOver_; }

    std::int32_t count() const { return count_; }
    // The encoding all its files share, so that their names can be sorted as one list of bytes;
    // nothing when they differ. UTF-8 for a collection of no files.
    std::optional<TextEncoding> commonEncoding() const;
    // Nothing for a number outside 0 to count() - 1.
    std::optional<Place> place(std::int64_t number) const;
    // The bytes of quote `number` (see QuoteFile::quote); a number outside the collection has none.
    std::string_view quote(std::int64_t number) const;
    // The part that holds `number`; nothing outside the collection.
    const Part* partOf(std::int64_t number) const;

    // The name of quote `number` as the lists show it, numbered in the collection.
    void appendListName(std::string& out, std::int32_t number) const;

    // The memory the collection holds, in bytes.
    std::size_t heldBytes() const;

  private:
    std::vector<Part> parts_;
    std::vector<PassedOverFile> passedOver_;
    std::int32_t count_ = 0;
};

// The collection's quote names as the list order asks for them (listOrder): name i is quote i's,
// numbered i. Each is in its file's encoding (QuoteCollection::Part::encoding), or, for a book
// whose files differ in encoding, all in UTF-8, so that they sort as one list: the names of
// Windows-1252 files are recoded, every other file's names are UTF-8 already. A sort asks for the
// names of one file after another, mostly: the file of the last name is tried first. Used by one
// thread at a time; each thread of a sort gets a source of its own.
class QuoteCollectionNames : public NameSource {
  public:
    enum class Bytes { OfTheirFile, Utf8 };

    explicit QuoteCollectionNames(const QuoteCollection& collection, Bytes bytes = Bytes::OfTheirFile)
        : collection_(collection), bytes_(bytes) {}
    std::size_t count() const override { return static_cast<std::size_t>(collection_.count()); }
    void appendName(std::size_t i, std::string& out) const override;
    std::unique_ptr<NameSource> sourceForThread() const override {
        return std::make_unique<QuoteCollectionNames>(collection_, bytes_);
    }

  private:
    const QuoteCollection& collection_;
    Bytes bytes_;
    mutable std::size_t lastPart_ = 0;
    mutable std::string recoded_; // a Windows-1252 name on its way to UTF-8
};

// Reads the quote files of a folder (listQuoteFolder) one after the other, as readQuoteFile does
// each, into one collection; a file that cannot be read or holds no quote is passed over.
// Throws FileFailure as listQuoteFolder does when the folder itself cannot be read.
QuoteCollection readQuoteFolder(const std::string& path);

// A folder as readQuoteFolder reads it, anything else as a collection of the one file: then
// throws FileFailure as readQuoteFile does when it cannot be read. An empty file is a collection
// with no quotes, and nothing passed over.
QuoteCollection readQuoteCollection(const std::string& path);
// The collection of one quote file already opened, read through its descriptor.
QuoteCollection readQuoteCollection(RegularFile& file);

// Calls `found` with the number of every quote of the collection holding `text` (UTF-8), in each
// file by findQuotes (QuoteSearch.h) in that file's encoding, in quote order: folded, the text is
// the same in every encoding.
void findQuotes(const QuoteCollection& collection, std::string_view text,
                const std::function<void(std::int32_t)>& found);

} // namespace vq
