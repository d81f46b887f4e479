// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that sizes itself to its text: several lines, tabs expanded, the "&" mnemonic rule, each
// line at its own start side (a right-to-left one at the right), the text centred vertically,
// drawn opaque on the button-face colour. Its lines stay as they are unless it is given a width to
// wrap them at, and a height to cut them at.

#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <vector>

namespace vq {

class MnemonicLabel : public QWidget {
    Q_OBJECT

  public:
    explicit MnemonicLabel(const QString& text, QWidget* parent = nullptr);
    // Laid out in `font` from the start: the font it would take from its parent is never measured.
    MnemonicLabel(const QString& text, const QFont& font, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    // The font and the limits of the layout at once, laid out once. A wrap width of 0 keeps every
    // line whole however wide; a height limit of 0 keeps every line. Wrapping goes at word
    // boundaries, and within a word only for one wider than the width. A text cut at the limit
    // shows as many lines as fit, the last ending in "…".
    void setLayout(const QFont& font, int wrapWidth, int heightLimit);

    // The text as it is on screen: a line for each line drawn, without the prefix marks.
    QString shownText() const;

    QSize sizeHint() const override { return extent_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    void setUp();
    // Lays the text out again and takes the size of the result, keeping the top-left corner.
    void relayout();
    // The layout of one line of the text, at most `maxLines` lines on screen.
    std::unique_ptr<QTextLayout> layOut(const QString& text, const std::vector<int>& underlined,
                                        int maxLines) const;
    void nameAsDrawn();

    QString text_;
    // One layout for each line of the text, each with its lines on screen.
    std::vector<std::unique_ptr<QTextLayout>> lines_;
    int lineHeight_ = 0;
    int wrapWidth_ = 0;
    int heightLimit_ = 0;
    QSize extent_;
};

} // namespace vq
