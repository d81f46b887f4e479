// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteBook.h"

#include "NameSort.h"
#include "QuoteFileText.h"
#include "QuoteFolder.h"
#include "QuoteNameModel.h"
#include "QuoteSearch.h"
#include "QuoteText.h"
#include "RegularFile.h"
#include "SettingsKeys.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <new>
#include <sched.h>
#include <string_view>
#include <system_error>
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

// The names of a book whose files differ in encoding, all as UTF-8, so that they sort as one list.
// The files that are UTF-8 already, as most are, give their bytes as they are.
class Utf8Names : public NameSource {
  public:
    explicit Utf8Names(const QuoteCollection& quotes) : quotes_(quotes) {}
    std::size_t count() const override { return static_cast<std::size_t>(quotes_.count()); }
    void appendName(std::size_t i, std::string& out) const override {
        const auto q = static_cast<std::int32_t>(i);
        const TextEncoding encoding = quotes_.partOf(q)->encoding;
        if (encoding == TextEncoding::Utf8) {
            quotes_.appendListName(out, q);
            return;
        }
        std::string name;
        quotes_.appendListName(name, q);
        out += decodeText(name, encoding).toStdString();
    }

  private:
    const QuoteCollection& quotes_;
};

std::vector<std::uint32_t> namesInListOrder(const QuoteCollection& quotes) {
    const std::size_t budget = nameSortBudget(quotes);
    if (const auto shared = quotes.commonEncoding())
        return listOrder(QuoteCollectionNames(quotes), *shared, budget);
    return listOrder(Utf8Names(quotes), TextEncoding::Utf8, budget);
}

// The last part of a folder's path, also when the path ends in "/".
std::string folderName(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return nameFromFilename(path);
}

// Linux often starts a new thread on the processor of the thread that made it, where the two take
// turns for the few milliseconds the reading lasts, and the windows are built no sooner than if
// the book were read in turn: the reading thread keeps off the processor of the one building them,
// where the process may run elsewhere.
void keepOffProcessor(int processor) {
    cpu_set_t allowed;
    if (processor < 0 || ::sched_getaffinity(0, sizeof allowed, &allowed) != 0)
        return;
    CPU_CLR(processor, &allowed);
    if (CPU_COUNT(&allowed) > 0)
        ::sched_setaffinity(0, sizeof allowed, &allowed);
}

const QuoteFile NoFile;

} // namespace

QuoteBook::QuoteBook(QObject* parent) : QObject(parent), names_(new QuoteNameModel(this)) {
    random_.seedFromClock();
}

QuoteBook::~QuoteBook() = default;

QuoteBook::ReadBook QuoteBook::readBook(const std::string& path) {
    ReadBook book;
    book.isFolder = vq::isFolder(path);
    book.quotes = readQuoteCollection(path);
    book.order = namesInListOrder(book.quotes);
    return book;
}

void QuoteBook::readAside(const std::string& path) {
    asidePath_ = path;
    try {
        // The thread works on a copy of the path and on nothing of the book's.
        aside_ = std::async(std::launch::async, [path, builder = ::sched_getcpu()] {
            keepOffProcessor(builder);
            return readBook(path);
        });
    } catch (const std::system_error&) {
        aside_ = {}; // no thread to be had: the book is read when it is opened
    }
}

QuoteBook::ReadBook QuoteBook::takeOrRead() {
    if (aside_.valid()) {
        std::future<ReadBook> aside = std::move(aside_);
        if (asidePath_ == path_)
            return aside.get(); // a failure to read it comes out here, as from readBook()
        // Waits for the thread, and lets its book go before another is read.
        aside = {};
    }
    return readBook(path_);
}

void QuoteBook::open(const std::string& path, Accepts accepts) {
    // A named pipe would hold the program until someone writes into it, a device such as /dev/zero
    // never ends, and a missing file would only show the placeholder: none of them may take the
    // place of the quotes on show.
    const std::string reason =
        accepts == Accepts::FileOrFolder ? quoteSourceProblem(path) : quoteFileProblem(path);
    if (!reason.empty())
        throw FileFailure("Cannot open file " + path, reason);
    path_ = path;
    // Gone or changed in the moment since: the placeholder shows, and the user learns why.
    if (auto failure = reload())
        throw *failure;
}

