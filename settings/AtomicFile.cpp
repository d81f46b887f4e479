// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include "FileFailure.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <cerrno>
#include <unistd.h>

namespace vq {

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

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    writeFileAtomically(path, bytes, "Cannot create file " + path);
}

void writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& errorMessage) {
    const auto fail = [&](const std::string& reason) { throw FileFailure(errorMessage, reason); };
    const auto qtReason = [](const QSaveFile& file) {
        return file.errorString().toLocal8Bit().toStdString();
    };
    if (path.empty())
        fail(systemReason(ENOENT));
    // QSaveFile writes a temporary file in the target's folder, copies the old file's permissions,
    // fsyncs on commit and renames; it never falls back to writing the target in place.
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        fail(qtReason(file));
    // Written straight to the temporary file, so the system's own reason for a short write (a full
    // disk, a file size limit) is kept: Qt words one as "Unknown error". commit() would lose a short
    // write altogether and rename a cut-off file over the old one.
    if (const int error = writeAllBytes(file.handle(), bytes)) {
        file.cancelWriting();
        fail(systemReason(error));
    }
    if (!file.commit())
        fail(qtReason(file));
}

} // namespace vq
