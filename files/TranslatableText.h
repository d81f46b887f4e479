// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the plain C++ libraries that a window shows, such as the reasons of failures: marked
// here for the translators (lupdate reads VQ_TRANSLATE_NOOP as Qt's QT_TRANSLATE_NOOP; see
// translations/CMakeLists.txt), translated where a window shows them (desktop/FailureDisplay.cpp),
// and left as they stand anywhere else (a terminal, the tests).

#define VQ_TRANSLATE_NOOP(context, text) text
