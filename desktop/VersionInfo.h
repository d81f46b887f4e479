// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's version information: what a Windows program carries in its version resource, here
// compiled in from the build's project version.

#include <QDate>
#include <QString>

#include <array>
#include <cstdint>

namespace vq {

// What the About box and --version show: the entries of the version information that are read.
struct VersionInfo {
    bool present = false; // false: the program carries no version information at all
    std::array<std::uint16_t, 4> fixedFileVersion{}; // major, minor, release, build
    QString productName;
    QString fileVersion;
    QString legalCopyright;
    QString comments;
};

// The maker's addresses, shown as links in the About box. The mail link must end before the
// "Version:" text at x = 176 in the desktop's 8 point font, so the address is kept short.
inline constexpr const char* MakerWebAddress = "https://vekquote.example.org/";
inline constexpr const char* MakerMailAddress = "vq@example.org";

const VersionInfo& programVersionInfo();

// The "FileVersion" text; when it is empty, the fixed file version joined by dots; empty when there
// is no version information.
QString fileVersionText(const VersionInfo& info);

// The day the file was last written, in local time; 30 December 1899 (day 0 of the Windows
// calendar) when it cannot be read.
QDate fileModificationDate(const QString& path);

} // namespace vq
