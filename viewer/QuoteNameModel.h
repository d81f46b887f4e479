// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a book's quotes as a list model: all of them in list order for the drop-down list,
// or the quotes a search found. The model holds no text of its own: each row holds a quote number,
// and the name is made from the quote's first line, and decoded by the encoding of the quote's
// file, only when a view asks for it, so a list of millions of quotes costs four bytes a row here.

#include "quotedata/QuoteCollection.h"
#include "text/TextCodec.h"

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

namespace vq {

class QuoteNameModel : public QAbstractListModel {
    Q_OBJECT
  public:
    // A row's quote number (a std::uint32_t), for the views to act on: what a pick shows is this
    // number, never one read back from the row's text.
    static constexpr int QuoteNumberRole = Qt::UserRole;

    explicit QuoteNameModel(QObject* parent = nullptr);

    // Shows the names of `quotes`' quotes in `order` (order[row] is the quote on that row).
    // `quotes` must stay until the next reset; when it is read again, quotesChanged() says so.
    void reset(const QuoteCollection* quotes, std::vector<std::uint32_t> order);
    // The quotes were read again: the rows keep their quote numbers and show the names the quotes
    // now have. A number the book no longer has shows as just that number in brackets.
    void quotesChanged();

    int rowCount(const QModelIndex& parent = {}) const override;
    // The name (display and edit roles) and the quote number (QuoteNumberRole) of a row.
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text of quote q's row: its name as the lists show it.
    QString nameOf(std::int32_t q) const;
    // The quotes marked in `chosen` (indexed by quote number), in list order; names that sort
    // together keep their quote order.
    std::vector<std::uint32_t> inListOrder(const std::vector<bool>& chosen) const;

  private:
    const QuoteCollection* quotes_ = nullptr;
    std::vector<std::uint32_t> order_;
};

} // namespace vq
