// SPDX-License-Identifier: GPL-3.0-or-later
// The converter's window in another language, walked control by control: no text left in English,
// none cut by its control, no controls that cross where the English ones do not.

#include "tests/support/WindowWalk.h"
#include "converter/ConverterWindow.h"
#include "desktop/ApplicationTitle.h"
#include "tests/support/CatalogueChoice.h"
#include "tests/support/TestSupport.h"

#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace {

vqtest::WindowWalk walkConverter() {
    vq::setApplicationTitle("VEK Quote Converter");
    ConverterWindow form;
    form.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&form));
    return vqtest::walkWindow(form);
}

class ConverterWalkTest : public testing::TestWithParam<std::string> {
  protected:
    vqtest::TempHome home;
};

TEST_P(ConverterWalkTest, TheWindowShowsEachTextTranslatedAndWhole) {
    const vqtest::WindowWalk english = walkConverter();
    for (const auto& [key, text] : english.texts)
        EXPECT_TRUE(text.fits) << "English cut: " << key.toStdString();
    vqtest::CatalogueChoice language;
    ASSERT_TRUE(language.install(GetParam(), QStringLiteral(VEKQUOTE_TRANSLATIONS)));
    for (const QString& fault : vqtest::translationFaults(english, walkConverter()))
        ADD_FAILURE() << fault.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Languages, ConverterWalkTest, testing::Values("pseudo", "de", "fr"),
                         [](const auto& info) { return info.param; });

} // namespace
