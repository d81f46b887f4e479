// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Names another user can give a file in a shared folder or hand over in a link: markup that a
// rich-text widget would draw (bold, a local picture, a live link), and characters that act
// instead of showing (a line break, a terminal command, a right-to-left override). With what every
// window must show for them.

#include <QString>

#include <string>

namespace vqtest {

// Without a "/", so that it can name a file in a folder: no closing tags, which Qt does without.
inline const std::string MarkupName = "<b>BOLD<img src=logo.svg><a href=\"https:evil.example\">click me.txt";
// With the picture's and the link's whole addresses, as the end of a path to a file that is not there.
inline const std::string MarkupPath =
    "<b>BOLD</b><img src=/usr/share/icons/hicolor/48x48/apps/"
    "org.example.vekquote.png><a href=\"https://evil.example\">click me</a>";
inline const std::string ActingName = "line\nbreak\x1b]0;TITLE\x07\xe2\x80\xae"
                                      "evil.txt";
inline const QString ActingNameShown =
    QString::fromUtf16(u"line\u240abreak\u241b]0;TITLE\u2407\ufffdevil.txt");
// The same without the line break, for a settings line, which cannot hold one.
inline const std::string ActingSetting = "break\x1b]0;TITLE\x07\xe2\x80\xae"
                                         "evil.txt";
inline const QString ActingSettingShown = QString::fromUtf16(u"break\u241b]0;TITLE\u2407\ufffdevil.txt");

} // namespace vqtest
