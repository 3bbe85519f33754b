#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QVector>

// The rows of the search window's list, each text made once when the rows
// are set: a title row (drawn as titles), then one row per draw listed.
// Before a search, and after any change of the combination, the list is one
// empty row.
class SearchList : public QAbstractTableModel
{
public:
    static constexpr int Columns = 6;

    explicit SearchList(QObject *parent = nullptr);

    // The column titles of the hidden header, for assistive technology.
    void setHeaders(const QStringList &titles);
    // Back to one empty row.
    void clear();
    // `columns[c][r]` is the text of row r of column c; row 0 holds the
    // titles. Every column holds as many rows.
    void setRows(QVector<QStringList> columns);
    QString text(int row, int column) const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    // The text (display role); Qt::UserRole is true for the title row.
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void replace(QVector<QStringList> columns);

    QVector<QStringList> m_columns; // empty: one empty row
    QStringList m_headers;
};
