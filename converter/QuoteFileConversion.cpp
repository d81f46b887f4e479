// SPDX-License-Identifier: GPL-3.0-or-later
#include "converter/QuoteFileConversion.h"

#include "files/AtomicFile.h"
#include "files/FileFailure.h"
#include "files/FileLocation.h"
#include "files/FileLock.h"
#include "files/RegularFile.h"

#include <algorithm>
#include <sys/stat.h>

namespace vq {

namespace {

// A file replaced through FileReplacement, its bytes gathered in a buffer and written a piece at a
// time.
class PiecewiseReplacement {
  public:
    PiecewiseReplacement(const FileLocation& target, std::size_t pieceSize,
                         FileReplacement::Replaces replaces = FileReplacement::Replaces::TheFile,
                         mode_t mode = 0)
        : file_(target, replaces, mode), pieceSize_(pieceSize) {
        buffer_.reserve(pieceSize + pieceSize / 2);
    }

    bool ok() const { return file_.ok(); }
    const std::string& reason() const { return file_.reason(); }
    std::string& buffer() { return buffer_; }

    void writeFullPiece() {
        if (buffer_.size() >= pieceSize_)
            write();
    }

    // Writes what is left and renames the file into place; false when anything failed.
    bool commit() {
        write();
        return file_.commit();
    }

  private:
    void write() {
        file_.write(buffer_);
        buffer_.clear();
    }

    FileReplacement file_;
    std::size_t pieceSize_;
    std::string buffer_;
};

// Reads a file in pieces; any failure is "Cannot open file " + path, without a reason, as the
// converter has always said it.
class PiecewiseReader {
  public:
    // Only a readable regular file is converted: a named pipe would hold the window until someone
    // wrote to it, and a device such as /dev/zero would never end. A file that grows meanwhile is
    // read up to the size it had when it was opened.
    explicit PiecewiseReader(const FileLocation& source)
        : file_(source.folder(), source.name(), source.path()) {
        if (!file_.isOpen())
            file_.fail({});
    }

    // The permissions the file has, for its copy.
    mode_t permissions() const {
        struct stat st {};
        return ::fstat(file_.descriptor(), &st) == 0 ? st.st_mode & 0777 : 0600;
    }

    // The next piece, empty at the end of the file.
    std::string_view read(std::string& buffer) {
        const ssize_t n = file_.read(buffer.data(), buffer.size());
        if (n < 0)
            file_.fail({});
        return std::string_view(buffer.data(), static_cast<std::size_t>(n));
    }

  private:
    RegularFile file_;
};

} // namespace

std::int64_t convertQuoteFile(const std::string& path, InputLayout layout, const ConversionProgress& progress,
                              std::size_t chunkSize, const ConversionPieceDone& pieceDone) {
    chunkSize = std::max<std::size_t>(chunkSize, 1);
    // Found by the rule of every file the suite rewrites: through no link of another user's.
    const FileLocation source(path, "Cannot open file " + path);
    // What is refused without a look at its bytes is refused before anything is made: no lock file
    // beside a file that is not there, no copy begun of a folder.
    const mode_t permissions = PiecewiseReader(source).permissions();
    const std::string backupPath = path + ".bak";
    // The copy is a new file of the user's, never written through a link, and no more readable
    // to others than the file it copies.
    const FileLocation backup(backupPath, "Cannot create file " + backupPath, FileLocation::LastPart::NoLink);
    PiecewiseReplacement backupFile(backup, chunkSize, FileReplacement::Replaces::OnlyOwnCopy, permissions);
    if (!backupFile.ok())
        throw FileFailure("Cannot create file " + backupPath, backupFile.reason());
    // The viewer's lock on the same file, for the whole conversion: a favourite added meanwhile
    // goes in before the file is read, or after it is replaced, never into the gap. The lock file
    // stays for the next conversion, as every lock file does.
    const FileLock lock(source);
    if (!lock.acquired())
        throw FileFailure("Cannot create file " + path, FileLock::HeldElsewhere);
    PiecewiseReader reader(source);
    PiecewiseReplacement resultFile(source, chunkSize);

    PiecewiseConversion conversion(layout, backupFile.buffer(), resultFile.buffer(), progress);
    std::string piece(chunkSize, '\0');
    for (;;) {
        const std::string_view bytes = reader.read(piece);
        if (bytes.empty())
            break;
        conversion.feed(bytes);
        backupFile.writeFullPiece();
        resultFile.writeFullPiece();
        if (pieceDone)
            pieceDone();
    }
    conversion.finish();

    // The copy is complete on disk before the file itself is replaced.
    if (!backupFile.commit())
        throw FileFailure("Cannot create file " + backupPath, backupFile.reason());
    if (!resultFile.commit())
        throw FileFailure("Cannot create file " + path, resultFile.reason());
    return conversion.quoteCounter();
}

} // namespace vq
