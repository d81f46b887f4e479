// SPDX-License-Identifier: GPL-3.0-or-later
#include "tests/support/WindowWalk.h"

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>

namespace vqtest {

namespace {

// Gathers the texts of a widget tree and compares two such gatherings. walkWindow starts
// walkWidget, which records one widget and calls itself for each child that shows; a menu bar
// leads on to walkMenuBar and walkMenu. All of them fill the same WindowWalk, mostly through
// addText, under keys built from object names, so two walks can be compared only where those names
// agree. Sizes and font metrics are read as they stand, so the window must have its final layout
// before the walk. translationFaults works on two finished walks and touches no widget.
QString nameOf(const QObject& object) {
    return object.objectName().isEmpty() ? QString::fromLatin1(object.metaObject()->className())
                                         : object.objectName();
}

// Climbs from the widget and puts each ancestor's name in front until the window is reached: label
// L in box B of window W gives "W/B/L". For the window itself the loop does not run, so its own
// parents never enter a key.
QString pathOf(const QWidget& widget, const QWidget& window) {
    QString path = nameOf(widget);
    for (const QWidget* up = widget.parentWidget(); up && &widget != &window; up = up->parentWidget()) {
        path = nameOf(*up) + u'/' + path;
        if (up == &window)
            break;
    }
    return path;
}

// The text as drawn: markup read as a browser reads it, a mnemonic's mark gone, a tab's shortcut
// column kept apart by a space.
QString drawnText(const QString& text, bool rich) {
    QString plain = text;
    if (rich) {
        QTextDocument document;
        document.setHtml(text);
        plain = document.toPlainText();
    } else {
        // The mark and the character after it are matched as a pair, so "&File" gives "File" and a
        // doubled mark keeps one: "Save && Quit" gives "Save & Quit".
        plain.replace(QRegularExpression(QStringLiteral("&(.)")), QStringLiteral("\\1"));
    }
    return plain.replace(u'\t', u' ');
}

bool labelFits(const QLabel& label) {
    const bool rich = label.textFormat() == Qt::RichText ||
                      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text()));
    // QLabel keeps its margin apart from the contents rectangle, so it is taken off on all four
    // sides. Only the plain, unwrapped case below uses this room.
    const QRect room =
        label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    if (label.wordWrap() || rich) {
        // What the label's own layout needs at its width: the lines it wraps to, all of them.
        return label.heightForWidth(label.width()) <= label.height() &&
               label.minimumSizeHint().width() <= label.width();
    }
    const QFontMetrics metrics = label.fontMetrics();
    const QStringList lines = drawnText(label.text(), false).split(u'\n');
    int widest = 0;
    for (const QString& line : lines)
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // One line may stand in a box lower than the font's full height, as the designed small labels
    // do: its letters still show whole.
    return widest <= room.width() && (lines.size() == 1 || metrics.height() * lines.size() <= room.height());
}

bool buttonFits(const QAbstractButton& button) {
    // These two draw an indicator beside the text, so the style's own size hint is the measure
    // instead of the sum below.
    if (qobject_cast<const QCheckBox*>(&button) || qobject_cast<const QRadioButton*>(&button))
        return button.sizeHint().width() <= button.width();
    // A push button's frame and margin around its text and icon, without the style's least width.
    const QStyle* style = button.style();
    const int margins = 2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, &button) +
                        2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, &button);
    const int icon = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
    const int text = button.fontMetrics().horizontalAdvance(drawnText(button.text(), false));
    const auto* tool = qobject_cast<const QToolButton*>(&button);
    // An icon-only button draws no text, so however long its text is, nothing can be cut.
    if (tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
        return true;
    // With a text 60 wide, an icon 16 wide and margins of 10 in all, the button needs 60 + 20 + 10
    // = 90 pixels.
    return text + icon + margins <= button.width();
}

// An empty text leaves no key at all; translationFaults relies on this to report a text that is
// gone in the translation. A second text under the same key replaces the first, so siblings need
// different object names to be kept apart.
void addText(WindowWalk& walk, const QString& key, const QString& text, bool fits = true) {
    if (!text.isEmpty())
        walk.texts[key] = {text, fits};
}

