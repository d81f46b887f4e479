// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/PseudoCatalogue.h"

namespace vqtest {

namespace {

QChar accented(QChar c) {
    static const QString plain = QStringLiteral("aeiouycnsAEIOUYCNS");
    static const QString marked = QStringLiteral("áéîöüÿçñšÁÉÎÖÜŸÇÑŠ");
    const qsizetype at = plain.indexOf(c);
    return at < 0 ? c : marked.at(at);
}

// Where a run that must stay as written ends, or `at` when none starts there.
qsizetype keptRunEnd(const QString& text, qsizetype at) {
    const QChar c = text.at(at);
    if (c == u'<' && text.indexOf(u'>', at) > at)
        return text.indexOf(u'>', at) + 1;
    if (c == u'&' && at + 1 < text.size() && text.at(at + 1) == u'&')
        return at + 2;
    if (c == u'&') {
        const qsizetype semicolon = text.indexOf(u';', at);
        bool entity = semicolon > at + 1 && semicolon - at < 10;
        for (qsizetype i = at + 1; entity && i < semicolon; ++i)
            entity = text.at(i).isLetterOrNumber() || text.at(i) == u'#';
        return entity ? semicolon + 1 : at + 2; // a mnemonic keeps its letter
    }
    if (c == u'%') {
        qsizetype end = at + 1;
        if (end < text.size() && text.at(end) == u'L')
            ++end;
        if (end < text.size() && text.at(end) == u'n')
            return end + 1;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        return end > at + 1 ? end : at;
    }
    return at;
}

} // namespace

QString pseudoTranslation(const QString& english) {
    QString result;
    qsizetype letters = 0;
    for (qsizetype at = 0; at < english.size();) {
        const qsizetype end = keptRunEnd(english, at);
        if (end > at) {
            result += english.mid(at, std::min(end, english.size()) - at);
            at = end;
            continue;
        }
        const QChar c = english.at(at++);
        letters += c.isLetter() ? 1 : 0;
        result += accented(c);
    }
    if (letters == 0)
        return {}; // nothing to translate: the English stays
    // The longer part goes before any ending mark, where a translation's longer words would be.
    qsizetype tail = result.size();
    while (tail > 0 && QStringLiteral(":.…").contains(result.at(tail - 1)))
        --tail;
    result.insert(tail, QString((letters * 2 + 4) / 5, u'ŵ'));
    return result;
}

} // namespace vqtest
