// SPDX-License-Identifier: GPL-3.0-or-later
#include "desktop/ProgramDescription.h"

#include <QGuiApplication>
#include <QIcon>

namespace vq {

void identifyProgram(const ProgramDescription& program) {
    QGuiApplication::setDesktopFileName(QString::fromLatin1(program.desktopId));
}

void giveProgramIcon(const ProgramDescription& program) {
    // The installed icon theme holds the same picture; ours is always there, even in a build folder.
    QGuiApplication::setWindowIcon(
        QIcon(QStringLiteral(":/vekquote/programs/%1.svg").arg(QLatin1String(program.desktopId))));
}

} // namespace vq
