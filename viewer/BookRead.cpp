// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/BookRead.h"

#include "nameorder/NameOrder.h"
#include "quotedata/QuoteFolder.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <fcntl.h>
#include <new>
#include <system_error>
#include <thread>
#include <tuple>
#include <unistd.h>
#include <utility>

namespace vq {

namespace {

// The bytes of the book's texts.
std::uint64_t bookBytes(const QuoteCollection& quotes) {
    std::uint64_t size = 0;
    for (const QuoteCollection::Part& part : quotes.parts())
        size += part.file.text().size();
    return size;
}

// What the name sort's tables may take. A file is held as its text and at most four bytes a quote
// for where the quotes start; the list of names takes four bytes a quote, parting the names into
// buckets one more. The tables get what that leaves of three times the files' size, and never less
// than 16 MB (the tables of some two hundred thousand names at once, which a file of a few
// megabytes is welcome to).
std::size_t nameSortBudget(const QuoteCollection& quotes) {
    const auto size = static_cast<std::size_t>(bookBytes(quotes));
    const std::size_t held = size + 9 * static_cast<std::size_t>(quotes.count());
    return std::max<std::size_t>(std::size_t{16} << 20, 3 * size > held ? 3 * size - held : 0);
}

// Names that end their sort once `stop` is set: the next name asked for throws SortStopped, which
// every thread of the sort passes on.
class StoppableNames : public NameSource {
  public:
    StoppableNames(const NameSource& names, const std::atomic<bool>& stop) : names_(names), stop_(stop) {}
    StoppableNames(std::unique_ptr<NameSource> names, const std::atomic<bool>& stop)
        : owned_(std::move(names)), names_(*owned_), stop_(stop) {}
    std::size_t count() const override { return names_.count(); }
    void appendName(std::size_t i, std::string& out) const override {
        if (stop_.load(std::memory_order_relaxed))
            throw SortStopped{};
        names_.appendName(i, out);
    }
    std::unique_ptr<NameSource> sourceForThread() const override {
        std::unique_ptr<NameSource> names = names_.sourceForThread();
        return names ? std::make_unique<StoppableNames>(std::move(names), stop_) : nullptr;
    }

  private:
    std::unique_ptr<NameSource> owned_;
    const NameSource& names_;
    const std::atomic<bool>& stop_;
};

} // namespace

std::vector<std::uint32_t> namesInListOrder(const QuoteCollection& quotes, const std::atomic<bool>* stop) {
    const std::size_t budget = nameSortBudget(quotes);
    const auto sorted = [&](const NameSource& names, TextEncoding encoding) {
        return stop ? listOrder(StoppableNames(names, *stop), encoding, budget)
                    : listOrder(names, encoding, budget);
    };
    if (const auto shared = quotes.commonEncoding())
        return sorted(QuoteCollectionNames(quotes), *shared);
    return sorted(QuoteCollectionNames(quotes, QuoteCollectionNames::Bytes::Utf8), TextEncoding::Utf8);
}

BookSource::BookSource(std::string path, Accepts accepts) : path_(std::move(path)) {
    // The one look at the path: a quote file is opened here and read through this descriptor.
    file_ = std::make_unique<RegularFile>(path_);
    if (file_->isOpen())
        return;
    if (file_->problem() == FileProblem::Folder && accepts == Accepts::FileOrFolder) {
        file_.reset();
        // Listed only when it is read; a folder that cannot be listed is refused now, while the
        // quotes on show are still there.
        const int folder = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder < 0) {
            problem_ = systemReason(errno);
            return;
        }
        ::close(folder);
        folder_ = true;
        return;
    }
    problem_ = file_->reason();
    file_.reset();
}

// Whether the file's first bytes hold any other than ASCII, as names in other scripts do: ICU then
// takes milliseconds to make ready what the sort of such names needs the first time, made beside
// the reading and indexing, which take as long. Plain ASCII starts, as most files do, need none of
// it, and spare the window being built the work beside it.
bool mayHoldOtherScripts(const RegularFile& file) {
    std::array<unsigned char, 16384> first;
    const ssize_t got = ::pread(file.descriptor(), first.data(), first.size(), 0);
    return got > 0 &&
           std::any_of(first.begin(), first.begin() + got, [](unsigned char c) { return c >= 0x80; });
}