// Reads only the actions and no geometry, so a menu that was never shown can be walked too, and
// its texts keep the default of fitting. Submenus are walked by recursion, with the action's key
// as their path.
void walkMenu(WindowWalk& walk, const QString& at, const QMenu& menu) {
    addText(walk, at + QStringLiteral(":title"), menu.title());
    for (const QAction* action : menu.actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        const QString key = at + u'/' + nameOf(*action);
        addText(walk, key + QStringLiteral(":text"), action->text());
        // QAction makes a hint from its text when none was set, without the mnemonic and the dots:
        // "&Open..." gives "Open". Such a hint is no text of its own and is left out.
        if (action->toolTip() != drawnText(action->text(), false).remove(QStringLiteral("...")))
            addText(walk, key + QStringLiteral(":toolTip"), action->toolTip());
        addText(walk, key + QStringLiteral(":statusTip"), action->statusTip());
        if (action->menu())
            walkMenu(walk, key, *action->menu());
    }
}

void walkMenuBar(WindowWalk& walk, const QString& at, const QMenuBar& bar) {
    // Menus that no longer fit on one row push the window's contents down.
    int firstRow = -1;
    bool oneRow = true;
    for (QAction* action : bar.actions()) {
        const QRect place = bar.actionGeometry(action);
        if (firstRow < 0)
            firstRow = place.top();
        // The first action's top edge is the reference for all the others. QRect::right() is the
        // last pixel inside, so in a bar 300 wide an item at 250 with width 50 ends at 299 and
        // still fits.
        oneRow = oneRow && place.top() == firstRow && place.right() < bar.width();
    }
    // Written directly, because addText would drop an entry with an empty text and the result
    // would be lost.
    walk.texts[at + QStringLiteral(":oneRow")] = {QString(), oneRow};
    for (const QAction* action : bar.actions()) {
        if (action->menu())
            walkMenu(walk, at + u'/' + nameOf(*action), *action->menu());
    }
}

// Records the widget's own texts first, then goes down into its children and last compares those
// children with each other. A widget of a type not handled here still gives its hint and spoken
// texts, and its children are still visited.
void walkWidget(WindowWalk& walk, const QWidget& widget, const QWidget& window) {
    const QString key = pathOf(widget, window);
    if (&widget == &window)
        addText(walk, key + QStringLiteral(":windowTitle"), widget.windowTitle());
    addText(walk, key + QStringLiteral(":toolTip"), widget.toolTip());
    addText(walk, key + QStringLiteral(":accessibleName"), widget.accessibleName());
    addText(walk, key + QStringLiteral(":accessibleDescription"), widget.accessibleDescription());
    if (const auto* label = qobject_cast<const QLabel*>(&widget))
        addText(walk, key + QStringLiteral(":text"), label->text(), labelFits(*label));
    else if (const auto* button = qobject_cast<const QAbstractButton*>(&widget))
        addText(walk, key + QStringLiteral(":text"), button->text(), buttonFits(*button));
    else if (const auto* box = qobject_cast<const QGroupBox*>(&widget))
        addText(walk, key + QStringLiteral(":title"), box->title(),
                box->fontMetrics().horizontalAdvance(drawnText(box->title(), false)) <= box->width());
    else if (const auto* list = qobject_cast<const QListWidget*>(&widget)) {
        for (int row = 0; row < list->count(); ++row) {
            const QRect place = list->visualItemRect(list->item(row));
            // An item passes if it lies inside the viewport or carries a size hint of its own; in
            // both cases its text must also be no wider than the viewport.
            const bool fits =
                list->viewport()->rect().contains(place) || list->item(row)->sizeHint().isValid();
            const int textWidth = list->fontMetrics().horizontalAdvance(list->item(row)->text());
            addText(walk, key + QStringLiteral("[%1]:text").arg(row), list->item(row)->text(),
                    fits && textWidth <= list->viewport()->width());
        }
    } else if (const auto* bar = qobject_cast<const QMenuBar*>(&widget))
        walkMenuBar(walk, key, *bar);

    std::vector<const QWidget*> shown;
    for (const QObject* child : widget.children()) {
        const auto* sub = qobject_cast<const QWidget*>(child);
        // Child dialogs and pop-up menus are windows of their own and do not belong to this one.
        // isVisibleTo asks whether the child would show if the window did, so a window not yet
        // shown can be walked as well.
        if (!sub || sub->isWindow() || !sub->isVisibleTo(&window))
            continue;
        shown.push_back(sub);
        // A control that reaches past its parent's edge is cut there, however wide it is itself.
        if (!widget.rect().contains(sub->geometry()))
            walk.overlaps.push_back(nameOf(*sub) + QStringLiteral(" past the edge of ") + nameOf(widget));
        walkWidget(walk, *sub, window);
    }
    // Starting at i + 1 names each pair once, in child order, so the same crossing gives the same
    // string in both languages. Rectangles that only touch do not count.
    for (std::size_t i = 0; i < shown.size(); ++i)
        for (std::size_t j = i + 1; j < shown.size(); ++j)
            if (shown[i]->geometry().intersects(shown[j]->geometry()))
                walk.overlaps.push_back(nameOf(*shown[i]) + QStringLiteral(" & ") + nameOf(*shown[j]));
}

