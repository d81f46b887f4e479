// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from outside (file names, paths, settings) as every window shows it: caption, message box,
// label, hint, status line. Nothing in it acts (OutsideText.h): a C0 control or DEL shows as its
// picture (a line break as U+240A, ESC as U+241B), every other control, direction mark or line
// separator and every byte of a name that is no UTF-8 as U+FFFD. A name that holds right-to-left
// text is isolated (U+2068 ... U+2069), so that it keeps its own order and leaves the words around
// it theirs. Printable ASCII stays as it is.
//
// It is plain text still: a widget that would take it for markup gets it with Qt::PlainText, or
// escaped where the widget takes markup only.

#include <QString>

#include <string_view>

namespace vq {

QString displayText(const QString& outside);
// A name's bytes as FileNameText.h reads them, then as above.
QString displayFileName(std::string_view bytes);
// A row of a list that stands on its own (a quote's name): nothing in it acts, as above, but it is
// not isolated, since a row takes its direction from its own text, and a tab stays a tab.
QString rowText(const QString& outside);

} // namespace vq
