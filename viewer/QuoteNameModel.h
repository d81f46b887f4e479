// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The names of a file's quotes as a list model, in list order. The model holds no text of its own:
// each row is read from the book's name table through a permutation, and decoded only when a
// view asks for it, so a file of tens of thousands of quotes costs a table of numbers here.

#include "NameTable.h"
#include "TextCodec.h"

#include <QAbstractListModel>

#include <cstdint>
#include <vector>

class QuoteNameModel : public QAbstractListModel {
    Q_OBJECT
  public:
    explicit QuoteNameModel(QObject* parent = nullptr);

    // Shows `names` in `order` (order[row] is the quote on that row). `names` must stay as it is
    // until the next reset.
    void reset(const vq::NameTable* names, std::vector<std::uint32_t> order, vq::TextEncoding encoding);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The text of quote q's row: its name as the lists show it.
    QString nameOf(std::int32_t q) const;
    // Where quote q stands in list order; names that sort together keep their quote order.
    std::uint32_t rowOf(std::int32_t q) const { return rowOf_[static_cast<std::size_t>(q)]; }

  private:
    const vq::NameTable* names_ = nullptr;
    std::vector<std::uint32_t> order_;
    std::vector<std::uint32_t> rowOf_;
    vq::TextEncoding encoding_ = vq::TextEncoding::Utf8;
};
