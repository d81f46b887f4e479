// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The popup's only window: one random quote from the viewer's quote file, or from every file of
// its folder, on a borderless panel that stays on top, sized to a third of the screen, closing by
// itself after 20 seconds or on a double-click.

#include "popup/PopupTextFit.h"
#include "popup/ShowingQuote.h"
#include "popup/pick/PopupQuote.h"

#include <QWidget>

#include <functional>

class QTimer;

namespace vq {
class BevelPanel;
class MnemonicLabel;
} // namespace vq

class PopupWindow : public QWidget {
    Q_OBJECT

  public:
    // `draw` picks the line whose quote is shown, or in a folder the quote; by default a generator
    // seeded from the clock.
    explicit PopupWindow(vq::RandomDraw draw = {}, QWidget* parent = nullptr);
    // Shows the quote `quote` gives, as the popup draws it when the window is made: the settings
    // read then, and today's date.
    using QuoteSource = std::function<vq::PopupDrawn()>;
    explicit PopupWindow(QuoteSource quote, QWidget* parent = nullptr);

  protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void showQuote();
    void closeIfShown();

    QuoteSource quoteSource_;
    vq::BevelPanel* frame_;
    vq::BevelPanel* innerPanel_;
    vq::MnemonicLabel* quote_;
    QTimer* closeTimer_;
};
