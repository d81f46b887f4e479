// SPDX-License-Identifier: GPL-3.0-or-later
#include "AtomicFile.h"

#include <QFile>
#include <QSaveFile>
#include <QString>

#include <stdexcept>

namespace vq {

void writeFileAtomically(const std::string& path, std::string_view bytes) {
    writeFileAtomically(path, bytes, "Cannot create file " + path);
}

void writeFileAtomically(const std::string& path, std::string_view bytes, const std::string& errorMessage) {
    // QSaveFile writes a temporary file in the target's folder, copies the old file's permissions,
    // fsyncs on commit and renames; it never falls back to writing the target in place.
    QSaveFile file(QFile::decodeName(QByteArray::fromStdString(path)));
    if (path.empty() || !file.open(QIODevice::WriteOnly))
        throw std::runtime_error(errorMessage);
    const auto size = static_cast<qint64>(bytes.size());
    // The flush is checked here because commit() would lose a short write (a full disk, a file size
    // limit) and rename a cut-off file over the old one.
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        file.cancelWriting();
        throw std::runtime_error(errorMessage);
    }
    if (!file.commit())
        throw std::runtime_error(errorMessage);
}

} // namespace vq
