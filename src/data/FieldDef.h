#pragma once

#include <QString>

// Field types as the table components declare them.
enum class FieldType
{
    Word,     // unsigned 16-bit integer
    Smallint, // signed 16-bit integer
    Integer,  // signed 32-bit integer
    AutoInc,  // numbered by the database on insertion
    Text,     // Unicode text of at most `size` characters
    DateTime, // a date, stored as ISO text YYYY-MM-DD
    Boolean,  // stored as 0 / 1
    Currency, // Money, stored as INTEGER ten-thousandths
    Float,    // double
    Variant,  // a query column whose type is not declared
};

struct FieldDef
{
    QString name;
    FieldType type = FieldType::Variant;
    int size = 0;
    bool readOnly = false;
    bool money = false; // shown with the currency format
};
