// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A language of the tests' own, installed for as long as it lives: each (context, English) pair is
// given its translation, everything else stays English. It shows that a text goes through the
// translation under the context the catalogue holds it in, and where a translation puts a name.

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <map>
#include <string>
#include <utility>

namespace vqtest {

class FakeCatalogue : public QTranslator {
  public:
    using Texts = std::map<std::pair<std::string, std::string>, QString>;
    explicit FakeCatalogue(Texts texts) : texts_(std::move(texts)) {
        QCoreApplication::installTranslator(this);
    }
    ~FakeCatalogue() override { QCoreApplication::removeTranslator(this); }
    FakeCatalogue(const FakeCatalogue&) = delete;
    FakeCatalogue& operator=(const FakeCatalogue&) = delete;

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        const auto found = texts_.find({context, source});
        return found == texts_.end() ? QString() : found->second;
    }

  private:
    Texts texts_;
};

} // namespace vqtest
