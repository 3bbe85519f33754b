#include "DateField.h"

#include "GameRules.h"

#include <QDate>
#include <QDateEdit>

namespace DateField {

void prepareReadOnly(QDateEdit *edit)
{
    edit->setReadOnly(true);
    edit->setButtonSymbols(QAbstractSpinBox::NoButtons);
    edit->setDisplayFormat(fourDigitYearFormat());
    // The field's lowest date stands for "no date" and shows as a blank.
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDate(edit->minimumDate());
}

void show(QDateEdit *edit, const QDate &date)
{
    edit->setDate(date.isValid() ? date : edit->minimumDate());
}

QString fourDigitYearFormat(const QLocale &locale)
{
    return rules::FourDigitYearFormat(locale);
}

} // namespace DateField
