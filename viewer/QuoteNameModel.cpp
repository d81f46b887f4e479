// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuoteNameModel.h"

namespace vq {

QuoteNameModel::QuoteNameModel(QObject* parent) : QAbstractListModel(parent) {}

void QuoteNameModel::reset(const QuoteFile* file, std::vector<std::uint32_t> order, TextEncoding encoding) {
    beginResetModel();
    file_ = file;
    order_ = std::move(order);
    encoding_ = encoding;
    endResetModel();
}

void QuoteNameModel::fileChanged(TextEncoding encoding) {
    encoding_ = encoding;
    if (!order_.empty())
        emit dataChanged(index(0), index(rowCount() - 1), {Qt::DisplayRole, Qt::EditRole});
}

int QuoteNameModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(order_.size());
}

QVariant QuoteNameModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const std::uint32_t number = order_[static_cast<std::size_t>(index.row())];
    if (role == QuoteNumberRole)
        return QVariant::fromValue(number);
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    const auto q = static_cast<std::int32_t>(number);
    if (!file_ || q >= file_->count())
        return QStringLiteral("[%1]").arg(q);
    return nameOf(q);
}

QString QuoteNameModel::nameOf(std::int32_t q) const {
    if (!file_ || q < 0 || q >= file_->count())
        return {};
    std::string name;
    file_->appendListName(name, q, q);
    return decodeText(name, encoding_);
}

std::vector<std::uint32_t> QuoteNameModel::inListOrder(const std::vector<bool>& chosen) const {
    // One walk down the list: no table from quote to row is kept for the rare search.
    std::vector<std::uint32_t> quotes;
    for (const std::uint32_t q : order_)
        if (q < chosen.size() && chosen[q])
            quotes.push_back(q);
    return quotes;
}

} // namespace vq
