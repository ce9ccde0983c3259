#pragma once
// Internal to the platform layer: the rows behind a report-view list
// control. The rows are either held here (texts per cell and the item data
// of each row) or, for an owner-data list, only counted: their texts come
// from the owner's source when the view draws them, so a list of a hundred
// thousand rows costs nothing until it is looked at.
#include <QAbstractTableModel>
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

namespace ostrel::platform {

class ListModel : public QAbstractTableModel {
public:
    using Source = std::function<std::string(int row, int column)>;

    explicit ListModel(QObject* parent) : QAbstractTableModel(parent) {}

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    // Columns: heading and alignment of their cells.
    int InsertColumn(int at, const QString& heading, Qt::Alignment align);
    bool RemoveColumn(int column);
    QString Heading(int column) const { return headings_.value(column); }
    // The columns inserted so far (the view shows at least one).
    int Columns() const { return static_cast<int>(headings_.size()); }

    // Rows held here.
    int InsertRow(int at, const QString& first);
    // Appends `count` rows in one change.
    void AppendRows(int count, const std::function<std::string(int row, int column)>& text,
                    const std::function<unsigned long long(int row)>& data);
    bool SetText(int row, int column, const QString& text);
    QString Text(int row, int column) const;
    bool RemoveRow(int row);
    void Clear();
    bool SetItemData(int row, unsigned long long data);
    unsigned long long ItemData(int row) const;

    // Owner data: `count` rows whose texts `source` gives; the rows held
    // here are dropped. A count below 0 turns the list back to held rows.
    void SetOwnerData(int count, Source source);
    void SetOwnerSource(Source source) { source_ = std::move(source); }
    // The owner's rows are now `count`, from the same source.
    void SetOwnerCount(int count);
    bool OwnerData() const { return owner_count_ >= 0; }
    // The owner changed the texts of these rows: the view draws them again.
    void Refresh(int first, int last);

private:
    struct Row {
        QStringList cells;
        unsigned long long data = 0;
    };

    QStringList headings_;
    std::vector<Qt::Alignment> aligns_;
    std::vector<Row> rows_;
    int owner_count_ = -1;
    Source source_;
};

} // namespace ostrel::platform
