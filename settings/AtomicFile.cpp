// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include "FileFailure.h"
#include "FileNameText.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <unistd.h>

namespace vq {

namespace {

std::string qtReason(const QSaveFile& file) {
    return file.errorString().toLocal8Bit().toStdString();
}

} // namespace

int writeAllBytes(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        // A short write (the disk filled up in the middle) says why only at the next try.
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

// QSaveFile writes a temporary file in the target's folder, copies the old file's permissions,
// fsyncs on commit and renames; it never falls back to writing the target in place.
FileReplacement::FileReplacement(const std::string& path)
    : file_(std::make_unique<QSaveFile>(fileNameText(path))) {
    if (path.empty())
        fail(systemReason(ENOENT));
    // A name that is no valid UTF-8 would be written under another name (FileNameText.h): refused,
    // so that no other file is made or replaced.
    else if (QFile::encodeName(file_->fileName()).toStdString() != path)
        fail(systemReason(EILSEQ));
    else if (!file_->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(qtReason(*file_));
    else
        ok_ = true;
}

FileReplacement::~FileReplacement() = default;

void FileReplacement::fail(std::string reason) {
    ok_ = false;
    reason_ = std::move(reason);
}

void FileReplacement::write(std::string_view bytes) {
    if (!ok_ || bytes.empty())
        return;
    // Written straight to the temporary file, so the system's own reason for a short write (a full
    // disk, a file size limit) is kept: Qt words one as "Unknown error". commit() would lose a short
    // write altogether and rename a cut-off file over the old one.
    if (const int error = writeAllBytes(file_->handle(), bytes))
        fail(systemReason(error));
}

bool FileReplacement::commit() {
    if (!ok_) {
        file_->cancelWriting();
        return false;
    }
    if (!file_->commit()) {
        fail(qtReason(*file_));
        return false;
    }
    return true;
}

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    writeFileAtomically(path, bytes, "Cannot create file " + path);
}

void writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& errorMessage) {
    FileReplacement file(path);
    file.write(bytes);
    if (!file.commit())
        throw FileFailure(errorMessage, file.reason());
}

} // namespace vq
