/*
 * Holds the whole result of a table or of a free query in memory as rows of stored values, with a
 * current row and bof/eof flags that navigation moves. edit, append, post, cancel and remove
 * change one row at a time and write it back by insert, update or delete on the ID column. Values
 * are converted per field type on the way in (toStorage) and out (fromStorage). A detail re-reads
 * when its master's linked value changes, and navigation first posts or drops pending edits;
 * notifications can be held while controls are disabled.
 */
#include "Dataset.h"

#include "Connection.h"
#include "ProgramError.h"

#include <QLocale>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <limits>

// m_declared keeps the given definitions; m_fields starts as the same list and, for a table, fixes
// which columns are selected and in what order.
Dataset::Dataset(Connection *connection, const QString &tableName, const QVector<FieldDef> &fields,
                 QObject *parent)
    : QObject(parent), m_connection(connection), m_table(tableName), m_declared(fields),
      m_fields(fields)
{
}

// A query dataset takes its fields from each result set and can be written only when m_updateTable
// names a table.
Dataset::Dataset(Connection *connection, QObject *parent)
    : QObject(parent), m_connection(connection), m_isQuery(true)
{
}

// ---------------------------------------------------------------- query text

void Dataset::setSql(const QStringList &lines)
{
    // Changing the text closes an open dataset, dropping unposted edits, so the rows never belong
    // to an older text.
    if (isActive())
        close();
    m_sql = lines;
}

void Dataset::addSql(const QString &line)
{
    if (isActive())
        close();
    m_sql.append(line);
}

void Dataset::bindValue(const QString &placeholder, const QVariant &value)
{
    // A placeholder already bound gets the new value, so each name has one entry; the bindings are
    // applied only to query datasets.
    for (auto &binding : m_bindings) {
        if (binding.first == placeholder) {
            binding.second = value;
            return;
        }
    }
    m_bindings.append({placeholder, value});
}

// ---------------------------------------------------------------- open / load

