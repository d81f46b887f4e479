// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application title heads the message boxes. The viewer sets its own; the other programs take
// the one derived from their program file's name.

#include <QString>

namespace vq {

// "VEKQuoteCvt" or "/usr/bin/VEKQuoteCvt.bin" -> "Vekquotecvt": the name without its folder and
// without everything from its first ".", every letter after the first in lower case.
QString defaultApplicationTitle(const QString& programPath);

QString applicationTitle();
void setApplicationTitle(const QString& title);

} // namespace vq
