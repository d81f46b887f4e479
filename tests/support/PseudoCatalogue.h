// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A made-up language in which every text is two fifths longer than its English and every letter
// carries an accent: the way to see that each text goes through the translation (no text stays
// English) and that the windows hold the longer words of real languages (German runs about a third
// longer). Placeholders (%1, %n, %L1), mnemonics (&), markup tags and entities stay as they are, so
// that the program fills, underlines and draws them as it does in English.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

namespace vqtest {

QString pseudoTranslation(const QString& english);

class PseudoCatalogue : public QTranslator {
  public:
    PseudoCatalogue() { QCoreApplication::installTranslator(this); }
    ~PseudoCatalogue() override { QCoreApplication::removeTranslator(this); }
    PseudoCatalogue(const PseudoCatalogue&) = delete;
    PseudoCatalogue& operator=(const PseudoCatalogue&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return pseudoTranslation(QString::fromUtf8(source));
    }
};

} // namespace vqtest
