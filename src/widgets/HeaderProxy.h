#pragma once

#include <QAbstractProxyModel>
#include <QHash>
#include <QStringList>
#include <QVector>

// Shows chosen fields of a data source, in a chosen order and under the
// window's own titles. The choice is by field name and survives resets.
class HeaderProxy : public QAbstractProxyModel
{
    Q_OBJECT
public:
    explicit HeaderProxy(QObject *parent = nullptr);

    void setSourceModel(QAbstractItemModel *source) override;
    // The fields shown, in order; empty shows every field.
    void setFields(const QStringList &fields);
    void setTitle(const QString &field, const QString &title) { m_titles.insert(field, title); }
    // The source column of a field, -1 when absent.
    int sourceColumnOf(const QString &field) const;

    QModelIndex index(int row, int column,
                      const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    void remap();

    QStringList m_fields;
    QVector<int> m_columns; // source column of each proxy column
    QHash<QString, QString> m_titles;
};
