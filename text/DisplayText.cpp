// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/DisplayText.h"

#include "quotedata/OutsideText.h"
#include "text/FileNameText.h"

namespace vq {

namespace {

// The pictures lie in code order from this base, so a control's picture is the base plus its own
// value; DEL is outside that run.
constexpr char16_t ControlPictures = 0x2400;
constexpr char16_t DeletePicture = 0x2421;
constexpr char16_t FirstStrongIsolate = 0x2068;
constexpr char16_t PopDirectionalIsolate = 0x2069;

bool isRightToLeft(char32_t c) {
    const QChar::Direction direction = QChar::direction(c);
    // Arabic digits (DirAN) count too, so a name with no other right-to-left character is still
    // isolated.
    return direction == QChar::DirR || direction == QChar::DirAL || direction == QChar::DirAN;
}

} // namespace

namespace {

// The text with nothing in it acting, as displayText says; whether it holds right-to-left text.
QString withNothingActing(const QString& outside, bool keepTabs, bool& rightToLeft) {
    QString shown;
    shown.reserve(outside.size() + 2);
    rightToLeft = false;
    for (qsizetype i = 0; i < outside.size(); ++i) {
        const QChar unit = outside.at(i);
        // The bounds test comes first, so a high surrogate at the very end falls through to the
        // next branch.
        if (unit.isHighSurrogate() && i + 1 < outside.size() && outside.at(i + 1).isLowSurrogate()) {
            rightToLeft = rightToLeft || isRightToLeft(QChar::surrogateToUcs4(unit, outside.at(i + 1)));
            shown += unit;
            shown += outside.at(++i);
        } else if (unit.isSurrogate()) {
            // A byte that fileNameText could not decode arrives as a lone surrogate: 0xE9 comes as
            // U+DCE9 and shows as one U+FFFD.
            shown += QChar::ReplacementCharacter;
        } else if (unit == u'\t' && keepTabs) {
            // Must precede the test below, which would turn a tab (0x09) into its picture.
            shown += unit;
        } else if (unit.unicode() < 0x20) {
            shown += QChar(static_cast<char16_t>(ControlPictures + unit.unicode()));
        } else if (unit.unicode() == 0x7F) {
            shown += QChar(DeletePicture);
        } else if (isDisplayControl(unit.unicode())) {
            shown += QChar::ReplacementCharacter;
        } else {
            rightToLeft = rightToLeft || isRightToLeft(unit.unicode());
            shown += unit;
        }
    }
    return shown;
}

} // namespace

QString displayText(const QString& outside) {
    bool rightToLeft = false;
    const QString shown = withNothingActing(outside, false, rightToLeft);
    // The isolates go on after the filtering, which replaces direction marks from outside, so the
    // text cannot end its own isolation early.
    if (rightToLeft)
        return QChar(FirstStrongIsolate) + shown + QChar(PopDirectionalIsolate);
    return shown;
}

QString rowText(const QString& outside) {
    bool rightToLeft = false;
    return withNothingActing(outside, true, rightToLeft);
}

QString displayFileName(std::string_view bytes) {
    return displayText(fileNameText(bytes));
}

} // namespace vq
