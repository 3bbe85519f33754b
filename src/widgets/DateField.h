#pragma once

#include <QLocale>
#include <QString>

class QDate;
class QDateEdit;

// Date fields of the windows.
namespace DateField {

// A date field that only shows: the short date format with a four-digit
// year, no arrows, and blank
// while it shows no date.
void prepareReadOnly(QDateEdit *edit);

// Shows `date`; an invalid date leaves the field blank.
void show(QDateEdit *edit, const QDate &date);

// The locale's short date format with the year written in four digits.
QString fourDigitYearFormat(const QLocale &locale = QLocale());

} // namespace DateField
