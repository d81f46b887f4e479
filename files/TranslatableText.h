// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Texts of the plain C++ libraries that a window shows, such as the reasons of failures: marked
// here for the translators (lupdate reads VQ_TRANSLATE_NOOP as Qt's QT_TRANSLATE_NOOP; see
// translations/CMakeLists.txt), translated where a window shows them (desktop/FailureDisplay.cpp),
// and left as they stand anywhere else (a terminal, the tests).

#include <string>
#include <string_view>

#define VQ_TRANSLATE_NOOP(context, text) text

namespace vq {

// A marked text with its %1 filled in, in English: the window that shows it finds the argument
// again by the words around %1 and puts it into the translation, so that a translator may move it.
inline std::string withArgument(std::string_view text, std::string_view argument) {
    const auto at = text.find("%1");
    if (at == std::string_view::npos)
        return std::string(text);
    std::string filled;
    filled.reserve(text.size() + argument.size());
    return filled.append(text.substr(0, at)).append(argument).append(text.substr(at + 2));
}

} // namespace vq
