// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteBook.h"

#include "NameSort.h"
#include "QuoteFileText.h"
#include "QuoteNameModel.h"
#include "QuoteSearch.h"
#include "RegularFile.h"
#include "SettingsKeys.h"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <new>
#include <string_view>

namespace vq {

namespace {

// What the name sort's tables may take. A file is held as its text and at most four bytes a quote
// for where the quotes start; the list of names takes four bytes a quote, parting the names into
// buckets one more. The tables get what that leaves of three times the file's size, and never less
// than 16 MB (the tables of some two hundred thousand names at once, which a file of a few
// megabytes is welcome to).
std::size_t nameSortBudget(const QuoteFile& file) {
    const std::size_t size = file.text().size();
    const std::size_t held = size + 9 * static_cast<std::size_t>(file.count());
    return std::max<std::size_t>(std::size_t{16} << 20, 3 * size > held ? 3 * size - held : 0);
}

} // namespace

QuoteBook::QuoteBook(QObject* parent) : QObject(parent), names_(new QuoteNameModel(this)) {
    random_.seedFromClock();
}

QuoteBook::~QuoteBook() = default;

void QuoteBook::open(const std::string& path) {
    // A named pipe would hold the program until someone writes into it, a device such as /dev/zero
    // never ends, and a missing file would only show the placeholder: none of them may take the
    // place of the file on show.
    if (const std::string reason = quoteFileProblem(path); !reason.empty())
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
    try {
        // The old file and its list go first: two files are never held at once.
        names_->reset(&file_, {}, encoding_);
        file_ = {};
        // A UTF-16 file arrives as UTF-8, which is then the encoding of everything the book holds.
        QuoteFileText text = readQuoteFileText(path_, QuoteFile::MaxText);
        file_ = QuoteFile(std::move(text.text));
        // The file holds the text before any NUL byte: what follows has no say in the decoding.
        encoding_ = text.utf16 ? TextEncoding::Utf8 : detectEncoding(file_.text());
    } catch (const FileFailure& unreadable) {
        failure = unreadable;
    } catch (const std::bad_alloc&) {
        failure = FileFailure("Cannot open file " + path_, systemReason(ENOMEM));
    } catch (const std::exception&) {
        failure = FileFailure("Cannot open file " + path_, {});
    }
    if (failure) {
        file_ = QuoteFile(std::string_view(keys::PlaceholderQuote));
        encoding_ = TextEncoding::Utf8;
    }
    names_->reset(&file_, listOrder(QuoteFileNames(file_), encoding_, nameSortBudget(file_)), encoding_);
    emit fileLoaded();
    pickRandom();
    return failure;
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
    // A number beyond this file names no lines.
    return shownQuoteText(file_.quote(q), limits, file_.showsEmptyLines());
}

QString QuoteBook::quoteText(std::int32_t q, TextLimits limits) const {
    return decodeText(quoteBytes(q, limits), encoding_);
}

QAbstractItemModel* QuoteBook::names() const {
    return names_;
}

QString QuoteBook::nameOf(std::int32_t q) const {
    return names_->nameOf(q);
}

std::vector<std::uint32_t> QuoteBook::find(const QString& typed) const {
    const std::string text = encodeText(typed, encoding_);
    // Text the encoding cannot hold must not turn into "?" and find question marks.
    if (decodeText(text, encoding_) != typed)
        return {};
    std::vector<bool> found(static_cast<std::size_t>(count()));
    findQuotes(file_, text, [&](std::int32_t q) { found[static_cast<std::size_t>(q)] = true; });
    return names_->inListOrder(found);
}

} // namespace vq
