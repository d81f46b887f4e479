// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/MnemonicText.h"

namespace vq {

namespace {
// Takes the prefix marks out of a caption in one pass, noting underlines as positions in the
// output, then cuts that output at line breaks and makes each position relative to its own line.
bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r';
}
} // namespace

MnemonicText applyMnemonicRule(const QString& caption) {
    MnemonicText out;
    out.text.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != u'&') {
            out.text += caption[i];
            continue;
        }
        // Steps on to the character after the mark, so "&&" is used up as a pair: "a&&b" gives
        // "a&b" with no underline, "a&b" gives "ab" with position 1.
        if (++i == caption.size())
            break;
        const QChar next = caption[i];
        if (next != u'&' && !isLineBreak(next))
            out.underlined.push_back(static_cast<int>(out.text.size()));
        out.text += next;
        // A character outside the basic plane is underlined whole.
        if (next.isHighSurrogate() && i + 1 < caption.size())
            out.text += caption[++i];
    }
    return out;
}

std::vector<MnemonicText> splitDrawnLines(const MnemonicText& text) {
    std::vector<MnemonicText> lines(1);
    const QString& s = text.text;
    auto underline = text.underlined.begin(); // ascending, as applyMnemonicRule makes them
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (isLineBreak(s[i])) {
            // Only two different break characters pair up: LF CR LF CR is two breaks, and LF LF
            // leaves an empty line between.
            if (i + 1 < s.size() && isLineBreak(s[i + 1]) && s[i + 1] != s[i])
                ++i;
            lines.emplace_back();
            continue;
        }
        while (underline != text.underlined.end() && *underline < i)
            ++underline;
        // In "ab", LF, "cd", position 4 becomes 1 in the second line.
        if (underline != text.underlined.end() && *underline == i)
            lines.back().underlined.push_back(static_cast<int>(lines.back().text.size()));
        lines.back().text += s[i];
    }
    return lines;
}

} // namespace vq
