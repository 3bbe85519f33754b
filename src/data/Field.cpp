/*
 * Typed accessors that forward to the dataset by the stored field index, reading and writing its
 * current row and converting between Money, integers, dates and text.
 */
#include "Field.h"

#include "Dataset.h"

#include <QLocale>

QString Field::name() const
{
    return m_dataset->fieldDef(m_index).name;
}

bool Field::isNull() const
{
    return m_dataset->value(m_index).isNull();
}

bool Field::readOnly() const
{
    return m_dataset->fieldDef(m_index).readOnly;
}

void Field::setReadOnly(bool readOnly)
{
    m_dataset->setReadOnly(m_index, readOnly);
}

QVariant Field::value() const
{
    return m_dataset->value(m_index);
}

int Field::asInteger() const
{
    return int(asLargeInt());
}

qint64 Field::asLargeInt() const
{
    const QVariant v = value();
    // Null reads as 0 rather than failing.
    if (v.isNull())
        return 0;
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().raw() / Money::Scale;
    return v.toLongLong();
}

Money Field::asMoney() const
{
    const QVariant v = value();
    if (v.isNull())
        return Money();
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>();
    // Undeclared query columns (sums of money fields) hold ten-thousandths.
    if (v.metaType().id() == QMetaType::Double)
        return Money::fromRaw(qRound64(v.toDouble()));
    return Money::fromRaw(v.toLongLong());
}

QString Field::asString() const
{
    const QVariant v = value();
    if (v.isNull())
        return QString();
    if (v.metaType() == QMetaType::fromType<Money>())
        return v.value<Money>().toPlainText();
    if (v.metaType().id() == QMetaType::QDate)
        return QLocale().toString(v.toDate(), QLocale::ShortFormat);
    return v.toString();
}

bool Field::asBoolean() const
{
    return value().toBool();
}

QDate Field::asDate() const
{
    const QVariant v = value();
    if (v.metaType().id() == QMetaType::QDate)
        return v.toDate();
    // Non-date values parse their first ten characters as an ISO date; anything unparsable, null
    // included, gives an invalid QDate.
    return QDate::fromString(v.toString().left(10), Qt::ISODate);
}

double Field::asFloat() const
{
    const QVariant v = value();
    if (v.metaType() == QMetaType::fromType<Money>())
        return double(v.value<Money>().raw()) / Money::Scale;
    return v.toDouble();
}

void Field::setValue(const QVariant &value)
{
    m_dataset->setValue(m_index, value);
}

void Field::setMoney(Money value)
{
    // Wrapped as Money so the dataset sees the Money type, not a number.
    m_dataset->setValue(m_index, QVariant::fromValue(value));
}
