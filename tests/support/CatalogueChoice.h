// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language a walk test runs in, by name: "pseudo" for the tests' made-up longer language, else
// the suite's catalogue of that language as built for the programs; installed while it lives.

#include "tests/support/PseudoCatalogue.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>
#include <string>

namespace vqtest {

class CatalogueChoice {
  public:
    // Whether the language was found; a missing catalogue leaves the programs in English.
    bool install(const std::string& language, const QString& folder) {
        if (language == "pseudo") {
            madeUp_ = std::make_unique<PseudoCatalogue>();
            return true;
        }
        if (!built_.load(QStringLiteral("vekquote_%1.qm").arg(QString::fromStdString(language)), folder))
            return false;
        QCoreApplication::installTranslator(&built_);
        return true;
    }
    ~CatalogueChoice() { QCoreApplication::removeTranslator(&built_); }

  private:
    std::unique_ptr<PseudoCatalogue> madeUp_;
    QTranslator built_;
};

} // namespace vqtest
