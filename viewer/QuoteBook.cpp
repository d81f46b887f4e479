// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/QuoteBook.h"

#include "files/RegularFile.h"
#include "quotedata/QuoteFileText.h"
#include "quotedata/QuoteFolder.h"
#include "quotedata/QuoteSearch.h"
#include "quotedata/QuoteText.h"
#include "viewer/BookRead.h"
#include "viewer/QuoteNameModel.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <new>
#include <string_view>
#include <system_error>
#include <utility>

namespace vq {

namespace {

// The last part of a folder's path, also when the path ends in "/".
std::string folderName(std::string_view path) {
    while (path.size() > 1 && path.back() == '/')
        path.remove_suffix(1);
    return nameFromFilename(path);
}

const QuoteFile NoFile;

} // namespace

QuoteBook::QuoteBook(QObject* parent) : QObject(parent), names_(new QuoteNameModel(this)) {
    random_.seedFromClock();
}

QuoteBook::~QuoteBook() {
    // Before the quotes it sorts go, and before anything it might say could reach this book.
    namesAside_.stop();
}

void QuoteBook::open(const std::string& path, Accepts accepts) {
    // A named pipe would hold the program until someone writes into it, a device such as /dev/zero
    // never ends, and a missing file would only show the placeholder: none of them may take the
    // place of the quotes on show.
    BookSource source(path, accepts);
    if (!source.readable())
        throw source.failure();
    // Gone or changed in the moment since: the placeholder shows, and the user learns why.
    if (auto failure = load(std::move(source)))
        throw *failure;
}

std::optional<FileFailure> QuoteBook::openRemembered(const std::string& path) {
    return load(BookSource(path, Accepts::FileOrFolder));
}

std::optional<FileFailure> QuoteBook::reload() {
    return load(BookSource(path_, Accepts::FileOrFolder));
}

std::optional<FileFailure> QuoteBook::openRead(ReadBook book) {
    dropBook();
    return show(std::move(book));
}

std::optional<FileFailure> QuoteBook::load(BookSource source) {
    dropBook();
    return show(readBook(std::move(source), sortAsideFrom_));
}

void QuoteBook::dropBook() {
    // The old quotes and their list go first: two books are never held at once.
    namesAside_.stop();
    names_->reset(nullptr, {});
    quotes_ = {};
}

std::optional<FileFailure> QuoteBook::show(ReadBook book) {
    ++loads_;
    path_ = std::move(book.path);
    isFolder_ = book.isFolder;
    quotes_ = std::move(book.quotes);
    std::optional<std::vector<std::uint32_t>> order = std::move(book.order);
    if (book.failure) {
        // The placeholder is no file of a folder: the caption names the path alone.
        isFolder_ = false;
        quotes_ = QuoteCollection(path_, QuoteFile(std::string_view(tr(PlaceholderQuote).toStdString())),
                                  TextEncoding::Utf8);
        order = namesInListOrder(quotes_);
    }
    if (order) {
        names_->reset(&quotes_, std::move(*order));
    } else {
        // The rows come when the sort is done; their names are there already.
        names_->reset(&quotes_, {});
        namesAside_ = NamesSortedAside(quotes_, [this, load = loads_] {
            QMetaObject::invokeMethod(
                this,
                [this, load] {
                    if (load == loads_)
                        takeSortedNames();
                },
                Qt::QueuedConnection);
        });
    }
    emit fileLoaded();
    pickRandom();
    return book.failure;
}

void QuoteBook::waitForNames() {
    takeSortedNames();
}

void QuoteBook::takeSortedNames() {
    if (!namesAside_.pending())
        return;
    std::vector<std::uint32_t> order;
    try {
        order = namesAside_.take();
    } catch (const std::bad_alloc&) {
        // As for a book whose names do not fit beside it when sorted at once: the placeholder.
        const FileFailure failure("Cannot open file " + path_, systemReason(ENOMEM));
        ReadBook unsorted;
        unsorted.path = path_;
        unsorted.failure = failure;
        dropBook();
        show(std::move(unsorted));
        emit namesReady();
        emit sortFailed(failure);
        return;
    }
    names_->reset(&quotes_, std::move(order));
    emit namesReady();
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

std::vector<std::uint32_t> QuoteBook::find(const QString& typed) {
    waitForNames();
    std::vector<bool> found(static_cast<std::size_t>(count()));
    findQuotes(quotes_, typed.toStdString(),
               [&](std::int32_t q) { found[static_cast<std::size_t>(q)] = true; });
    return names_->inListOrder(found);
}

} // namespace vq
