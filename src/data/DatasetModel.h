#pragma once

#include <QAbstractTableModel>
#include <QLocale>
#include <QPointer>

class Dataset;

// Binds a grid to a dataset: one row per record, one column per field. Money
// shows in the currency format, dates in the short date format. Edits write
// into the dataset's current row (putting it in edit mode); posting is left to
// the window.
class DatasetModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    explicit DatasetModel(Dataset *dataset, QObject *parent = nullptr);

    Dataset *dataset() const { return m_dataset; }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;

private:
    QPointer<Dataset> m_dataset;
};
