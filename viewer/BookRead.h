// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A quote book as read from its path: its quotes, indexed, and their names in list order. Each load
// looks at its path once (BookSource), and reads what that look found. Reading a big book is the
// better part of the viewer's start, and nobody looks at it before the windows are up, so the first
// one is chosen and read on a thread of its own (BookReadAhead) while they are built. The names of a
// book too big to sort at once are sorted beside it (NamesSortedAside) while its first quote shows.

#include "files/FileFailure.h"
#include "files/RegularFile.h"
#include "quotedata/QuoteCollection.h"
#include "quotedata/SideThread.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vq {

// A book of more bytes than this shows its first quote before its names are sorted: their sort
// would keep it off the screen for longer than reading the file does.
inline constexpr std::uint64_t NamesSortedAsideFrom = 100'000'000;

struct ReadBook;
class BookSource;
// The book `source` looked at; its names sorted unless it holds more than `sortAsideFrom` bytes. A
// failure to read it, of memory too, is the book's failure, never thrown.
ReadBook readBook(BookSource source, std::uint64_t sortAsideFrom = NamesSortedAsideFrom);

// A path once looked at: a quote file opened for reading, a folder this user can list, or neither,
// and why. What was looked at is what is read: the file through the descriptor of the look.
class BookSource {
  public:
    // What a load takes: a quote file only (the Open command's choice), or a folder too.
    enum class Accepts { File, FileOrFolder };

    BookSource(std::string path, Accepts accepts);

    const std::string& path() const { return path_; }
    bool isFolder() const { return folder_; }
    // Whether it can be read; else failure() says why.
    bool readable() const { return problem_.empty(); }
    FileFailure failure() const { return FileFailure("Cannot open file " + path_, problem_); }

  private:
    friend ReadBook readBook(BookSource source, std::uint64_t sortAsideFrom);

    std::string path_;
    bool folder_ = false;
    std::unique_ptr<RegularFile> file_;
    std::string problem_;
};

struct ReadBook {
    std::string path;
    bool isFolder = false;
    QuoteCollection quotes;
    // Nothing when the names are left to be sorted aside (NamesSortedAside).
    std::optional<std::vector<std::uint32_t>> order;
    // Why the path could not be read; the book then holds no quotes.
    std::optional<FileFailure> failure;
    // What the sort of names in other scripts than ASCII needs ICU to make the first time
    // (prepareListOrder), made beside the reading when the file's first bytes call for it; waited
    // for when the book is taken apart, by which time its names are sorted.
    SideThread namesPrepared;
};

// The positions of the book's quotes in list order. Once `stop` is set the sort ends as soon as it
// can by throwing SortStopped.
std::vector<std::uint32_t> namesInListOrder(const QuoteCollection& quotes,
                                            const std::atomic<bool>* stop = nullptr);
struct SortStopped {};

// The first book of a run, chosen once: the one named on the command line when one is named and it
// can be read, else the one the settings remember.
struct FirstBook {
    // Why the one named was not taken.
    std::optional<FileFailure> namedRefused;
    ReadBook book;
};
FirstBook readFirstBook(const std::string& named, const std::string& remembered,
                        std::uint64_t sortAsideFrom = NamesSortedAsideFrom);

// The first book chosen and read on a second thread from the moment this is made.
class BookReadAhead {
  public:
    // Reads nothing.
    BookReadAhead() = default;
    // Begins readFirstBook(named, remembered); when no thread is to be had, take() reads it.
    BookReadAhead(std::string named, std::string remembered,
                  std::uint64_t sortAsideFrom = NamesSortedAsideFrom);

    // The first book, once the thread is done with it. Only the first call can give it.
    FirstBook take();

  private:
    struct Paths {
        std::string named, remembered;
        std::uint64_t sortAsideFrom;
    };
    std::optional<Paths> unread_; // the book's paths while no thread reads them
    std::future<FirstBook> book_;
    SideThread thread_;
};

// The names of a book in list order, sorted on a thread of their own.
class NamesSortedAside {
  public:
    NamesSortedAside() = default;
    // Begins sorting the names of `quotes`, which must stay as they are until this is done or
    // stopped; `ready` is called on the sorting thread once the order is there. When no thread is
    // to be had, take() sorts them.
    NamesSortedAside(const QuoteCollection& quotes, std::function<void()> ready);
    // Stops the sort.
    ~NamesSortedAside() { stop(); }
    NamesSortedAside(NamesSortedAside&&) = default;
    NamesSortedAside& operator=(NamesSortedAside&& other) noexcept;

    // Whether an order is still to be taken.
    bool pending() const { return book_.valid() || unsorted_ != nullptr; }
    // The order, waited for if need be. Only the first call can give it.
    std::vector<std::uint32_t> take();
    // Ends the sort as soon as it can, and waits for its thread; nothing is to be taken then.
    void stop() noexcept;

  private:
    const QuoteCollection* unsorted_ = nullptr; // while no thread sorts them
    std::unique_ptr<std::atomic<bool>> stop_;
    std::future<std::vector<std::uint32_t>> book_;
    SideThread thread_;
};

} // namespace vq
