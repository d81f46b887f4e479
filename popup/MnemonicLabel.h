// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A label that sizes itself to its text: several lines, tabs expanded, no word wrap, the "&"
// mnemonic rule, text left-aligned and centred vertically, drawn opaque on the button-face colour.

#include <QTextLayout>
#include <QWidget>

#include <memory>
#include <vector>

namespace vq {

class MnemonicLabel : public QWidget {
    Q_OBJECT

  public:
    explicit MnemonicLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString& text);

    QSize sizeHint() const override { return extent_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

  private:
    // Lays the text out again and takes the size of the result, keeping the top-left corner.
    void relayout();
    void nameAsDrawn();

    QString text_;
    std::vector<std::unique_ptr<QTextLayout>> lines_;
    int lineHeight_ = 0;
    QSize extent_;
};

} // namespace vq
