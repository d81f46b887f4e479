// SPDX-License-Identifier: GPL-3.0-or-later
// Standard pictures read when first drawn: none for a control that is made and never shown, the
// base style's own picture once one is drawn, asked for once.

#include "widgets/DeferredIconStyle.h"

#include <QApplication>
#include <QImage>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <gtest/gtest.h>

#include <memory>

namespace {

using vq::DeferredIconStyle;

// The Fusion style, counting the pictures it is asked for.
class CountingStyle : public QProxyStyle {
  public:
    CountingStyle() : QProxyStyle(QStyleFactory::create("Fusion")) {}
    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        ++asked;
        return QProxyStyle::standardIcon(which, option, widget);
    }
    mutable int asked = 0;
};

QImage drawn(const QIcon& icon) {
    return icon.pixmap(QSize(16, 16)).toImage().convertToFormat(QImage::Format_ARGB32);
}

TEST(DeferredIconStyle, ReadsAPictureWhenItIsFirstDrawnAndOnce) {
    auto* counting = new CountingStyle;
    const QIcon plain = counting->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, nullptr, nullptr);
    counting->asked = 0;
    DeferredIconStyle style(counting);

    const QIcon icon = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
    EXPECT_EQ(counting->asked, 0);
    EXPECT_FALSE(icon.isNull());
    EXPECT_EQ(counting->asked, 1);
    EXPECT_EQ(drawn(icon), drawn(plain));
    const QIcon copy = icon; // shares the picture read
    EXPECT_EQ(drawn(copy), drawn(plain));
    EXPECT_EQ(counting->asked, 1);

    // A style option lives no longer than the call: asked for with one, the picture is read at once.
    QStyleOption option;
    style.standardIcon(QStyle::SP_DialogOkButton, &option);
    EXPECT_EQ(counting->asked, 2);
}

TEST(DeferredIconStyle, AMenuBarMadeUnderItReadsNoPicture) {
    auto* counting = new CountingStyle;
    QStyle* before = QApplication::style();
    const QString name = before->name();
    QApplication::setStyle(new DeferredIconStyle(counting));
    {
        QMenuBar bar;
        bar.addMenu("&File");
        EXPECT_EQ(counting->asked, 0) << "its hidden overflow button has a picture it never shows";
    }
    QApplication::setStyle(name);
}

} // namespace
