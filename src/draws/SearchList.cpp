/*
 * Holds the search window's list as columns of strings and tells attached views of changes through
 * Qt's model signals. Both setRows and clear go through replace, which removes or inserts only the
 * tail rows and reports the rows kept as changed, so a view keeps its column widths. An empty set
 * of columns still counts as one row: text gives empty strings for it and Qt::UserRole marks it as
 * no title row.
 */
#include "SearchList.h"

SearchList::SearchList(QObject *parent) : QAbstractTableModel(parent) {}

void SearchList::setHeaders(const QStringList &titles)
{
    m_headers = titles;
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, Columns - 1);
}

void SearchList::clear()
{
    replace({});
}

void SearchList::setRows(QVector<QStringList> columns)
{
    Q_ASSERT(columns.size() == Columns);
    replace(std::move(columns));
}

// Rows removed or added at the end and the rest changed, not a reset: the
// view keeps its column widths.
void SearchList::replace(QVector<QStringList> columns)
{
    // Worked case: 10 rows shown and 4 set removes rows 4 to 9 and then reports rows 0 to 3
    // changed; from the single empty row to 4 rows inserts rows 1 to 3 and reports row 0.
    const int before = rowCount();
    const int after = columns.isEmpty() ? 1 : int(columns.first().size());
    if (after < before) {
        beginRemoveRows(QModelIndex(), after, before - 1);
        m_columns = std::move(columns);
        endRemoveRows();
    } else if (after > before) {
        beginInsertRows(QModelIndex(), before, after - 1);
        m_columns = std::move(columns);
        endInsertRows();
    } else {
        m_columns = std::move(columns);
    }
    // Only the rows present both before and after are reported here; the rows removed or inserted
    // were already signalled.
    Q_EMIT dataChanged(index(0, 0), index(qMin(before, after) - 1, Columns - 1));
}

QString SearchList::text(int row, int column) const
{
    if (column < 0 || column >= m_columns.size())
        return QString();
    // QStringList::value gives an empty string for a row past the end, so the empty row reads as
    // empty text.
    return m_columns.at(column).value(row);
}

int SearchList::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return m_columns.isEmpty() ? 1 : int(m_columns.first().size());
}

int SearchList::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : Columns;
}

QVariant SearchList::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return QVariant();
    if (role == Qt::DisplayRole)
        return text(index.row(), index.column());
    // Row 0 is a title row only when rows have been set; the empty row left by clear is not one.
    if (role == Qt::UserRole)
        return index.row() == 0 && !m_columns.isEmpty();
    return QVariant();
}

QVariant SearchList::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return m_headers.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
