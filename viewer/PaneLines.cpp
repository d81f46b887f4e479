// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/PaneLines.h"

#include <QAbstractTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

namespace vq {

std::vector<std::string> paneLinesAsLaidOut(const QPlainTextEdit& pane, TextEncoding encoding) {
    const QTextDocument* document = pane.document();
    const QAbstractTextDocumentLayout* layout = document->documentLayout();
    std::vector<std::string> lines;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        // The pane lays out blocks lazily; asking for a block's extent lays it out at the pane's width.
        layout->blockBoundingRect(block);
        const QString text = block.text();
        const QTextLayout* blockLayout = block.layout();
        const int pieces = blockLayout ? blockLayout->lineCount() : 0;
        if (pieces == 0) {
            lines.push_back(encodeText(text, encoding));
            continue;
        }
        for (int i = 0; i < pieces; ++i) {
            const QTextLine line = blockLayout->lineAt(i);
            QString piece = text.mid(line.textStart(), line.textLength());
            // A soft break keeps the spaces it broke at on the piece before; they are not shown.
            if (i + 1 < pieces) {
                while (!piece.isEmpty() && piece.back().isSpace())
                    piece.chop(1);
            }
            lines.push_back(encodeText(piece, encoding));
        }
    }
    if (!lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace vq
