/*
 * Adapts a Dataset to Qt's table model without ever reading the database during a paint. When the
 * dataset announces new rows, the layoutReset handler reads them first if a view or proxy is
 * connected to modelReset, then resets the model. Otherwise rowCount() reports zero and schedules
 * a single zero-delay read that resets the model once it has run. A failed read is caught and
 * handed to one process-wide reporter. setData() makes the edited grid row the dataset's current
 * row and puts the dataset in edit mode.
 */
#include "DatasetModel.h"

#include "Dataset.h"
#include "GameRules.h"
#include "Money.h"
#include "ProgramError.h"

#include <QMetaMethod>
#include <QTimer>

namespace {

DatasetModel::FailureReporter &failureReporter()
{
    // A function-local static, so every model shares one reporter and it exists on first use.
    static DatasetModel::FailureReporter reporter;
    return reporter;
}

} // namespace

void DatasetModel::setFailureReporter(FailureReporter reporter)
{
    // Replaces any reporter set before.
    failureReporter() = std::move(reporter);
}

DatasetModel::DatasetModel(Dataset *dataset, QObject *parent)
    : QAbstractTableModel(parent), m_dataset(dataset)
{
    // Reading before the reset means connected views, which ask rowCount() again after it, find
    // the rows already read; if nobody is connected, rowCount() defers the read instead.
    connect(dataset, &Dataset::layoutReset, this, [this] {
        if (watched())
            readRows();
        beginResetModel();
        endResetModel();
    });
    connect(dataset, &Dataset::rowChanged, this, [this](int row) {
        // Rows outside the model's current count are dropped; while rows are pending rowCount() is
        // 0, so every notice is ignored.
        if (row >= 0 && row < rowCount())
            Q_EMIT dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
}

bool DatasetModel::watched() const
{
    // Looked up once; views and proxies connect to modelReset, so any receiver counts as a
    // watcher.
    static const QMetaMethod reset = QMetaMethod::fromSignal(&QAbstractItemModel::modelReset);
    return isSignalConnected(reset);
}

// noexcept because it runs from a signal handler and a timer callback: the read's exception goes
// to the reporter, and one thrown by the reporter itself is swallowed.
bool DatasetModel::readRows() noexcept
{
    try {
        if (m_dataset && m_dataset->rowsPending())
            m_dataset->recordCount();
        return true;
    } catch (...) {
        try {
            if (failureReporter())
                failureReporter()(std::current_exception());
        } catch (...) {
        }
        return false;
    }
}

void DatasetModel::readRowsSoon() const
{
    // Many rowCount() calls during one paint collapse into one scheduled read.
    if (m_readScheduled)
        return;
    m_readScheduled = true;
    auto *self = const_cast<DatasetModel *>(this);
    // The zero-delay shot runs after the current event returns; with self as context it is dropped
    // if the model is destroyed first.
    QTimer::singleShot(0, self, [self] {
        self->m_readScheduled = false;
        // The dataset may be gone, or its rows may already have been read by another path.
        if (!self->m_dataset || !self->m_dataset->rowsPending())
            return;
        // A failed read leaves no rows to show either way.
        self->readRows();
        // The reset makes views ask rowCount() again, which now returns the real count.
        self->beginResetModel();
        self->endResetModel();
    });
}

int DatasetModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid() || !m_dataset)
        return 0;
    // Returns 0 rather than reading, so painting never reaches the database.
    if (m_dataset->rowsPending()) {
        readRowsSoon();
        return 0;
    }
    return m_dataset->recordCount();
}

int DatasetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() || !m_dataset ? 0 : m_dataset->fieldCount();
}

QVariant DatasetModel::data(const QModelIndex &index, int role) const
{
    if (!m_dataset || !index.isValid() || m_dataset->rowsPending())
        return QVariant();
    const QVariant v = m_dataset->rowValue(index.row(), index.column());
    if (role == Qt::EditRole) {
        // Editors get Money as plain locale text; other types stay unconverted.
        if (v.metaType() == QMetaType::fromType<Money>())
            return v.value<Money>().toPlainText(QLocale());
        return v;
    }
    if (role != Qt::DisplayRole)
        return QVariant();
    // Null values show as empty cells before any formatting.
    if (v.isNull())
        return QVariant();
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().toDisplay(QLocale());
    if (v.metaType().id() == QMetaType::QDate)
        return rules::DateText(v.toDate());
    return v;
}

QVariant DatasetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || !m_dataset)
        return QVariant();
    if (orientation == Qt::Vertical)
        return section + 1;
    if (section < 0 || section >= m_dataset->fieldCount())
        return QVariant();
    return m_dataset->fieldDef(section).name;
}

Qt::ItemFlags DatasetModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    // AutoInc columns are never editable, since the database numbers them.
    if (m_dataset && index.isValid() && !m_dataset->fieldDef(index.column()).readOnly &&
        m_dataset->fieldDef(index.column()).type != FieldType::AutoInc)
        f |= Qt::ItemIsEditable;
    return f;
}

bool DatasetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!m_dataset || !index.isValid() || role != Qt::EditRole)
        return false;
    // An editor closed without a change leaves the row as it was.
    if (data(index, Qt::EditRole).toString() == value.toString())
        return true;
    try {
        // Edits act on the dataset's current row, so the grid row becomes current first.
        if (m_dataset->recNo() != index.row())
            m_dataset->moveTo(index.row());
        m_dataset->edit();
        m_dataset->setValue(index.column(), value);
        return true;
    } catch (const DataError &) {
        return false;
    }
}
