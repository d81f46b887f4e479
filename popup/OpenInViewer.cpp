// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/OpenInViewer.h"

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
    if (!program.isEmpty())
        QProcess::startDetached(program, {QFile::decodeName(QByteArray::fromStdString(file))});
}

} // namespace vq
