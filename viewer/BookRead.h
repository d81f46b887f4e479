// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quote book as read from its path: its quotes, indexed, and their names in list order. Reading a
// big book is the better part of the viewer's start, and nobody looks at it before the windows are
// up, so the first one is read on a thread of its own (BookReadAhead) while they are built.

#include "quotedata/QuoteCollection.h"
#include "quotedata/SideThread.h"

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace vq {

struct ReadBook {
    bool isFolder = false;
    QuoteCollection quotes;
    std::vector<std::uint32_t> order;
};

// The book at `path`, a quote file or a folder of them. Throws as readQuoteCollection does.
ReadBook readBook(const std::string& path);
// The positions of the book's quotes in list order.
std::vector<std::uint32_t> namesInListOrder(const QuoteCollection& quotes);

// A book read on a second thread from the moment this is made, for the load of its path to take.
class BookReadAhead {
  public:
    // Reads nothing.
    BookReadAhead() = default;
    // Begins reading `path`; when no thread is to be had, nothing is read ahead.
    explicit BookReadAhead(std::string path);

    // The book read ahead when it is `path`'s, once the thread is done with it (its failure to read
    // is thrown here, as readBook() throws it). For any other path nothing, and the book read ahead
    // is let go once the thread has ended, so that two books are never held at once; it may be
    // stale by then. Either way only the first call can give it.
    std::optional<ReadBook> take(const std::string& path);

  private:
    std::string path_;
    std::future<ReadBook> book_;
    SideThread thread_;
    SideThread collation_; // the name sort's tables, made ready beside the reading
};

} // namespace vq