// prepareListOrder() beside the reading and indexing; nothing on a machine of one or two
// processors, where it would only slow down the work it is to go beside.
SideThread prepareNamesAside() {
    if (std::thread::hardware_concurrency() > 2) {
        try {
            return SideThread(prepareListOrder);
        } catch (const std::system_error&) {
            // No thread to be had: the sort does it when it needs it.
        }
    }
    return {};
}

ReadBook readBook(BookSource source, std::uint64_t sortAsideFrom) {
    ReadBook book;
    book.path = source.path_;
    book.isFolder = source.folder_;
    try {
        if (!source.readable())
            throw source.failure();
        if (source.file_ && mayHoldOtherScripts(*source.file_))
            book.namesPrepared = prepareNamesAside();
        book.quotes = source.folder_ ? readQuoteFolder(source.path_) : readQuoteCollection(*source.file_);
        source.file_.reset();
        if (bookBytes(book.quotes) <= sortAsideFrom)
            book.order = namesInListOrder(book.quotes);
    } catch (const FileFailure& unreadable) {
        book.failure = unreadable;
    } catch (const std::bad_alloc&) {
        book.failure = FileFailure("Cannot open file " + book.path, systemReason(ENOMEM));
    } catch (const std::exception&) {
        book.failure = FileFailure("Cannot open file " + book.path, {});
    }
    if (book.failure) {
        book.quotes = {};
        book.order.reset();
    }
    return book;
}

FirstBook readFirstBook(const std::string& named, const std::string& remembered,
                        std::uint64_t sortAsideFrom) {
    FirstBook first;
    if (!named.empty()) {
        BookSource source(named, BookSource::Accepts::FileOrFolder);
        if (source.readable()) {
            first.book = readBook(std::move(source), sortAsideFrom);
            if (!first.book.failure)
                return first;
            first.namedRefused = first.book.failure;
            first.book = {}; // gone before the remembered one is read
        } else {
            first.namedRefused = source.failure();
        }
    }
    // Whatever it is: one that cannot be read is still the one remembered.
    first.book = readBook(BookSource(remembered, BookSource::Accepts::FileOrFolder), sortAsideFrom);
    return first;
}

BookReadAhead::BookReadAhead(std::string named, std::string remembered, std::uint64_t sortAsideFrom)
    : unread_(Paths{std::move(named), std::move(remembered), sortAsideFrom}) {
    try {
        // The thread works on a copy of the paths and on nothing else.
        std::tie(book_, thread_) = runAside(
            [paths = *unread_] { return readFirstBook(paths.named, paths.remembered, paths.sortAsideFrom); });
        unread_.reset();
    } catch (const std::system_error&) {
        return; // no thread to be had: the book is read when it is taken
    }
}

FirstBook BookReadAhead::take() {
    if (unread_) {
        const Paths paths = std::move(*unread_);
        unread_.reset();
        return readFirstBook(paths.named, paths.remembered, paths.sortAsideFrom);
    }
    std::future<FirstBook> book = std::move(book_);
    thread_.join();
    return book.get();
}

NamesSortedAside::NamesSortedAside(const QuoteCollection& quotes, std::function<void()> ready)
    : unsorted_(&quotes), stop_(std::make_unique<std::atomic<bool>>(false)) {
    try {
        std::tie(book_, thread_) = runAside([&quotes, stop = stop_.get(), ready = std::move(ready)] {
            std::vector<std::uint32_t> order = namesInListOrder(quotes, stop);
            ready();
            return order;
        });
        unsorted_ = nullptr;
    } catch (const std::system_error&) {
    }
}

NamesSortedAside& NamesSortedAside::operator=(NamesSortedAside&& other) noexcept {
    stop();
    unsorted_ = std::exchange(other.unsorted_, nullptr);
    stop_ = std::move(other.stop_);
    book_ = std::move(other.book_);
    thread_ = std::move(other.thread_);
    return *this;
}

std::vector<std::uint32_t> NamesSortedAside::take() {
    if (const QuoteCollection* quotes = std::exchange(unsorted_, nullptr))
        return namesInListOrder(*quotes);
    std::future<std::vector<std::uint32_t>> order = std::move(book_);
    thread_.join();
    return order.get();
}

void NamesSortedAside::stop() noexcept {
    unsorted_ = nullptr;
    if (stop_)
        stop_->store(true, std::memory_order_relaxed);
    thread_.join();
    book_ = {};
}

} // namespace vq
