// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/VersionInfo.h"

#include "desktop/ProjectVersion.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>

namespace vq {

// Fills the version entries once from the build's constants and turns them, or a file's write
// time, into values ready to show. The entries are made on the first call and kept for the whole
// run, so the translations must be installed before it: the "Contact" text stays in the language
// that was active then.
const VersionInfo& programVersionInfo() {
    static const VersionInfo info = [] {
        VersionInfo v;
        v.present = true;
        v.fixedFileVersion = {ProjectVersionMajor, ProjectVersionMinor, ProjectVersionPatch,
                              ProjectVersionTweak};
        v.productName = QStringLiteral("VEK Quote");
        v.fileVersion = QLatin1String(ProjectVersion);
        v.legalCopyright = QStringLiteral("2026 The VEK Quote developers");
        //: In the About box; %1 is the makers' mail address.
        v.comments = QCoreApplication::translate("vq::VersionInfo", "Contact: %1")
                         .arg(QLatin1String(MakerMailAddress));
        return v;
    }();
    return info;
}

QString fileVersionText(const VersionInfo& info) {
    if (!info.present)
        return {};
    if (!info.fileVersion.isEmpty())
        return info.fileVersion;
    const auto& n = info.fixedFileVersion;
    return QString::asprintf("%d.%d.%d.%d", n[0], n[1], n[2], n[3]);
}

QDate fileModificationDate(const QString& path) {
    const QFileInfo file(path);
    // A missing file gets an invalid time, so it ends in the same fallback day as a file whose
    // time cannot be read.
    const QDateTime written = file.exists() ? file.lastModified() : QDateTime();
    if (!written.isValid())
        return QDate(1899, 12, 30);
    return written.toLocalTime().date();
}

} // namespace vq
