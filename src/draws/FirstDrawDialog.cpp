/*
 * Asks for the first draw of an empty register. The constructor proposes the first Tuesday or
 * Friday on or after `today` and fills the ordinal box with that day's count among the year's draw
 * days. The label showing the contest key is updated whenever the ordinal or the date changes.
 * accept keeps the dialog open when the chosen date is not a draw day, so callers read ordinal,
 * date and contestKey only after an accepted dialog.
 */
#include "FirstDrawDialog.h"

#include "Accessibility.h"
#include "Commands.h"
#include "DateField.h"
#include "GameRules.h"
#include "MessageBoxes.h"

#include <QDateEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

bool FirstDrawDialog::isDrawDay(const QDate &day)
{
    return rules::DayOfWeek(day) == rules::Tuesday || rules::DayOfWeek(day) == rules::Friday;
}

QDate FirstDrawDialog::nextDrawDay(const QDate &day)
{
    QDate d = day;
    // Ends within three steps, since every week has a Tuesday and a Friday.
    while (!isDrawDay(d))
        d = d.addDays(1);
    return d;
}

int FirstDrawDialog::drawOrdinal(const QDate &day)
{
    int count = 0;
    // Counting starts on 1 January. For example, 9 January 2024 gives 3: Tuesday 2, Friday 5 and
    // Tuesday 9 January.
    for (QDate d(day.year(), 1, 1); d <= day; d = d.addDays(1))
        if (isDrawDay(d))
            ++count;
    return count;
}

FirstDrawDialog::FirstDrawDialog(const QDate &today, QWidget *parent)
    : QDialog(parent), m_ordinal(new QSpinBox(this)), m_date(new QDateEdit(this)),
      m_key(new QLabel(this))
{
    setObjectName(QStringLiteral("FirstDrawDialog"));
    setWindowTitle(tr("Primeiro concurso"));
    auto *column = new QVBoxLayout(this);
    auto *intro = new QLabel(tr("O registo ainda não tem concursos. Indique o número e a data do "
                                "primeiro concurso a registar."),
                             this);
    intro->setWordWrap(true);
    column->addWidget(intro);
    auto *form = new QFormLayout;
    const QDate proposed = nextDrawDay(today);
    m_ordinal->setObjectName(QStringLiteral("Ordinal"));
    // A year has at most 105 Tuesdays and Fridays, so any proposed ordinal fits the range.
    m_ordinal->setRange(1, 999);
    m_ordinal->setValue(drawOrdinal(proposed));
    m_date->setObjectName(QStringLiteral("Date"));
    m_date->setDate(proposed);
    m_date->setDisplayFormat(DateField::fourDigitYearFormat());
    DateField::prepareCalendarPopup(m_date);
    form->addRow(tr("Número do concurso no ano:"), m_ordinal);
    form->addRow(tr("Data do sorteio:"), m_date);
    form->addRow(tr("Concurso:"), m_key);
    column->addLayout(form);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Ok"));
    buttons->button(QDialogButtonBox::Cancel)->setText(tr("Cancelar"));
    column->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    Commands::connect(m_ordinal, &QSpinBox::valueChanged, this, &FirstDrawDialog::showKey);
    Commands::connect(m_date, &QDateEdit::dateChanged, this, &FirstDrawDialog::showKey);
    // This call fills the label before any change signal has fired.
    showKey();
    Accessibility::nameControls(this);
}

void FirstDrawDialog::accept()
{
    // The check runs on confirming, not on each date change, so the date control can pass through
    // other days while the user edits it.
    if (!isDrawDay(date())) {
        MessageBoxes::inform(this, tr("Atenção"),
                             tr("O sorteio realiza-se às terças-feiras e às sextas-feiras: escolha "
                                "uma data num desses dias."));
        m_date->setFocus();
        return;
    }
    QDialog::accept();
}

void FirstDrawDialog::showKey()
{
    m_key->setText(contestKey());
}

int FirstDrawDialog::ordinal() const
{
    return m_ordinal->value();
}

QDate FirstDrawDialog::date() const
{
    return m_date->date();
}

QString FirstDrawDialog::contestKey() const
{
    // The key's year comes from the chosen date, so moving the date into another year changes the
    // key even when the ordinal is unchanged.
    return rules::FormatContestKey(ordinal(), date().year());
}