static QString quoted(const QString &identifier)
{
    QString escaped = identifier;
    // Embedded quotes are doubled: a"b becomes "a""b".
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString Dataset::selectText() const
{
    if (m_isQuery)
        return m_sql.join(QLatin1Char('\n'));
    QStringList columns;
    for (const FieldDef &f : m_fields)
        columns << quoted(f.name);
    QString text = QStringLiteral("select ") + columns.join(QStringLiteral(", ")) +
                   QStringLiteral(" from ") + quoted(m_table);
    // A detail with a master field is filtered to the master's value, bound as :master in
    // readRows; with an empty master field every row is read.
    if (m_master && !m_masterField.isEmpty())
        text += QStringLiteral(" where ") + quoted(m_detailField) + QStringLiteral(" = :master");
    if (!m_sort.isEmpty()) {
        // Each entry was checked against the field names when the sort was set.
        QStringList terms;
        // For example, Data desc, ID becomes "Data" DESC, "ID".
        for (const QString &term : m_sort.split(QLatin1Char(','))) {
            QStringList words = term.simplified().split(QLatin1Char(' '));
            QString t = quoted(words.at(0));
            if (words.size() > 1)
                t += QLatin1Char(' ') + words.at(1).toUpper();
            terms << t;
        }
        text += QStringLiteral(" order by ") + terms.join(QStringLiteral(", "));
    }
    return text;
}

void Dataset::open()
{
    if (isActive())
        return;
    // Reading comes before the state change, so a read that throws leaves the state as it was;
    // with no ID to keep, the cursor starts on the first row.
    reload(QVariant());
    setState(State::Browse);
}

void Dataset::reload(const QVariant &keepId)
{
    // Without on-demand reading the rows are read at once; otherwise only the ID to keep is
    // stored, and the rows are read later by readPendingRows, with the dataset empty in the
    // meantime.
    if (!m_onDemand) {
        load(keepId);
        return;
    }
    // A connection that is not open fails now, not at the first read.
    if (!m_connection || !m_connection->isOpen())
        throw DataError(QStringLiteral("The connection to the database is not open."));
    m_loadPending = true;
    m_pendingKeep = keepId;
    m_rows.clear();
    m_modified.clear();
    m_backup.clear();
    m_current = -1;
    m_bof = m_eof = true;
    notifyLayout();
    notifyCurrent();
}

void Dataset::readPendingRows()
{
    m_loadPending = false;
    readRows(m_pendingKeep);
}

void Dataset::load(QVariant keepId)
{
    m_loadPending = false;
    readRows(keepId);
    notifyLayout();
    notifyCurrent();
}

void Dataset::readRows(const QVariant &keepId)
{
    if (!m_connection || !m_connection->isOpen())
        throw DataError(QStringLiteral("The connection to the database is not open."));
    QSqlQuery query(m_connection->database());
    query.setForwardOnly(true);
    if (!query.prepare(selectText()))
        throw DataError(query.lastError().text());
    // A detail's rows are those of the master's row current now.
    if (m_master)
        m_lastMasterValue = masterValue();
    if (m_isQuery) {
        for (const auto &binding : m_bindings)
            query.bindValue(binding.first, binding.second);
    } else if (m_master && !m_masterField.isEmpty()) {
        query.bindValue(QStringLiteral(":master"), m_lastMasterValue);
    }
    if (!query.exec())
        throw DataError(query.lastError().text());

    if (m_isQuery) {
        const QSqlRecord record = query.record();
        QVector<FieldDef> fields;
        for (int i = 0; i < record.count(); ++i) {
            FieldDef def;
            def.name = record.fieldName(i);
            for (const FieldDef &declared : m_declared) {
                // A declared field of the same name, in any case, supplies the type, size and
                // flags, while the result's own spelling of the name is kept.
                if (declared.name.compare(def.name, Qt::CaseInsensitive) == 0) {
                    def = declared;
                    def.name = record.fieldName(i);
                    break;
                }
            }
            if (m_updateTable.isEmpty())
                def.readOnly = true;
            // Keep read-only flags changed at run time across reloads.
            const int old = fieldIndex(def.name);
            // The old flag passes on only when the name matches exactly, case included, since
            // fieldIndex alone ignores case.
            if (old >= 0 && m_fields.at(old).name == def.name)
                def.readOnly = m_fields.at(old).readOnly;
            fields << def;
        }
        m_fields = fields;
    }

    QVector<QVector<QVariant>> rows;
    // Each row gets as many columns as m_fields; for a table that is the select list built from
    // the same fields, in the same order.
    const int columns = int(m_fields.size());
    while (query.next()) {
        QVector<QVariant> row(columns);
        for (int i = 0; i < columns; ++i)
            row[i] = query.value(i);
        rows.append(std::move(row));
    }
    m_rows = std::move(rows);
    m_modified.clear();
    m_backup.clear();

    // Rows with IDs 4, 7 and 9 and keepId 7 give row 1, with bof and eof false; an ID not found
    // gives row 0, and no rows give -1 with both flags true.
    int row = m_rows.isEmpty() ? -1 : 0;
    const int id = fieldIndex(QStringLiteral("ID"));
    if (keepId.isValid() && id >= 0) {
        for (int i = 0; i < m_rows.size(); ++i) {
            if (m_rows.at(i).at(id) == keepId) {
                row = i;
                break;
            }
        }
    }
    m_current = row;
    m_bof = row <= 0;
    m_eof = m_rows.isEmpty();
}

void Dataset::close()
{
    if (!isActive())
        return;
    // Unposted edits are dropped here, not posted.
    m_loadPending = false;
    m_rows.clear();
    m_current = -1;
    m_bof = m_eof = true;
    m_modified.clear();
    m_backup.clear();
    setState(State::Inactive);
    notifyLayout();
    notifyCurrent();
}

void Dataset::refreshIfOpen()
{
    if (!isActive())
        return;
    // Unlike refresh, which posts changed fields through checkBrowseMode, this cancels an edit
    // before reading again.
    if (isEditing())
        cancel();
    refresh();
}

void Dataset::refresh()
{
    requireActive();
    checkBrowseMode();
    // The current row's ID is passed on, so after the read the cursor returns to the same record
    // if it still exists.
    load(currentId());
}

QVariant Dataset::currentId() const
{
    // While rows are pending, the ID kept for the coming read stands for the current one.
    if (m_loadPending)
        return m_pendingKeep;
    const int id = fieldIndex(QStringLiteral("ID"));
    if (id < 0 || m_current < 0)
        return QVariant();
    return m_rows.at(m_current).at(id);
}

// ---------------------------------------------------------------- navigation

void Dataset::setCurrent(int row, bool bofFlag, bool eofFlag)
{
    const bool moved = row != m_current;
    m_current = row;
    m_bof = bofFlag;
    m_eof = eofFlag;
    // currentChanged goes out only when the row index changes; a change of the flags alone sends
    // no signal.
    if (moved)
        notifyCurrent();
}

void Dataset::first()
{
    requireActive();
    // With rows still pending, this neither reads nor posts edits.
    if (m_loadPending) {
        m_pendingKeep = QVariant(); // the rows, once read, start on the first
        return;
    }
    checkBrowseMode();
    setCurrent(m_rows.isEmpty() ? -1 : 0, true, m_rows.isEmpty());
}

void Dataset::last()
{
    requireActive();
    ensureRows();
    checkBrowseMode();
    // With no rows this sets row -1 with bof and eof both true.
    setCurrent(int(m_rows.size()) - 1, m_rows.isEmpty(), true);
}

void Dataset::next()
{
    requireActive();
    ensureRows();
    checkBrowseMode();
    // At the last row the cursor stays and eof is set; bof turns true only when there are no rows.
    if (m_current + 1 >= m_rows.size())
        setCurrent(m_current, m_rows.isEmpty(), true);
    else
        setCurrent(m_current + 1, false, false);
}

void Dataset::prior()
{
    requireActive();
    ensureRows();
    checkBrowseMode();
    // At the first row, or with no rows, the cursor stays and bof is set.
    if (m_current <= 0)
        setCurrent(m_current, true, m_rows.isEmpty());
    else
        setCurrent(m_current - 1, false, false);
}

bool Dataset::moveTo(int row)
{
    requireActive();
    ensureRows();
    // An index out of range returns false without posting or moving; pending edits are posted only
    // when the row actually changes.
    if (row < 0 || row >= m_rows.size())
        return false;
    if (row != m_current)
        checkBrowseMode();
    setCurrent(row, false, false);
    return true;
}

// ---------------------------------------------------------------- editing

void Dataset::requireActive() const
{
    if (!isActive())
        throw DataError(QStringLiteral("Cannot perform this operation on a closed dataset."));
}

void Dataset::requireEditing() const
{
    if (!isEditing())
        throw DataError(QStringLiteral("Dataset not in edit or insert mode."));
}

QString Dataset::writableTable() const
{
    const QString table = m_isQuery ? m_updateTable : m_table;
    if (table.isEmpty())
        throw DataError(QStringLiteral("Cannot modify a read-only dataset."));
    return table;
}

void Dataset::edit()
{
    requireActive();
    ensureRows();
    if (isEditing())
        return;
    // Called only for its check: a dataset with no table to write throws before editing starts.
    writableTable();
    if (m_current < 0)
        throw DataError(QStringLiteral("Cannot edit an empty dataset."));
    // The backup lets cancel restore the row and gives post the ID as it was read.
    m_backup = m_rows.at(m_current);
    m_modified.clear();
    setState(State::Edit);
}

void Dataset::append()
{
    requireActive();
    ensureRows();
    checkBrowseMode();
    writableTable();
    // The new row, all null, goes at the end and becomes current; it exists only in memory until
    // post.
    QVector<QVariant> row(m_fields.size());
    m_rows.append(row);
    m_current = int(m_rows.size()) - 1;
    m_bof = m_eof = false;
    m_modified.clear();
    m_backup.clear();
    setState(State::Insert);
    // A new detail row belongs to the master's current row.
    if (m_master && !m_masterField.isEmpty()) {
        const int link = fieldIndex(m_detailField);
        if (link >= 0) {
            m_rows[m_current][link] = masterValue();
            // Marked as modified so that post writes the link column along with the rest.
            m_modified << link;
        }
    }
    notifyLayout();
    notifyCurrent();
}

void Dataset::cancel()
{
    if (m_state == State::Insert) {
        m_rows.removeAt(m_current);
        // The cursor falls back to a neighbouring row: with three rows and the new one at index 3,
        // cancel leaves row 2 current.
        m_current = m_rows.isEmpty() ? -1 : qMin(m_current, int(m_rows.size()) - 1);
        m_bof = m_current <= 0;
        m_eof = m_rows.isEmpty();
        m_modified.clear();
        setState(State::Browse);
        notifyLayout();
        notifyCurrent();
    } else if (m_state == State::Edit) {
        // In edit state the backup row is put back; in browse state cancel does nothing.
        m_rows[m_current] = m_backup;
        m_backup.clear();
        m_modified.clear();
        setState(State::Browse);
        notifyRow(m_current);
    }
}

void Dataset::post()
{
    requireActive();
    if (!isEditing())
        return;
    const QString table = writableTable();
    const int idIndex = fieldIndex(QStringLiteral("ID"));
    // A reference into m_rows, so the ID and the values read back after an insert land in the
    // dataset itself.
    QVector<QVariant> &row = m_rows[m_current];

    QSqlQuery query(m_connection->database());
    if (m_state == State::Insert) {
        QStringList columns, marks;
        QVariantList values;
        for (int i = 0; i < m_fields.size(); ++i) {
            if (m_fields.at(i).type == FieldType::AutoInc)
                continue;
            // Fields never set keep the column's default, as a new row should.
            if (!m_modified.contains(i))
                continue;
            columns << quoted(m_fields.at(i).name);
            marks << QStringLiteral("?");
            values << row.at(i);
        }
        QString text = QStringLiteral("insert into ") + quoted(table);
        // When no field was set, default values inserts a row made only of the column defaults.
        if (columns.isEmpty())
            text += QStringLiteral(" default values");
        else
            text += QStringLiteral(" (") + columns.join(QStringLiteral(", ")) +
                    QStringLiteral(") values (") + marks.join(QStringLiteral(", ")) +
                    QLatin1Char(')');
        if (!query.prepare(text))
            throw DataError(query.lastError().text());
        for (const QVariant &v : values)
            query.addBindValue(v);
        if (!query.exec())
            throw DataError(query.lastError().text());
        // The new ID is taken from the engine only when ID is an auto-increment field.
        if (idIndex >= 0 && m_fields.at(idIndex).type == FieldType::AutoInc) {
            row[idIndex] = query.lastInsertId();
            // Read the row back, so columns left to their defaults show them.
            if (!m_isQuery) {
                QStringList columns;
                for (const FieldDef &f : qAsConst(m_fields))
                    columns << quoted(f.name);
                QSqlQuery back(m_connection->database());
                back.prepare(QStringLiteral("select ") + columns.join(QStringLiteral(", ")) +
                             QStringLiteral(" from ") + quoted(table) + QStringLiteral(" where ") +
                             quoted(QStringLiteral("ID")) + QStringLiteral(" = ?"));
                back.addBindValue(row.at(idIndex));
                if (back.exec() && back.next())
                    for (int i = 0; i < m_fields.size(); ++i)
                        row[i] = back.value(i);
            }
        }
    } else {
        if (idIndex < 0)
            throw DataError(QStringLiteral("Row cannot be located for updating."));
        // An edit without changes sends no statement and only returns to browse.
        if (!m_modified.isEmpty()) {
            QStringList sets;
            for (int i : qAsConst(m_modified))
                sets << quoted(m_fields.at(i).name) + QStringLiteral(" = ?");
            if (!query.prepare(QStringLiteral("update ") + quoted(table) + QStringLiteral(" set ") +
                               sets.join(QStringLiteral(", ")) + QStringLiteral(" where ") +
                               quoted(QStringLiteral("ID")) + QStringLiteral(" = ?")))
                throw DataError(query.lastError().text());
            for (int i : qAsConst(m_modified))
                query.addBindValue(row.at(i));
            // The ID comes from the backup, as it was read, so an edited ID still finds the stored
            // row.
            query.addBindValue(m_backup.at(idIndex));
            if (!query.exec())
                throw DataError(query.lastError().text());
            // Throwing here leaves the dataset in edit state with the changed values, since the
            // state is reset only after this point.
            if (query.numRowsAffected() == 0)
                throw DataError(QStringLiteral("Row cannot be located for updating. Some values "
                                               "may have been changed since it was last read."));
        }
    }
    m_modified.clear();
    m_backup.clear();
    setState(State::Browse);
    notifyRow(m_current);
}

void Dataset::remove()
{
    requireActive();
    ensureRows();
    // An unsaved new row is only dropped; changes made in edit state are discarded, not posted,
    // before the current row is deleted.
    if (m_state == State::Insert) {
        cancel();
        return;
    }
    if (m_state == State::Edit)
        cancel();
    if (m_current < 0)
        throw DataError(QStringLiteral("Cannot delete from an empty dataset."));
    const QString table = writableTable();
    const int idIndex = fieldIndex(QStringLiteral("ID"));
    if (idIndex < 0)
        throw DataError(QStringLiteral("Row cannot be located for deleting."));
    QSqlQuery query(m_connection->database());
    if (!query.prepare(QStringLiteral("delete from ") + quoted(table) + QStringLiteral(" where ") +
                       quoted(QStringLiteral("ID")) + QStringLiteral(" = ?")))
        throw DataError(query.lastError().text());
    query.addBindValue(m_rows.at(m_current).at(idIndex));
    if (!query.exec())
        throw DataError(query.lastError().text());
    m_rows.removeAt(m_current);
    // The row after the deleted one becomes current, or the new last row when the last one was
    // deleted; with no rows left the cursor is -1.
    if (m_current >= m_rows.size())
        m_current = int(m_rows.size()) - 1;
    m_bof = m_current <= 0;
    m_eof = m_rows.isEmpty();
    notifyLayout();
    notifyCurrent();
}

void Dataset::checkBrowseMode()
{
    if (!isEditing())
        return;
    // An edit with no changes is dropped without a statement, while an insert is always posted,
    // even with nothing set, which writes a row of defaults.
    if (m_state == State::Edit && m_modified.isEmpty())
        cancel();
    else
        post();
}

// ---------------------------------------------------------------- fields

int Dataset::fieldIndex(const QString &name) const
{
    for (int i = 0; i < m_fields.size(); ++i)
        if (m_fields.at(i).name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int Dataset::requireField(const QString &name) const
{
    const int index = fieldIndex(name);
    if (index < 0)
        throw DataError(QStringLiteral("Field '%1' not found.").arg(name));
    return index;
}

Field Dataset::field(const QString &name)
{
    return Field(this, requireField(name));
}

Field Dataset::field(int index)
{
    if (index < 0 || index >= m_fields.size())
        throw DataError(QStringLiteral("Field index out of range."));
    return Field(this, index);
}

QVariant Dataset::fromStorage(int index, const QVariant &stored) const
{
    // NULL and invalid values both come out as an invalid QVariant.
    if (stored.isNull() || !stored.isValid())
        return QVariant();
    switch (m_fields.at(index).type) {
    case FieldType::Word:
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::AutoInc:
        return stored.toLongLong();
    case FieldType::Text:
        return stored.toString();
    case FieldType::DateTime:
        // Only the first ten characters, the ISO date, are read; any time after them is dropped,
        // and text that is no date gives an invalid QDate.
        return QDate::fromString(stored.toString().left(10), Qt::ISODate);
    case FieldType::Boolean:
        return stored.toLongLong() != 0;
    case FieldType::Currency:
        return QVariant::fromValue(Money::fromRaw(stored.toLongLong()));
    case FieldType::Float:
        return stored.toDouble();
    case FieldType::Variant:
        break;
    }
    return stored;
}

QVariant Dataset::toStorage(int index, const QVariant &value) const
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    const FieldDef &def = m_fields.at(index);
    bool ok = true;
    QVariant result;
    switch (def.type) {
    case FieldType::Word:
    case FieldType::Smallint:
    case FieldType::Integer:
    case FieldType::AutoInc: {
        const qlonglong v = value.toLongLong(&ok);
        // Ranges by type: Word 0 to 65535, Smallint -32768 to 32767, Integer the 32-bit range, and
        // AutoInc no limit here; 70000 into a Word field throws.
        if (ok && def.type == FieldType::Word && (v < 0 || v > 65535))
            ok = false;
        if (ok && def.type == FieldType::Smallint && (v < -32768 || v > 32767))
            ok = false;
        if (ok && def.type == FieldType::Integer &&
            (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()))
            ok = false;
        result = v;
        break;
    }
    case FieldType::Text: {
        const QString s = value.toString();
        // A size of 0 or less sets no limit on the length.
        if (def.size > 0 && s.size() > def.size)
            ok = false;
        result = s;
        break;
    }
    case FieldType::DateTime: {
        // A date-time gives only its date, and the stored text is the ISO date.
        const QDate d = value.metaType().id() == QMetaType::QDateTime ? value.toDateTime().date()
                                                                      : value.toDate();
        ok = d.isValid();
        result = d.toString(Qt::ISODate);
        break;
    }
    case FieldType::Boolean:
        result = value.toBool() ? 1 : 0;
        break;
    case FieldType::Currency:
        // Only a Money value, or text that Money::fromText accepts, is taken; a number of any
        // other type is refused, not converted.
        if (value.canConvert<Money>() && value.metaType() == QMetaType::fromType<Money>()) {
            result = value.value<Money>().raw();
        } else if (value.metaType().id() == QMetaType::QString) {
            const auto money = Money::fromText(value.toString());
            ok = money.has_value();
            if (ok)
                result = money->raw();
        } else {
            ok = false;
        }
        break;
    case FieldType::Float:
        result = value.toDouble(&ok);
        break;
    case FieldType::Variant:
        result = value;
        break;
    }
    // Every refusal ends here, so nothing is stored when a conversion fails.
    if (!ok)
        throw DataError(QStringLiteral("'%1' is not a valid value for field '%2'.")
                            .arg(value.toString(), def.name));
    return result;
}

QVariant Dataset::value(int index) const
{
    ensureRows();
    // With no current row the result is an invalid value, not an error.
    if (m_current < 0)
        return QVariant();
    return rowValue(m_current, index);
}

QVariant Dataset::rowValue(int row, int index) const
{
    ensureRows();
    // A row or field out of range gives an invalid value rather than throwing.
    if (row < 0 || row >= m_rows.size() || index < 0 || index >= m_fields.size())
        return QVariant();
    return fromStorage(index, m_rows.at(row).at(index));
}

void Dataset::setValue(int index, const QVariant &value)
{
    requireActive();
    requireEditing();
    if (index < 0 || index >= m_fields.size())
        throw DataError(QStringLiteral("Field index out of range."));
    const FieldDef &def = m_fields.at(index);
    if (def.readOnly || def.type == FieldType::AutoInc)
        throw DataError(QStringLiteral("Field '%1' cannot be modified.").arg(def.name));
    // The value is converted first, so a refused value throws before the row or the list of
    // changed fields is touched.
    m_rows[m_current][index] = toStorage(index, value);
    // Each field enters the list once, at its first change, and that order becomes the order of
    // the update's set list.
    if (!m_modified.contains(index))
        m_modified << index;
    notifyRow(m_current);
}

void Dataset::setReadOnly(int index, bool readOnly)
{
    if (index >= 0 && index < m_fields.size())
        m_fields[index].readOnly = readOnly;
}

// ---------------------------------------------------------------- order, search

void Dataset::setSort(const QString &sort)
{
    const QString trimmed = sort.trimmed();
    if (!trimmed.isEmpty()) {
        for (const QString &term : trimmed.split(QLatin1Char(','))) {
            const QStringList words = term.simplified().split(QLatin1Char(' '));
            // Each comma-separated term is a name with an optional ASC or DESC in any case: Data
            // desc, ID passes, while Data down throws.
            const bool direction =
                words.size() == 1 ||
                (words.size() == 2 &&
                 (words.at(1).compare(QLatin1String("ASC"), Qt::CaseInsensitive) == 0 ||
                  words.at(1).compare(QLatin1String("DESC"), Qt::CaseInsensitive) == 0));
            if (!direction || words.at(0).isEmpty())
                throw DataError(QStringLiteral("Invalid sort order '%1'.").arg(sort));
            if (!m_isQuery && fieldIndex(words.at(0)) < 0)
                throw DataError(QStringLiteral("Field '%1' not found.").arg(words.at(0)));
        }
    }
    // A query accepts only an empty sort; this is checked after the terms, so a malformed sort
    // reports its own error.
    if (m_isQuery && !trimmed.isEmpty())
        throw DataError(QStringLiteral("A query is ordered by its own text."));
    if (trimmed == m_sort)
        return;
    m_sort = trimmed;
    if (isActive()) {
        checkBrowseMode();
        // Changing the order of an open dataset posts or drops pending edits and reads again,
        // keeping the current record by its ID.
        reload(currentId());
    }
}

bool Dataset::locate(const QString &fields, const QVariantList &values, LocateOptions options)
{
    requireActive();
    // Field names are separated by semicolons, with empty ones skipped, and each needs one value
    // in the same order.
    const QStringList names = fields.split(QLatin1Char(';'), Qt::SkipEmptyParts);
    if (names.size() != values.size())
        throw DataError(QStringLiteral("Locate needs one value per field."));
    QVector<int> indexes;
    for (const QString &name : names)
        indexes << requireField(name.trimmed());
    // Pending edits are posted before the search, even when no row is found.
    checkBrowseMode();
    ensureRows();
    const Qt::CaseSensitivity cs =
        options.testFlag(CaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (int row = 0; row < m_rows.size(); ++row) {
        bool all = true;
        for (int k = 0; k < indexes.size() && all; ++k) {
            const QVariant have = rowValue(row, indexes.at(k));
            const QVariant want = values.at(k);
            // A NULL on either side matches only another NULL.
            if (want.isNull() || have.isNull()) {
                all = want.isNull() && have.isNull();
            } else if (m_fields.at(indexes.at(k)).type == FieldType::Text ||
                       want.metaType().id() == QMetaType::QString) {
                const QString h = have.toString();
                const QString w = want.toString();
                // PartialKey turns the text comparison into a prefix match; CaseInsensitive sets
                // the case rule for text only.
                all = options.testFlag(PartialKey) ? h.startsWith(w, cs) : h.compare(w, cs) == 0;
            } else {
                // Other values match when they are equal or when their text forms are equal.
                all = have == want || have.toString() == want.toString();
            }
        }
        if (all) {
            // The first matching row becomes current; when none matches, the cursor stays where it
            // was.
            setCurrent(row, false, false);
            return true;
        }
    }
    return false;
}

// ---------------------------------------------------------------- master-detail

void Dataset::setMaster(Dataset *master, const QString &masterField, const QString &detailField)
{
    // Every connection from the old master to this dataset is dropped before the new master is
    // linked.
    if (m_master)
        disconnect(m_master, nullptr, this, nullptr);
    m_master = master;
    m_masterField = masterField;
    // m_linkedMasterField keeps the last non-empty master field, and setMasterField leaves it in
    // place when the field is cleared.
    m_linkedMasterField = masterField;
    m_detailField = detailField;
    if (m_master) {
        connect(m_master, &Dataset::linkChanged, this, &Dataset::masterMoved);
    }
    if (isActive()) {
        checkBrowseMode();
        // A new master always reads again from the first row, without keeping the current ID.
        load(QVariant());
    }
}

void Dataset::setMasterField(const QString &masterField)
{
    if (masterField == m_masterField)
        return;
    m_masterField = masterField;
    // An empty field ends the filtering, and masterMoved then ignores the master's moves.
    if (!masterField.isEmpty())
        m_linkedMasterField = masterField;
    if (isActive()) {
        checkBrowseMode();
        load(currentId());
    }
}

QVariant Dataset::masterValue() const
{
    // Invalid when there is no active master, when the master has no current row, or when it lacks
    // the field.
    if (!m_master || !m_master->isActive() || m_master->recNo() < 0)
        return QVariant();
    const int index = m_master->fieldIndex(m_masterField);
    if (index < 0)
        return QVariant();
    return m_master->storedValue(m_master->recNo(), index);
}

void Dataset::masterMoved()
{
    // linkChanged comes with every state, row and layout notice of the master, so this runs often
    // and returns early when nothing needs reading.
    if (!isActive() || m_masterField.isEmpty())
        return;
    if (m_onDemand) {
        // Read again for whatever row the master is on when they are needed.
        if (!m_loadPending) {
            checkBrowseMode();
            reload(QVariant());
        }
        return;
    }
    const QVariant value = masterValue();
    // The reload is skipped only when both the value and its nullness equal those the rows were
    // read for.
    if (value == m_lastMasterValue && value.isNull() == m_lastMasterValue.isNull())
        return;
    checkBrowseMode();
    load(QVariant());
}

// ---------------------------------------------------------------- notifications

void Dataset::setState(State state)
{
    // Setting the same state sends no signals; otherwise linkChanged goes out before stateChanged.
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT linkChanged();
    Q_EMIT stateChanged();
}

void Dataset::notifyCurrent()
{
    // linkChanged is never held back, so details follow the master even while controls are
    // disabled; only currentChanged waits.
    Q_EMIT linkChanged();
    if (m_disabled > 0)
        m_pendingCurrent = true;
    else
        Q_EMIT currentChanged();
}

void Dataset::notifyRow(int row)
{
    Q_EMIT linkChanged();
    // A held row change turns into a full layout reset once the controls come back.
    if (m_disabled > 0)
        m_pendingLayout = true;
    else
        Q_EMIT rowChanged(row);
}

void Dataset::notifyLayout()
{
    Q_EMIT linkChanged();
    if (m_disabled > 0)
        m_pendingLayout = true;
    else
        Q_EMIT layoutReset();
}

void Dataset::enableControls()
{
    // A call with nothing disabled does nothing; the held signals go out only when the count
    // reaches zero, the layout reset before currentChanged.
    if (m_disabled == 0 || --m_disabled > 0)
        return;
    if (m_pendingLayout) {
        m_pendingLayout = false;
        Q_EMIT layoutReset();
    }
    if (m_pendingCurrent) {
        m_pendingCurrent = false;
        Q_EMIT currentChanged();
    }
}
