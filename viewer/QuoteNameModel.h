// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a file's quotes as a list model, in list order. The model holds no text of its own:
// each row's name is made from its quote's first line through a permutation, and decoded, only
// when a view asks for it, so a file of millions of quotes costs four bytes a quote here.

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
    // must stay as it is until the next reset.
    void reset(const vq::QuoteFile* file, std::vector<std::uint32_t> order, vq::TextEncoding encoding);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text of quote q's row: its name as the lists show it.
    QString nameOf(std::int32_t q) const;
    // The quotes marked in `chosen` (indexed by quote number), in list order; names that sort
    // together keep their quote order.
    std::vector<std::int32_t> inListOrder(const std::vector<bool>& chosen) const;

  private:
    const vq::QuoteFile* file_ = nullptr;
    std::vector<std::uint32_t> order_;
    vq::TextEncoding encoding_ = vq::TextEncoding::Utf8;
};
