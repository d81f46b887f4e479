// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The mnemonic rule of labels: a single "&" is not drawn and underlines the character after it, "&&"
// draws one "&". Kept apart from the widget so the rule can be checked without drawing.

#include <QString>

#include <vector>

namespace vq {

struct MnemonicText {
    QString text;                // what is drawn
    std::vector<int> underlined; // positions in `text` of the characters drawn underlined

    bool operator==(const MnemonicText&) const = default;
};

// A trailing single "&" is dropped; an "&" before a line break drops out without underlining it.
MnemonicText applyMnemonicRule(const QString& caption);

// The drawn lines of a text: LF CR, CR LF, a lone LF and a lone CR each make one line break, so
// the popup's caption, which puts LF CR before every line, draws one line per line of the file.
// Underline positions are carried over into each line.
std::vector<MnemonicText> splitDrawnLines(const MnemonicText& text);

} // namespace vq
