// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/DeferredIconStyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include <optional>

namespace vq {

namespace {

// Stands for a standard picture of a style until something needs it, then is that picture.
class DeferredStandardIcon : public QIconEngine {
  public:
    DeferredStandardIcon(const QStyle* style, QStyle::StandardPixmap which, const QWidget* widget)
        : style_(const_cast<QStyle*>(style)), which_(which), widget_(const_cast<QWidget*>(widget)),
          forWidget_(widget != nullptr) {}

    // Painting, measuring and the null test all go through icon(), so whichever comes first loads
    // the picture.
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State state, qreal scale) override {
        return icon().pixmap(size, scale, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        return icon().availableSizes(mode, state);
    }
    QString iconName() override { return icon().name(); }
    bool isNull() override { return icon().isNull(); }
    // Answered without icon(), so asking for the key loads nothing.
    QString key() const override { return QStringLiteral("vekquote-deferred-standard"); }
    QIconEngine* clone() const override {
        auto* copy = new DeferredStandardIcon(style_, which_, widget_);
        copy->forWidget_ = forWidget_;
        // A picture already loaded goes along with the copy; otherwise the copy stays deferred and
        // loads its own.
        copy->icon_ = icon_;
        return copy;
    }

  private:
    // Loads at most once: the optional is filled even when the result is a null icon, so the style
    // is not asked again.
    const QIcon& icon() {
        if (!icon_) {
            // The widget it was asked for may be gone: then asked for none, as by a deleted one.
            const QWidget* widget = forWidget_ ? widget_.data() : nullptr;
            // If the style was deleted before the first use, the icon is empty.
            icon_ = style_ ? style_->standardIcon(which_, nullptr, widget) : QIcon();
        }
        return *icon_;
    }

    // The icon may outlive the style and the widget; a QPointer turns null when its object is
    // deleted.
    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QPointer<QWidget> widget_;
    bool forWidget_;
    std::optional<QIcon> icon_;
};

} // namespace

DeferredIconStyle::DeferredIconStyle(QStyle* base) : QProxyStyle(base) {}

QIcon DeferredIconStyle::standardIcon(StandardPixmap standardIcon, const QStyleOption* option,
                                      const QWidget* widget) const {
    if (option)
        return QProxyStyle::standardIcon(standardIcon, option, widget);
    // The engine is given the base style, not this one: asked without an option, this one would
    // return another deferred icon, and loading would never end. The QIcon owns the engine.
    return QIcon(new DeferredStandardIcon(baseStyle(), standardIcon, widget));
}

} // namespace vq
