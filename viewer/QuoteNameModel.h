// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a file's quotes as a list model: all of them in list order for the drop-down list,
// or the quotes a search found. The model holds no text of its own: each row holds a quote number,
// and the name is made from the quote's first line, and decoded, only when a view asks for it, so
// a list of millions of quotes costs four bytes a row here.

#include "QuoteFile.h"
#include "TextCodec.h"

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

class QuoteNameModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit QuoteNameModel(QObject* parent = nullptr);

    // Shows the names of `file`'s quotes in `order` (order[row] is the quote on that row). `file`
    // must stay until the next reset; when it is read again, fileChanged() says so.
    void reset(const vq::QuoteFile* file, std::vector<std::uint32_t> order, vq::TextEncoding encoding);
    // The file was read again, in `encoding`: the rows keep their quote numbers and show the names
    // the file now gives them. A number the file no longer has shows as just that number in
    // brackets.
    void fileChanged(vq::TextEncoding encoding);
    // The quote on a row.
    std::uint32_t quoteAt(int row) const { return order_[static_cast<std::size_t>(row)]; }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text of quote q's row: its name as the lists show it.
    QString nameOf(std::int32_t q) const;
    // The quotes marked in `chosen` (indexed by quote number), in list order; names that sort
    // together keep their quote order.
    std::vector<std::uint32_t> inListOrder(const std::vector<bool>& chosen) const;

  private:
    const vq::QuoteFile* file_ = nullptr;
    std::vector<std::uint32_t> order_;
    vq::TextEncoding encoding_ = vq::TextEncoding::Utf8;
};
