// SPDX-License-Identifier: GPL-3.0-or-later
// The popup in another language, walked: its title and its spoken names translated, and the box it
// shows when it has no quote file in the language too, whole.

#include "tests/support/WindowWalk.h"
#include "popup/PopupWindow.h"
#include "tests/support/CatalogueChoice.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

vqtest::WindowWalk walkPopup() {
    PopupWindow form([](std::size_t) { return std::size_t{0}; });
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    vqtest::WindowWalk walk = vqtest::walkWindow(form);
    // The quote is the user's, in whatever language it is written; only its fit counts.
    for (auto& [key, text] : walk.texts)
        if (key.endsWith(QStringLiteral("/Display:text")))
            text.text = QStringLiteral("quote #%1").arg(walk.texts.size());
    return walk;
}

class PopupWalkTest : public testing::TestWithParam<std::string> {
  protected:
    vqtest::TempHome home;
    vqtest::FailureRecorder failures;
};

TEST_P(PopupWalkTest, TheWindowShowsEachTextTranslatedAndWhole) {
    const vqtest::WindowWalk english = walkPopup();
    vqtest::CatalogueChoice language;
    ASSERT_TRUE(language.install(GetParam(), QStringLiteral(VEKQUOTE_TRANSLATIONS)));
    for (const QString& fault : vqtest::translationFaults(english, walkPopup()))
        ADD_FAILURE() << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, PopupWalkTest, testing::Values("pseudo", "de", "fr"),
                         [](const auto& info) { return info.param; });

} // namespace
