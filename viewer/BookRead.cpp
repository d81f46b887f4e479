// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/BookRead.h"

#include "nameorder/NameOrder.h"
#include "quotedata/QuoteFolder.h"

#include <algorithm>
#include <system_error>
#include <thread>
#include <tuple>
#include <utility>

namespace vq {

namespace {

// What the name sort's tables may take. A file is held as its text and at most four bytes a quote
// for where the quotes start; the list of names takes four bytes a quote, parting the names into
// buckets one more. The tables get what that leaves of three times the files' size, and never less
// than 16 MB (the tables of some two hundred thousand names at once, which a file of a few
// megabytes is welcome to).
std::size_t nameSortBudget(const QuoteCollection& quotes) {
    std::size_t size = 0;
    for (const QuoteCollection::Part& part : quotes.parts())
        size += part.file.text().size();
    const std::size_t held = size + 9 * static_cast<std::size_t>(quotes.count());
    return std::max<std::size_t>(std::size_t{16} << 20, 3 * size > held ? 3 * size - held : 0);
}

} // namespace

std::vector<std::uint32_t> namesInListOrder(const QuoteCollection& quotes) {
    const std::size_t budget = nameSortBudget(quotes);
    if (const auto shared = quotes.commonEncoding())
        return listOrder(QuoteCollectionNames(quotes), *shared, budget);
    return listOrder(QuoteCollectionNames(quotes, QuoteCollectionNames::Bytes::Utf8), TextEncoding::Utf8,
                     budget);
}

ReadBook readBook(const std::string& path) {
    ReadBook book;
    book.isFolder = isFolder(path);
    book.quotes = readQuoteCollection(path);
    book.order = namesInListOrder(book.quotes);
    return book;
}

BookReadAhead::BookReadAhead(std::string path) : path_(std::move(path)) {
    try {
        // The thread works on a copy of the path and on nothing else.
        std::tie(book_, thread_) = runAside([path = path_] { return readBook(path); });
    } catch (const std::system_error&) {
        return; // no thread to be had: the book is read when it is opened
    }
    try {
        // Beside the reading, which takes as long; on one or two processors it would only slow the
        // reading and the windows down, and the sort does it anyway when it needs it.
        if (std::thread::hardware_concurrency() > 2)
            collation_ = SideThread(prepareListOrder);
    } catch (const std::system_error&) {
    }
}

std::optional<ReadBook> BookReadAhead::take(const std::string& path) {
    if (!book_.valid())
        return std::nullopt;
    std::future<ReadBook> book = std::move(book_);
    // Its book is whole once the thread has ended; a book not taken goes before another is read.
    thread_.join();
    if (path == path_)
        return book.get(); // a failure to read it comes out here, as from readBook()
    return std::nullopt;
}

} // namespace vq
