// SPDX-License-Identifier: GPL-3.0-or-later
#include "viewer/QuoteNameModel.h"

#include "text/DisplayText.h"

namespace vq {

QuoteNameModel::QuoteNameModel(QObject* parent) : QAbstractListModel(parent) {}

// Both members change between the begin and end calls, so views drop their old indexes and never
// pair the old order with the new quotes.
void QuoteNameModel::reset(const QuoteCollection* quotes, std::vector<std::uint32_t> order) {
    beginResetModel();
    quotes_ = quotes;
    order_ = std::move(order);
    endResetModel();
}

void QuoteNameModel::quotesChanged() {
    // An empty list has no last row to name. The quote number role is left out because the numbers
    // stay as they were.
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
    // In a book of 5 quotes, a row still holding number 7 shows "[7]"; its number was already
    // answered above, without asking the book.
    if (!quotes_ || q >= quotes_->count())
        return QStringLiteral("[%1]").arg(q);
    return nameOf(q);
}

QString QuoteNameModel::nameOf(std::int32_t q) const {
    const QuoteCollection::Part* part = quotes_ ? quotes_->partOf(q) : nullptr;
    if (!part)
        return {};
    std::string name;
    quotes_->appendListName(name, q);
    // A quote file from someone else may hold control characters or direction overrides in a
    // first line: they show as marks, and cannot turn the row round.
    return rowText(decodeText(name, part->encoding));
}

std::vector<std::uint32_t> QuoteNameModel::inListOrder(const std::vector<bool>& chosen) const {
    // One walk down the list: no table from quote to row is kept for the rare search.
    std::vector<std::uint32_t> quotes;
    // With order 2, 0, 1 and quotes 0 and 2 chosen, the result is 2, 0. Numbers beyond the end of
    // `chosen` count as not chosen.
    for (const std::uint32_t q : order_)
        if (q < chosen.size() && chosen[q])
            quotes.push_back(q);
    return quotes;
}

} // namespace vq