std::optional<FileFailure> QuoteBook::openRemembered(const std::string& path) {
    path_ = path;
    return reload();
}

std::optional<FileFailure> QuoteBook::reload() {
    std::optional<FileFailure> failure;
    std::vector<std::uint32_t> order;
    try {
        // The old quotes and their list go first: two books are never held at once.
        names_->reset(nullptr, {});
        quotes_ = {};
        ReadBook book = takeOrRead();
        isFolder_ = book.isFolder;
        quotes_ = std::move(book.quotes);
        order = std::move(book.order);
    } catch (const FileFailure& unreadable) {
        failure = unreadable;
    } catch (const std::bad_alloc&) {
        failure = FileFailure("Cannot open file " + path_, systemReason(ENOMEM));
    } catch (const std::exception&) {
        failure = FileFailure("Cannot open file " + path_, {});
    }
    if (failure) {
        // The placeholder is no file of a folder: the caption names the path alone.
        isFolder_ = false;
        quotes_ =
            QuoteCollection(path_, QuoteFile(std::string_view(keys::PlaceholderQuote)), TextEncoding::Utf8);
        order = namesInListOrder(quotes_);
    }
    names_->reset(&quotes_, std::move(order));
    emit fileLoaded();
    pickRandom();
    return failure;
}

const QuoteFile& QuoteBook::fileOf(std::int32_t q) const {
    if (const QuoteCollection::Part* part = quotes_.partOf(q))
        return part->file;
    return quotes_.parts().empty() ? NoFile : quotes_.parts().front().file;
}

TextEncoding QuoteBook::encodingOf(std::int32_t q) const {
    if (const QuoteCollection::Part* part = quotes_.partOf(q))
        return part->encoding;
    return quotes_.parts().empty() ? TextEncoding::Utf8 : quotes_.parts().front().encoding;
}

std::string QuoteBook::sourceName(std::int32_t q) const {
    if (!isFolder_)
        return nameFromFilename(path_);
    std::string name = folderName(path_);
    if (const QuoteCollection::Part* part = quotes_.partOf(q))
        name += "/" + part->name;
    return name;
}

void QuoteBook::setCurrent(std::int32_t q) {
    current_ = q;
    history_.push(q);
    emit currentChanged(q);
}

void QuoteBook::pickRandom() {
    setCurrent(random_.below(count()));
}

bool QuoteBook::next() {
    if (current_ >= count() - 1)
        return false;
    setCurrent(current_ + 1);
    return true;
}

bool QuoteBook::previous() {
    if (current_ <= 0)
        return false;
    setCurrent(current_ - 1);
    return true;
}

bool QuoteBook::back() {
    const auto previous = history_.takeBack();
    if (!previous)
        return false;
    setCurrent(*previous);
    return true;
}

std::string QuoteBook::quoteBytes(std::int32_t q, TextLimits limits) const {
    // A number beyond this book names no lines.
    const QuoteCollection::Part* part = quotes_.partOf(q);
    if (!part)
        return {};
    return shownQuoteText(quotes_.quote(q), limits, part->file.showsEmptyLines());
}

QString QuoteBook::quoteText(std::int32_t q, TextLimits limits) const {
    return decodeText(quoteBytes(q, limits), encodingOf(q));
}

QAbstractItemModel* QuoteBook::names() const {
    return names_;
}

QString QuoteBook::nameOf(std::int32_t q) const {
    return names_->nameOf(q);
}

std::vector<std::uint32_t> QuoteBook::find(const QString& typed) const {
    std::vector<bool> found(static_cast<std::size_t>(count()));
    findQuotes(quotes_, typed.toStdString(),
               [&](std::int32_t q) { found[static_cast<std::size_t>(q)] = true; });
    return names_->inListOrder(found);
}

} // namespace vq
