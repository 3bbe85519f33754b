/*
 * A light handle of a dataset pointer and a field index, copied by value; it holds no value
 * itself, so each call reflects whatever row is current.
 */
#pragma once

#include "Money.h"

#include <QDate>
#include <QString>
#include <QVariant>

class Dataset;

// One field of a dataset's current row, read and written typed.
class Field
{
public:
    // Neither the pointer nor the index is checked; the dataset is not owned and must outlive the
    // handle.
    Field(Dataset *dataset, int index) : m_dataset(dataset), m_index(index) {}

    int index() const { return m_index; }
    QString name() const;
    bool isNull() const;
    bool readOnly() const;
    void setReadOnly(bool readOnly);

    QVariant value() const;
    int asInteger() const;
    qint64 asLargeInt() const;
    Money asMoney() const;
    QString asString() const;
    bool asBoolean() const;
    QDate asDate() const;
    double asFloat() const;

    void setValue(const QVariant &value);
    // Each typed setter goes through setValue(), so the dataset does any conversion.
    void setInteger(int value) { setValue(value); }
    void setMoney(Money value);
    void setString(const QString &value) { setValue(value); }
    void setBoolean(bool value) { setValue(value); }
    void setDate(const QDate &value) { setValue(value); }
    void setFloat(double value) { setValue(value); }
    // Writes a null QVariant.
    void clear() { setValue(QVariant()); }

private:
    Dataset *m_dataset;
    int m_index;
};
