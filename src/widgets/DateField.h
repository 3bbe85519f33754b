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

// A date field with a drop-down calendar: F4 or Alt+Down opens it as its
// arrow does, weekends are marked in a red that reads on the calendar's
// light surface, and the calendar has room for every week of a month. A
// click in the field chooses the part under it for the digits typed next.
void prepareCalendarPopup(QDateEdit *edit);

// The locale's short date format with the year written in four digits.
QString fourDigitYearFormat(const QLocale &locale = QLocale());

} // namespace DateField
