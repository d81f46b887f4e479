// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/PaletteIcon.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPalette>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>
#include <QSvgRenderer>

namespace vq {

namespace {

// Reads SVG files into memory once and renders them with the current palette at each paint.
// paletteIcon hands the bytes to an engine that the icon owns; the engine's paint colours the text
// through svgInColour, and its pixmap methods run that same paint on a transparent surface. A file
// that cannot be opened gives empty bytes.
QByteArray readPicture(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Draws the picture anew at every paint: the palette of the moment decides its colours, and a
// 16-pixel picture costs nothing to draw.
class PaletteIconEngine : public QIconEngine {
  public:
    PaletteIconEngine(QByteArray svg, QByteArray disabledSvg)
        : svg_(std::move(svg)), disabledSvg_(std::move(disabledSvg)) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const bool disabled = mode == QIcon::Disabled;
        // A disabled picture that could not be read is empty too, so the normal one stands in for
        // it.
        const QByteArray& svg = disabled && !disabledSvg_.isEmpty() ? disabledSvg_ : svg_;
        const QPalette palette = QGuiApplication::palette();
        const QColor lines =
            palette.color(disabled ? QPalette::Disabled : QPalette::Active, QPalette::ButtonText);
        QSvgRenderer renderer(svgInColour(svg, lines));
        renderer.render(painter, rect);
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1.0);
    }

    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        // A size of 16 by 16 at scale 2 gives 32 by 32 device pixels.
        QPixmap pixmap(size * scale);
        pixmap.fill(Qt::transparent);
        {
            // The inner block ends this painter before the pixmap is replaced or returned.
            QPainter painter(&pixmap);
            paint(&painter, QRect(QPoint(0, 0), pixmap.size()), mode, state);
        }
        // A picture without a look of its own for the disabled state is greyed as the style greys
        // every other picture.
        if (mode == QIcon::Disabled && disabledSvg_.isEmpty()) {
            QStyleOption option;
            option.palette = QGuiApplication::palette();
            pixmap = QApplication::style()->generatedIconPixmap(QIcon::Disabled, pixmap, &option);
        }
        // Set after painting: until here the ratio is 1, so the rectangle in device pixels fills
        // the whole pixmap.
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }

    QIconEngine* clone() const override { return new PaletteIconEngine(svg_, disabledSvg_); }
    QString key() const override { return QStringLiteral("vekquote-palette-svg"); }

  private:
    QByteArray svg_;
    QByteArray disabledSvg_;
};

} // namespace

QByteArray svgInColour(const QByteArray& svg, const QColor& colour) {
    // replace works in place, so the copy keeps the placeholder in the caller's text for the next
    // paint.
    QByteArray drawn = svg;
    return drawn.replace("currentColor", colour.name(QColor::HexRgb).toLatin1());
}

QIcon paletteIcon(const QString& picture, const QString& disabledPicture) {
    return QIcon(new PaletteIconEngine(
        readPicture(picture), disabledPicture.isEmpty() ? QByteArray() : readPicture(disabledPicture)));
}

} // namespace vq
