#pragma once

#include "Field.h"
#include "FieldDef.h"

#include <QFlags>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <QVector>

class Connection;

// A table or query component: a snapshot of rows loaded at open and refresh
// (a static cursor), a current row, an edit state, and posting of one row at a
// time by ID with bound parameters. Master-detail links work by value, so the
// master may live on another connection.
class Dataset : public QObject
{
    Q_OBJECT
public:
    enum class State
    {
        Inactive,
        Browse,
        Edit,
        Insert
    };
    enum LocateOption
    {
        CaseInsensitive = 0x1,
        PartialKey = 0x2
    };
    Q_DECLARE_FLAGS(LocateOptions, LocateOption)

    // A table component over `tableName` with the declared fields, in order.
    Dataset(Connection *connection, const QString &tableName, const QVector<FieldDef> &fields,
            QObject *parent = nullptr);
    // A query component; its text is set with setSql() and its fields come from
    // the result, typed by the declarations given here when names match.
    explicit Dataset(Connection *connection, QObject *parent = nullptr);

    Connection *connection() const { return m_connection; }

    // --- query text and parameters
    QStringList sql() const { return m_sql; }
    void setSql(const QStringList &lines);
    void clearSql() { setSql({}); }
    void addSql(const QString &line);
    void bindValue(const QString &placeholder, const QVariant &value);
    // Declared types for query columns (money, dates, booleans).
    void setFieldDefs(const QVector<FieldDef> &fields) { m_declared = fields; }
    // Lets a query over one table post edits to that table by ID.
    void setUpdateTable(const QString &table) { m_updateTable = table; }

    // --- open, close, refresh
    void open();
    void close();
    bool isActive() const { return m_state != State::Inactive; }
    void refresh();
    // With it on, open(), a new order and a move of the master only announce
    // new rows: they are read when first needed (a count, a position, a value,
    // a move). Rows announced this way are read on demand even after it is
    // turned off again.
    void setLoadOnDemand(bool onDemand) { m_onDemand = onDemand; }
    bool loadsOnDemand() const { return m_onDemand; }
    // True while announced rows are still to be read (the next count,
    // position or value reads them).
    bool rowsPending() const { return m_loadPending; }
    // When open: drops an edit that was not posted and reloads the rows, for
    // a caller that has just written the table behind it.
    void refreshIfOpen();

    // --- navigation
    void first();
    void last();
    void next();
    void prior();
    bool moveTo(int row);
    bool bof() const
    {
        ensureRows();
        return m_bof;
    }
    bool eof() const
    {
        ensureRows();
        return m_eof;
    }
    int recNo() const // 0-based, -1 with no row
    {
        ensureRows();
        return m_current;
    }
    int recordCount() const
    {
        ensureRows();
        return int(m_rows.size());
    }
    bool isEmpty() const
    {
        ensureRows();
        return m_rows.isEmpty();
    }

    // --- editing
    State state() const { return m_state; }
    bool isEditing() const { return m_state == State::Edit || m_state == State::Insert; }
    bool isModified() const { return !m_modified.isEmpty(); }
    void edit();
    void append();
    void post();
    void cancel();
    void remove();
    // Posts a pending edit or insertion, as happens before the row changes.
    void checkBrowseMode();

    // --- fields
    int fieldCount() const { return int(m_fields.size()); }
    int fieldIndex(const QString &name) const; // -1 when absent
    const FieldDef &fieldDef(int index) const { return m_fields.at(index); }
    Field field(const QString &name);
    Field field(int index);
    QVariant value(int index) const;
    QVariant value(const QString &name) const { return value(requireField(name)); }
    QVariant rowValue(int row, int index) const;
    // The value as the database holds it (integers, text, ten-thousandths), for
    // scans that must not pay for conversions. Valid rows and fields only.
    const QVariant &storedValue(int row, int index) const
    {
        ensureRows();
        return m_rows.at(row).at(index);
    }
    void setValue(int index, const QVariant &value);
    void setReadOnly(int index, bool readOnly);

    // --- order, search
    // "Data DESC", "Chave,ID ASC": field names of this dataset, checked.
    void setSort(const QString &sort);
    // Fields joined by ";"; text values match as prefixes with PartialKey.
    bool locate(const QString &fields, const QVariantList &values, LocateOptions options = {});

    // --- master-detail
    // Shows only rows whose `detailField` equals the master's `masterField`.
    void setMaster(Dataset *master, const QString &masterField, const QString &detailField);
    // An empty name shows all rows; setting it back restores the link.
    void setMasterField(const QString &masterField);

    // --- suspending bound controls
    void disableControls() { ++m_disabled; }
    void enableControls();
    bool controlsDisabled() const { return m_disabled > 0; }

Q_SIGNALS:
    void currentChanged();    // another row became current
    void rowChanged(int row); // values of one row changed
    void layoutReset();       // rows were loaded, added or removed
    void stateChanged();      // Browse / Edit / Insert / Inactive
    // Raised with each of the above even while controls are disabled, so that
    // detail datasets keep following their master during bulk work.
    void linkChanged();

private:
    int requireField(const QString &name) const;
    void requireActive() const;
    void requireEditing() const;
    void load(QVariant keepId);
    // Reads the rows and puts the current row on `keepId`, or on the first;
    // tells nobody.
    void readRows(const QVariant &keepId);
    // load(), or with loading on demand only the announcement of new rows.
    void reload(const QVariant &keepId);
    void ensureRows() const
    {
        if (m_loadPending)
            const_cast<Dataset *>(this)->readPendingRows();
    }
    void readPendingRows();
    QString selectText() const;
    QString writableTable() const;
    QVariant toStorage(int index, const QVariant &value) const;
    QVariant fromStorage(int index, const QVariant &value) const;
    void setCurrent(int row, bool bofFlag, bool eofFlag);
    void setState(State state);
    void notifyCurrent();
    void notifyRow(int row);
    void notifyLayout();
    void masterMoved();
    QVariant masterValue() const;
    QVariant currentId() const;

    Connection *m_connection = nullptr;
    bool m_isQuery = false;
    QString m_table;
    QString m_updateTable;
    QVector<FieldDef> m_declared;
    QVector<FieldDef> m_fields;
    QStringList m_sql;
    QVector<QPair<QString, QVariant>> m_bindings;

    QVector<QVector<QVariant>> m_rows;
    int m_current = -1;
    bool m_bof = true;
    bool m_eof = true;
    State m_state = State::Inactive;
    QVector<QVariant> m_backup; // the row as it was before Edit
    QVector<int> m_modified;

    QString m_sort;
    QPointer<Dataset> m_master;
    QString m_masterField;
    QString m_linkedMasterField; // remembered while the link is switched off
    QString m_detailField;
    QVariant m_lastMasterValue;

    bool m_onDemand = false;
    bool m_loadPending = false;
    QVariant m_pendingKeep; // the ID the rows read on demand start on

    int m_disabled = 0;
    bool m_pendingCurrent = false;
    bool m_pendingLayout = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(Dataset::LocateOptions)
