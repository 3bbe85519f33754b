#pragma once

#include <QAbstractTableModel>
#include <QLocale>
#include <QPointer>

#include <exception>
#include <functional>

class Dataset;

// Binds a grid to a dataset: one row per record, one column per field. Money
// shows in the currency format, dates in the short date format. Edits write
// into the dataset's current row (putting it in edit mode); posting is left to
// the window.
//
// Nothing is read from the database while a view paints: rows a dataset
// reads on demand are read when it announces them, if a view or proxy
// watches the model, or else just after a view first asks for them; until
// then the model shows no rows.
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

    // Where a failed read of the rows is said; the program sets it once. The
    // model then shows no rows.
    using FailureReporter = std::function<void(std::exception_ptr)>;
    static void setFailureReporter(FailureReporter reporter);

private:
    bool watched() const;
    // Reads announced rows now; false when that failed (and was said).
    bool readRows() noexcept;
    void readRowsSoon() const;

    QPointer<Dataset> m_dataset;
    mutable bool m_readScheduled = false;
};
