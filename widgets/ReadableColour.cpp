// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/ReadableColour.h"

#include <cmath>

namespace vq {

namespace {

// Measures contrast from luminance and, where it is too low, moves a colour towards white or
// black. readableOn puts the wanted colour and then each mix to contrastRatio, which rests on
// luminance; that undoes the sRGB curve before weighting the channels.
qreal luminance(const QColor& colour) {
    const auto linear = [](qreal c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

QColor mixed(const QColor& from, const QColor& to, qreal part) {
    return QColor::fromRgbF(static_cast<float>(from.redF() + (to.redF() - from.redF()) * part),
                            static_cast<float>(from.greenF() + (to.greenF() - from.greenF()) * part),
                            static_cast<float>(from.blueF() + (to.blueF() - from.blueF()) * part));
}

} // namespace

qreal contrastRatio(const QColor& a, const QColor& b) {
    const qreal la = luminance(a);
    const qreal lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& wanted, const QColor& background, qreal least) {
    if (contrastRatio(wanted, background) >= least)
        return wanted;
    // The luminance at which white and black stand out from the background alike.
    const QColor towards = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    // The mix grows by a twentieth at a time, so the result overshoots the least sufficient change
    // by less than one step.
    for (int step = 1; step <= 20; ++step) {
        const QColor candidate = mixed(wanted, towards, step / 20.0);
        if (contrastRatio(candidate, background) >= least)
            return candidate;
    }
    // Reached when even the pure target, tried at step 20, falls short, as with a least of 22.
    return towards;
}

} // namespace vq
