// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteNameModel.h"

#include "QuoteName.h"

QuoteNameModel::QuoteNameModel(QObject* parent) : QAbstractListModel(parent) {}

void QuoteNameModel::reset(const vq::NameTable* names, std::vector<std::uint32_t> order,
                           vq::TextEncoding encoding) {
    beginResetModel();
    names_ = names;
    order_ = std::move(order);
    encoding_ = encoding;
    rowOf_.assign(order_.size(), 0);
    for (std::size_t row = 0; row < order_.size(); ++row)
        rowOf_[order_[row]] = static_cast<std::uint32_t>(row);
    endResetModel();
}

int QuoteNameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

QVariant QuoteNameModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return nameOf(static_cast<std::int32_t>(order_[static_cast<std::size_t>(index.row())]));
}

QString QuoteNameModel::nameOf(std::int32_t q) const {
    if (!names_ || q < 0 || static_cast<std::size_t>(q) >= names_->size())
        return {};
    const std::string_view name = (*names_)[static_cast<std::size_t>(q)];
    return vq::decodeText(name.size() > vq::ListNameLimit ? std::string_view(vq::listName(name)) : name,
                          encoding_);
}
