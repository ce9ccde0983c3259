#include "platform/qt/ListModel.h"

#include <algorithm>

#include "platform/qt/Internal.h"

namespace ostrel::platform {

int ListModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    return OwnerData() ? owner_count_ : static_cast<int>(rows_.size());
}

int ListModel::columnCount(const QModelIndex& parent) const
{
    // A list without columns still shows its items' texts in one.
    return parent.isValid() ? 0 : std::max(1, static_cast<int>(headings_.size()));
}

QVariant ListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const int column = index.column();
    if (role == Qt::DisplayRole) {
        if (OwnerData())
            return source_ ? ToQt(source_(index.row(), column).c_str()) : QString();
        return Text(index.row(), column);
    }
    if (role == Qt::TextAlignmentRole && column < static_cast<int>(aligns_.size()))
        return static_cast<int>(aligns_[static_cast<std::size_t>(column)] | Qt::AlignVCenter);
    return {};
}

QVariant ListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= static_cast<int>(headings_.size()))
        return {};
    if (role == Qt::DisplayRole)
        return headings_[section];
    if (role == Qt::TextAlignmentRole)
        return static_cast<int>(aligns_[static_cast<std::size_t>(section)] | Qt::AlignVCenter);
    return {};
}

int ListModel::InsertColumn(int at, const QString& heading, Qt::Alignment align)
{
    const int n = static_cast<int>(headings_.size());
    at = at < 0 || at > n ? n : at;
    // The first column of a list without headings already shows texts.
    if (n > 0)
        beginInsertColumns(QModelIndex(), at, at);
    else
        beginResetModel();
    headings_.insert(at, heading);
    aligns_.insert(aligns_.begin() + at, align);
    if (n > 0)
        for (Row& r : rows_)
            if (at < r.cells.size())
                r.cells.insert(at, QString());
    if (n > 0)
        endInsertColumns();
    else
        endResetModel();
    return at;
}

bool ListModel::RemoveColumn(int column)
{
    if (column < 0 || column >= static_cast<int>(headings_.size()))
        return false;
    beginResetModel();
    headings_.removeAt(column);
    aligns_.erase(aligns_.begin() + column);
    for (Row& r : rows_)
        if (column < r.cells.size())
            r.cells.removeAt(column);
    endResetModel();
    return true;
}

int ListModel::InsertRow(int at, const QString& first)
{
    if (OwnerData())
        return -1;
    const int n = static_cast<int>(rows_.size());
    at = at < 0 || at > n ? n : at;
    beginInsertRows(QModelIndex(), at, at);
    Row r;
    r.cells << first;
    rows_.insert(rows_.begin() + at, std::move(r));
    endInsertRows();
    return at;
}

void ListModel::AppendRows(int count, const std::function<std::string(int row, int column)>& text,
                           const std::function<unsigned long long(int row)>& data)
{
    if (OwnerData() || count <= 0)
        return;
    const int first = static_cast<int>(rows_.size());
    const int columns = columnCount();
    beginInsertRows(QModelIndex(), first, first + count - 1);
    rows_.reserve(rows_.size() + static_cast<std::size_t>(count));
    for (int r = 0; r < count; ++r) {
        Row row;
        row.cells.reserve(columns);
        for (int c = 0; c < columns; ++c)
            row.cells << ToQt(text(r, c).c_str());
        row.data = data(r);
        rows_.push_back(std::move(row));
    }
    endInsertRows();
}

bool ListModel::SetText(int row, int column, const QString& text)
{
    if (OwnerData() || row < 0 || row >= static_cast<int>(rows_.size()) || column < 0 || column >= columnCount())
        return false;
    QStringList& cells = rows_[static_cast<std::size_t>(row)].cells;
    while (cells.size() <= column)
        cells << QString();
    cells[column] = text;
    const QModelIndex i = index(row, column);
    emit dataChanged(i, i, {Qt::DisplayRole});
    return true;
}

QString ListModel::Text(int row, int column) const
{
    if (OwnerData())
        return row >= 0 && row < owner_count_ && source_ ? ToQt(source_(row, column).c_str()) : QString();
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return {};
    return rows_[static_cast<std::size_t>(row)].cells.value(column);
}

bool ListModel::RemoveRow(int row)
{
    if (OwnerData() || row < 0 || row >= static_cast<int>(rows_.size()))
        return false;
    beginRemoveRows(QModelIndex(), row, row);
    rows_.erase(rows_.begin() + row);
    endRemoveRows();
    return true;
}

void ListModel::Clear()
{
    beginResetModel();
    rows_.clear();
    if (OwnerData())
        owner_count_ = 0;
    endResetModel();
}

bool ListModel::SetItemData(int row, unsigned long long data)
{
    if (OwnerData() || row < 0 || row >= static_cast<int>(rows_.size()))
        return false;
    rows_[static_cast<std::size_t>(row)].data = data;
    return true;
}

unsigned long long ListModel::ItemData(int row) const
{
    if (OwnerData() || row < 0 || row >= static_cast<int>(rows_.size()))
        return 0;
    return rows_[static_cast<std::size_t>(row)].data;
}

void ListModel::SetOwnerData(int count, Source source)
{
    beginResetModel();
    rows_.clear();
    owner_count_ = count < 0 ? -1 : count;
    source_ = std::move(source);
    endResetModel();
}

void ListModel::SetOwnerCount(int count)
{
    beginResetModel();
    owner_count_ = std::max(count, 0);
    endResetModel();
}

void ListModel::Refresh(int first, int last)
{
    first = std::max(first, 0);
    last = std::min(last, rowCount() - 1);
    if (first > last)
        return;
    emit dataChanged(index(first, 0), index(last, columnCount() - 1), {Qt::DisplayRole});
}

} // namespace ostrel::platform
