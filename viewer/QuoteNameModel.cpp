// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteNameModel.h"

QuoteNameModel::QuoteNameModel(QObject* parent) : QAbstractListModel(parent) {}

void QuoteNameModel::reset(const vq::QuoteFile* file, std::vector<std::uint32_t> order,
                           vq::TextEncoding encoding) {
    beginResetModel();
    file_ = file;
    order_ = std::move(order);
    encoding_ = encoding;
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
    if (!file_ || q < 0 || q >= file_->count())
        return {};
    std::string name;
    file_->appendListName(name, q, q);
    return vq::decodeText(name, encoding_);
}

std::vector<std::int32_t> QuoteNameModel::inListOrder(const std::vector<bool>& chosen) const {
    // One walk down the list: no table from quote to row is kept for the rare search.
    std::vector<std::int32_t> quotes;
    for (const std::uint32_t q : order_)
        if (q < chosen.size() && chosen[q])
            quotes.push_back(static_cast<std::int32_t>(q));
    return quotes;
}