// Whether a text has words a translator would translate: what is left once numbers, file names,
// the suite's and Qt's names and punctuation are taken out holds a letter.
bool hasWordsToTranslate(const QString& text) {
    QString rest = drawnText(text, Qt::mightBeRichText(text));
    // "Version" and "Status" are German words too.
    static const QRegularExpression kept(QStringLiteral(
        "VEK ?Quote(Cvt|DS)?|\\b(Qt|GO|OK|Version|Status|F\\d+)\\b|\\S+\\.(txt|bak|ini|html)\\b|"
        "https?://\\S+|\\S+@\\S+"));
    // "VEK Quote 1.3" leaves " 1.3" and "Quote.txt" leaves nothing, so neither needs translating;
    // "Find Quote" stays whole and does.
    rest.remove(kept);
    return std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
}

} // namespace

WindowWalk walkWindow(const QWidget& window, const std::vector<const QWidget*>& menus) {
    WindowWalk walk;
    walkWidget(walk, window, window);
    // Entries that are not a QMenu are passed over without a report.
    for (const QWidget* menu : menus)
        if (const auto* asMenu = qobject_cast<const QMenu*>(menu))
            walkMenu(walk, nameOf(window) + u'/' + nameOf(*menu), *asMenu);
    return walk;
}

std::vector<QString> translationFaults(const WindowWalk& english, const WindowWalk& translated) {
    std::vector<QString> faults;
    for (const auto& [key, shown] : translated.texts) {
        // Not compared with the English walk: a text that is cut in both languages is reported
        // too.
        if (!shown.fits)
            faults.push_back(QStringLiteral("cut: %1 \"%2\"").arg(key, shown.text));
        const auto source = english.texts.find(key);
        if (source != english.texts.end() && source->second.text == shown.text &&
            hasWordsToTranslate(shown.text))
            faults.push_back(QStringLiteral("English: %1 \"%2\"").arg(key, shown.text));
    }
    // An action's hint is its text when it has none of its own, and drops out of the walk then.
    for (const auto& [key, shown] : english.texts)
        if (!translated.texts.count(key) && !key.endsWith(QStringLiteral(":toolTip")))
            faults.push_back(QStringLiteral("gone: %1 \"%2\"").arg(key, shown.text));
    // Overlaps are matched as whole strings, so one that English also has is not held against the
    // translation.
    for (const QString& overlap : translated.overlaps)
        if (std::find(english.overlaps.begin(), english.overlaps.end(), overlap) == english.overlaps.end())
            faults.push_back(QStringLiteral("overlap: %1").arg(overlap));
    return faults;
}

} // namespace vqtest
