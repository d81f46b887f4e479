// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Text from outside the program (a file name, a path, an argument) on its way to the screen. Some
// characters act instead of showing: controls, which a terminal obeys (ESC starts a command that
// can retitle the window or rewrite the screen) and a window breaks its line at or leaves out, and
// the explicit direction marks, which reorder the text after them, so that "x\u202Eevil.txt"
// reads "xtxt.live". Wherever outside text is shown, these are shown as marks of their own.

#include <string>
#include <string_view>

namespace vq {

// C0 controls, DEL, C1 controls, the direction embeddings, overrides and isolates (U+202A to
// U+202E, U+2066 to U+2069) and the line and paragraph separators (U+2028, U+2029), which end a
// line and, with it, every isolate around a name.
bool isDisplayControl(char32_t c);

// For the terminal: the bytes with every byte of such a character, every byte that is no part of
// valid UTF-8 and the backslash written as an escape ("\x1B", "\xE2\x80\xAE", "\\"), so that
// nothing printed acts and every byte can be read back from what is printed. The rest stays as
// it is.
std::string terminalText(std::string_view bytes);

} // namespace vq
