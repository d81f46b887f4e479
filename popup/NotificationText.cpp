// SPDX-License-Identifier: GPL-3.0-or-later
#include "popup/NotificationText.h"

#include "popup/MnemonicText.h"

#include <QStringList>

namespace vq {

// Puts the caption through the window's own mnemonic and line rules, keeps the text without its
// underlines, and escapes it last, when asked.
QString notificationBody(const QString& caption, QuoteLayout layout, bool markup) {
    const MnemonicText drawn =
        layout == QuoteLayout::Fortune ? MnemonicText{caption, {}} : applyMnemonicRule(caption);
    QStringList lines;
    for (const MnemonicText& line : splitDrawnLines(drawn))
        lines.append(line.text);
    while (!lines.isEmpty() && lines.front().isEmpty())
        lines.removeFirst();
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    QString body = lines.join(u'\n');
    if (markup) {
        // The "&" must go first: replaced after "<", it would turn the "&lt;" just written into
        // "&amp;lt;".
        body.replace(u'&', QLatin1String("&amp;"));
        body.replace(u'<', QLatin1String("&lt;"));
        body.replace(u'>', QLatin1String("&gt;"));
    }
    return body;
}

} // namespace vq
