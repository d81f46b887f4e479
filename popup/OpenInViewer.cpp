// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/OpenInViewer.h"

#include "desktop/CommandLine.h"
#include "settings/ProgramCommand.h"

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace vq {

QString viewerProgram() {
    const std::string ours = suiteProgramPath(
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(), SuiteProgram::Viewer);
    if (!ours.empty())
        return QFile::decodeName(QByteArray::fromStdString(ours));
    return QStandardPaths::findExecutable(QStringLiteral("vekquote"));
}

void openInViewer(const std::string& file) {
    const QString program = viewerProgram();
    // As a full path, so that neither the viewer nor Qt takes a name such as "-reverse" for an option,
    // and the viewer, which starts in this folder, finds a relative one the same.
    if (!program.isEmpty())
        QProcess::startDetached(program,
                                {QFile::decodeName(QByteArray::fromStdString(absoluteFileName(file)))});
}

} // namespace vq
