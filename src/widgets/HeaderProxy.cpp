/*
 * Shows a flat source model with only the columns chosen by header name, in the chosen order.
 * remap() rebuilds m_columns from m_fields by matching each name against the source's horizontal
 * header text. Every change of fields or source, and each source reset or layout change, runs
 * remap() inside a model reset, so views never hold indexes into stale columns. Rows pass through
 * one to one; only columns are translated. headerData() replaces a column's display title through
 * m_titles, keyed by the source's header text.
 */
#include "HeaderProxy.h"

HeaderProxy::HeaderProxy(QObject *parent) : QAbstractProxyModel(parent) {}

void HeaderProxy::setSourceModel(QAbstractItemModel *source)
{
    // The old source's connections to this proxy are dropped, so its signals stop reaching a proxy
    // that no longer maps it.
    if (sourceModel())
        disconnect(sourceModel(), nullptr, this, nullptr);
    beginResetModel();
    QAbstractProxyModel::setSourceModel(source);
    remap();
    endResetModel();
    if (!source)
        return;
    // The source's begin and end of a reset are paired with the proxy's own; the remap runs
    // between them, once the source has its new columns.
    connect(source, &QAbstractItemModel::modelAboutToBeReset, this, &HeaderProxy::beginResetModel);
    connect(source, &QAbstractItemModel::modelReset, this, [this] {
        remap();
        endResetModel();
    });
    connect(source, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &from, const QModelIndex &to) {
                // A source change is widened to every proxy column of the changed rows, since its
                // columns are not mapped one by one; rows 2 to 4 give (2,0) to (4,n-1). With no
                // columns, columnCount()-1 would be -1, so nothing is emitted.
                if (columnCount() > 0)
                    Q_EMIT dataChanged(index(from.row(), 0), index(to.row(), columnCount() - 1));
            });
    connect(source, &QAbstractItemModel::layoutChanged, this, [this] {
        // A layout change can move rows or columns, and persistent indexes are not remapped here,
        // so it is handled as a full reset.
        beginResetModel();
        remap();
        endResetModel();
    });
}

void HeaderProxy::setFields(const QStringList &fields)
{
    beginResetModel();
    m_fields = fields;
    remap();
    endResetModel();
}

int HeaderProxy::sourceColumnOf(const QString &field) const
{
    if (!sourceModel())
        return -1;
    // The first header matching without regard to case wins, so "nome" finds a column titled
    // "Nome".
    for (int c = 0; c < sourceModel()->columnCount(); ++c)
        if (sourceModel()
                ->headerData(c, Qt::Horizontal)
                .toString()
                .compare(field, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

void HeaderProxy::remap()
{
    m_columns.clear();
    if (!sourceModel())
        return;
    // With no fields chosen, every source column is shown in source order.
    if (m_fields.isEmpty()) {
        for (int c = 0; c < sourceModel()->columnCount(); ++c)
            m_columns << c;
        return;
    }
    for (const QString &field : qAsConst(m_fields)) {
        const int c = sourceColumnOf(field);
        // A field the source lacks is skipped, so later fields move left: fields A, B, C with B
        // absent give two columns, A then C.
        if (c >= 0)
            m_columns << c;
    }
}

QModelIndex HeaderProxy::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || row < 0 || column < 0 || row >= rowCount() || column >= columnCount())
        return QModelIndex();
    return createIndex(row, column);
}

QModelIndex HeaderProxy::parent(const QModelIndex &) const
{
    return QModelIndex();
}

int HeaderProxy::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() || !sourceModel() ? 0 : sourceModel()->rowCount();
}

int HeaderProxy::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(m_columns.size());
}

QModelIndex HeaderProxy::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || !sourceModel() || proxyIndex.column() >= m_columns.size())
        return QModelIndex();
    return sourceModel()->index(proxyIndex.row(), m_columns.at(proxyIndex.column()));
}

QModelIndex HeaderProxy::mapFromSource(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return QModelIndex();
    // indexOf gives the first proxy column showing that source column; a field listed twice maps
    // back to its first place only.
    const int column = int(m_columns.indexOf(sourceIndex.column()));
    return column < 0 ? QModelIndex() : index(sourceIndex.row(), column);
}

QVariant HeaderProxy::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && sourceModel() && section >= 0 &&
        section < m_columns.size()) {
        const QString field = sourceModel()
                                  ->headerData(m_columns.at(section), orientation, Qt::DisplayRole)
                                  .toString();
        // Titles are keyed by the source's display header, not by the proxy section, so they
        // follow a field wherever it is placed.
        if (role == Qt::DisplayRole && m_titles.contains(field))
            return m_titles.value(field);
        return sourceModel()->headerData(m_columns.at(section), orientation, role);
    }
    return QAbstractProxyModel::headerData(section, orientation, role);
}
