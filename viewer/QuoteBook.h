// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The quotes the viewer has open and its current quote: a quote file, or a folder of them read as
// one book (QuoteCollection.h), with the names in list order, the history of shown quotes and the
// random source. Every quote keeps its file, and with it its layout and its text encoding. Every
// window of the viewer looks at the same book; the book knows no window.

#include "files/FileFailure.h"
#include "quotedata/QuoteCollection.h"
#include "quotedata/QuoteFile.h"
#include "quotedata/QuoteHistory.h"
#include "quotedata/QuoteRandom.h"
#include "quotedata/QuoteText.h"
#include "text/TextCodec.h"
#include "viewer/BookRead.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemModel;

namespace vq {

class QuoteNameModel;

class QuoteBook : public QObject {
    Q_OBJECT
  public:
    // The one quote of a book that cannot be read.
    //: The one quote shown when no quote file can be read: it asks for a file to be opened.
    static constexpr const char* PlaceholderQuote =
        QT_TRANSLATE_NOOP("vq::QuoteBook", "Please Select New Quote File");

    // The random source is seeded from the clock here, once for the whole run.
    explicit QuoteBook(QObject* parent = nullptr);
    ~QuoteBook() override;

    // Loading. A load of a large file takes a moment: whoever asks for one shows that it is busy.
    //
    // What open() takes: a quote file only (the Open command's choice), or a folder too.
    using Accepts = BookSource::Accepts;
    // Makes `path` the quote file, or the folder of quote files, and reads it (see reload), when it
    // is a readable regular file (RegularFile.h) or, if accepted, a folder this user can list.
    // Anything else throws FileFailure("Cannot open file " + path, reason) and changes nothing: the
    // current quote and the file remembered stay.
    void open(const std::string& path, Accepts accepts = Accepts::File);
    // Makes `path` the quote file whatever it is, as the file the settings remember: one that cannot
    // be read becomes the placeholder quote and is still the file remembered, so a file on a drive
    // not mounted yet is not forgotten. Gives the failure to read it, if any.
    std::optional<FileFailure> openRemembered(const std::string& path);
    // Makes a book read elsewhere (the first book, read while the windows were built) the open one,
    // as openRemembered() does its path's.
    std::optional<FileFailure> openRead(ReadBook book);
    // Reads the quote file, or every file of the folder, again and rebuilds the index and the
    // names: what cannot be read becomes the one placeholder quote, and the failure is given back;
    // a folder's file that cannot be read, or holds no quote, is passed over (passedOver()). Ends
    // by making a random quote current, pushed on the history, which is never cleared.
    std::optional<FileFailure> reload();

    // The names of a book of more bytes than this are sorted while its first quote is on show:
    // until namesReady(), names() has no rows and namesPending() says so. NamesSortedAsideFrom
    // unless changed.
    void setNamesSortedAsideFrom(std::uint64_t bytes) { sortAsideFrom_ = bytes; }
    bool namesPending() const { return namesAside_.pending(); }
    // Waits until the names are in list order, if they are still being sorted.
    void waitForNames();

    const std::string& path() const { return path_; }
    // Whether the book was read from a folder of quote files.
    bool isFolder() const { return isFolder_; }
    const QuoteCollection& quotes() const { return quotes_; }
    // The files of a folder that add no quote, with the reasons, in file-name order.
    const std::vector<PassedOverFile>& passedOver() const { return quotes_.passedOver(); }
    std::int32_t count() const { return quotes_.count(); }

    // The file of quote q and the encoding of the text it holds: UTF-8 for a UTF-16 file, whose
    // text is read as UTF-8. A number the book lacks gets the first file's, or an empty UTF-8 one.
    const QuoteFile& fileOf(std::int32_t q) const;
    TextEncoding encodingOf(std::int32_t q) const;
    // The same for the quote on show.
    const QuoteFile& file() const { return fileOf(current_); }
    TextEncoding encoding() const { return encodingOf(current_); }
    // What names quote q's source in a caption: the file's name, or for a folder the folder's name
    // and the name of the file in it ("fortunes/computers"); the folder's name alone when the
    // quote is none of its files'.
    std::string sourceName(std::int32_t q) const;

    // The quote on show. After another file was opened, Back may bring a number this file lacks:
    // such a quote has no lines.
    std::int32_t current() const { return current_; }
    const QuoteHistory& history() const { return history_; }

    // Makes quote q the current one and pushes it on the history.
    void setCurrent(std::int32_t q);
    // The same for a quote drawn at random.
    void pickRandom();
    // Next and Previous stop at the last and the first quote; Back drops the newest entry of the
    // history and makes the one before it current, and needs two entries. Each says whether it
    // changed the current quote.
    bool next();
    bool previous();
    bool back();

    // The non-empty lines of quote q, each followed by "\n", as bytes of the file and as text.
    std::string quoteBytes(std::int32_t q, TextLimits limits = {}) const;
    QString quoteText(std::int32_t q, TextLimits limits = {}) const;

    // Every quote's name, in list order, each row with its quote number (QuoteNameModel).
    QAbstractItemModel* names() const;
    // Quote q's name as the lists show it.
    QString nameOf(std::int32_t q) const;
    // The quotes holding the typed text, in list order. The text is looked for in each file as that
    // file would hold it; text a file's encoding cannot hold is in none of its quotes.
    // Waits for the names first, if they are still being sorted.
    std::vector<std::uint32_t> find(const QString& typed);

    void seedRandom(std::uint64_t seed) { random_.seed(seed); }

  signals:
    // A file was read: the path, the count and the names may all be new.
    void fileLoaded();
    // The names of a book whose names were sorted aside are in list order now.
    void namesReady();
    // There was no memory to sort them: the book is the placeholder now, and this says why.
    void sortFailed(const FileFailure& failure);
    // Quote q was made current (also when it already was: each one counts on the history).
    void currentChanged(std::int32_t q);

  private:
    // Each load: the book on show goes, the path is looked at and read, and shown (show()).
    std::optional<FileFailure> load(BookSource source);
    void dropBook();
    std::optional<FileFailure> show(ReadBook book);
    void takeSortedNames();

    std::string path_;
    bool isFolder_ = false;
    QuoteCollection quotes_;
    QuoteNameModel* names_;
    std::uint64_t sortAsideFrom_ = NamesSortedAsideFrom;
    NamesSortedAside namesAside_; // of quotes_, which it must not outlive
    std::uint64_t loads_ = 0;     // tells a sort's word from that of an earlier book's sort
    std::int32_t current_ = 0;
    QuoteHistory history_;
    QuoteRandom random_;
};

} // namespace vq
