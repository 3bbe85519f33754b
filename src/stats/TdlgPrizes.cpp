/*
 * Builds a two-tab window over the prizes and expenses ledgers of the TdlgDM1 data module. On the
 * weeks tab, a Friday chosen in the date field fills the Tuesday, Friday and total figures for
 * prizes and expenses, and the chart action plots the weekly totals of a range of weeks in a
 * chosen year. On the months tab, choosing a year charts the prizes of each month and clears the
 * month buttons; clicking a month then fills that month's six figures. FormShow() resets the
 * window on every show the program requests, and an event filter on the children turns Enter into
 * a focus move and polices the week fields.
 */
#include "TdlgPrizes.h"

#include "Accessibility.h"
#include "Actions.h"
#include "Charts.h"
#include "Commands.h"
#include "DateField.h"
#include "IdleUpdates.h"
#include "LedgerViews.h"
#include "MessageBoxes.h"
#include "SurfaceColours.h"
#include "TdlgDM1.h"
#include "VisualStyle.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Maps each Text to its untranslated source string, marked with QT_TRANSLATE_NOOP so the
// translation tools collect it under the same TdlgPrizes context that message() passes to
// translate().
const char *sourceOf(TdlgPrizes::Text text)
{
    using Text = TdlgPrizes::Text;
    switch (text) {
    case Text::Week:
        return QT_TRANSLATE_NOOP("TdlgPrizes", "Semana");
    case Text::Attention:
        return QT_TRANSLATE_NOOP("TdlgPrizes", "Atenção");
    case Text::WeeksOutOfRange:
        return QT_TRANSLATE_NOOP("TdlgPrizes", "Introduza valores entre 1 e 53.");
    case Text::WeeksInWrongOrder:
        return QT_TRANSLATE_NOOP("TdlgPrizes", "A 1. semana não pode ser posterior à 2. semana.");
    case Text::TotalIs:
        return QT_TRANSLATE_NOOP("TdlgPrizes", "--> Total =");
    case Text::YearChartTitle:
        return QT_TRANSLATE_NOOP("TdlgPrizes", "Evolução dos prémios no Ano de");
    }
    // Reached only for a value outside the enumeration.
    return "";
}

// Texts in the designed colours, lightened to read on the dark surface; the
// charts keep the designed ones on their light plot.
using SurfaceColours::Green;
using SurfaceColours::Maroon;
using SurfaceColours::Red;
// Series colours of the charts: Teal for prizes on both pages, ChartRed for the weekly expenses.
const QColor Teal(0, 128, 128);
const QColor ChartRed(255, 0, 0);

// Replaces the label's whole style sheet, so a second call drops whatever the first one set; with
// pixels above 0 it also fixes the font size and makes the text bold. Returns the label so it can
// be built and coloured in one expression.
QLabel *coloured(QLabel *label, const QColor &color, int pixels = 0)
{
    QString sheet = QStringLiteral("color: %1;").arg(color.name());
    if (pixels > 0)
        sheet += QStringLiteral(" font-size: %1px; font-weight: bold;").arg(pixels);
    label->setStyleSheet(sheet);
    return label;
}

// A word written upwards, heading a block of values.
class VerticalWord : public QLabel
{
public:
    VerticalWord(const QString &word, const QColor &color, QWidget *parent)
        : QLabel(word, parent), m_color(color)
    {
        // Bold is set on the widget font, which paintEvent() copies into the painter, so the size
        // hint and the drawing measure the same font.
        QFont bold = font();
        bold.setBold(true);
        setFont(bold);
    }
    QSize sizeHint() const override
    {
        // The hint is the flat label's hint turned on its side: a word 60 pixels wide and 15 high
        // asks for 15 wide and 60 high.
        const QSize flat = QLabel::sizeHint();
        return QSize(flat.height(), flat.width());
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    // QLabel's own painting is not used. After the origin moves to the bottom-left corner and
    // turns by -90 degrees, x runs upwards, so the rectangle is height() long and width() deep and
    // the word reads from bottom to top.
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setPen(m_color);
        painter.setFont(font());
        painter.translate(0, height());
        painter.rotate(-90);
        painter.drawText(QRect(0, 0, height(), width()), Qt::AlignCenter, text());
    }

private:
    QColor m_color;
};

QLabel *verticalWord(const QString &word, const QColor &color, QWidget *parent)
{
    // Returned as a plain QLabel, so layout code needs nothing of the class itself.
    return new VerticalWord(word, color, parent);
}

// Three captioned value labels under a vertical heading.
QWidget *moneyBlock(const QString &heading, const QColor &headingColour,
                    const QString &totalCaption, QLabel *values[3], const char *const names[3],
                    const QColor &valueColour, QWidget *parent)
{
    // Fills values[0..2] for the caller, which keeps the pointers; names gives each value label
    // its object name in the same order.
    auto *block = new QWidget(parent);
    auto *grid = new QGridLayout(block);
    grid->setContentsMargins(2, 0, 2, 0);
    grid->setVerticalSpacing(1);
    // The heading spans the three rows in column 0; captions sit in column 1 and values in column
    // 2.
    grid->addWidget(verticalWord(heading, headingColour, block), 0, 0, 3, 1);
    const QString captions[3] = {QCoreApplication::translate("TdlgPrizes", "Euromilhões - Terça:"),
                                 QCoreApplication::translate("TdlgPrizes", "Euromilhões - Sexta:"),
                                 totalCaption};
    for (int i = 0; i < 3; ++i) {
        auto *caption = new QLabel(captions[i], block);
        values[i] = new QLabel(Money().toDisplay(), block);
        // An invalid colour, as the prizes blocks pass, leaves the values in the default text
        // colour.
        if (valueColour.isValid())
            coloured(values[i], valueColour);
        values[i]->setObjectName(QString::fromLatin1(names[i]));
        values[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Wide enough for a month of the largest draws the register holds.
        values[i]->ensurePolished();
        values[i]->setMinimumWidth(
            values[i]->fontMetrics().horizontalAdvance(
                (Money::fromEuros(99999999999) + Money::fromCents(99)).toDisplay()) +
            4);
        grid->addWidget(caption, i, 1);
        grid->addWidget(values[i], i, 2);
        caption->setBuddy(values[i]);
        QString said = captions[i];
        // Drops one trailing colon only: "Total de Prémios:" under the heading "Prémios" becomes
        // the spoken name "Prémios, Total de Prémios".
        said.chop(said.endsWith(QLatin1Char(':')) ? 1 : 0);
        Accessibility::nameFigure(values[i], heading + QStringLiteral(", ") + said);
    }
    return block;
}

QString plainZero()
{
    // Zero as a locale number with two decimals, shown where a week has no ledger row, while
    // labels that were merely reset show Money().toDisplay().
    return QLocale().toString(0.0, 'f', 2);
}

double euros(Money m)
{
    // Converts raw units to euros as a double for the charts, Money::Scale being the raw units in
    // one euro.
    return double(m.raw()) / double(Money::Scale);
}

// A charted amount written back as money: every cent and the euro sign.
QString moneyText(double euros)
{
    // Rounding to the nearest raw unit undoes the floating-point error of euros(), so a charted
    // value turns back into the exact amount it came from.
    return Money::fromRaw(qRound64(euros * double(Money::Scale))).toDisplay();
}

} // namespace

QString TdlgPrizes::message(Text text)
{
    // Translates in the TdlgPrizes context, the same context sourceOf() marks its strings with.
    return QCoreApplication::translate("TdlgPrizes", sourceOf(text));
}

QDate TdlgPrizes::initialDate(const QDate &today)
{
    return today.month() == 12 ? QDate(today.year() + 1, 1, 1) : today;
}

TdlgPrizes::TdlgPrizes(TdlgDM1 &dm, QWidget *parent)
    : QWidget(parent), m_dm(dm), m_pages(new QTabWidget(this))
{
    setObjectName(QStringLiteral("TdlgPrizes"));
    // Created before the pages, because buildWeeksPage() copies the action's text onto its chart
    // button.
    ActionGraphic = Actions::create(this, "ActionGraphic", tr("Ver gráfico das semanas"),
                                    &TdlgPrizes::ActionGraphicExecute);
    // The builders create both year selectors, which are filled only after both pages exist.
    m_pages->addTab(buildWeeksPage(), tr("Datas ou Semanas"));
    m_pages->addTab(buildMonthsPage(), tr("Anos e Meses"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_pages);

    QStringList years;
    // The years come from the bets and keys connections, and every year is offered on both pages.
    for (int y : LedgerViews::offeredYears(m_dm.ConnectionBets, m_dm.ConnectionKeys))
        years << QString::number(y);
    for (QComboBox *box : {m_monthsYear, m_weeksYear}) {
        box->addItems(years);
        // Index -1 shows the placeholder, and chosenYear() reads 0 until the user picks a year,
        // which keeps the chart action disabled.
        box->setCurrentIndex(-1);
    }

    // Enter moves on as Tab does, except on a push button.
    for (QWidget *child : findChildren<QWidget *>())
        child->installEventFilter(this);

    // Sets the action's state once now; the idle callback then keeps it in step with the year and
    // week fields as they change.
    updateActions();
    IdleUpdates::add(this, [this] { updateActions(); });
    Accessibility::nameControls(this);
}

TdlgPrizes::~TdlgPrizes() = default;

QWidget *TdlgPrizes::buildWeeksPage()
{
    // The sheet gets no parent here; addTab() in the constructor reparents it into the tab widget.
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);

    auto *top = new QGroupBox(sheet);
    top->setMinimumHeight(88);
    auto *topGrid = new QGridLayout(top);
    auto *dateCaption = new QLabel(tr("Data:"), top);
    m_weekDate = new QDateEdit(top);
    m_weekDate->setObjectName(QStringLiteral("JvDateEdit1"));
    m_weekDate->setDisplayFormat(DateField::fourDigitYearFormat());
    DateField::prepareCalendarPopup(m_weekDate);
    // Today is only a starting value; FormShow() sets initialDate() with signals blocked before
    // the window is seen.
    m_weekDate->setDate(QDate::currentDate());
    if (QCalendarWidget *calendar = m_weekDate->calendarWidget()) {
        calendar->setWindowTitle(tr("Seleccione a data"));
        calendar->setToolTip(tr("Seleccione a data"));
        // Assistive technology reads the calendar and its days by name.
        calendar->setAccessibleName(tr("Seleccione a data"));
        // The qt_calendar_* names are internal children of QCalendarWidget; each lookup is
        // checked, so a child that is not found simply gets no name or hint.
        if (auto *days = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_calendarview")))
            days->setAccessibleName(tr("Seleccione a data"));
        const QString hints[][2] = {{QStringLiteral("qt_calendar_prevmonth"), tr("Mês Anterior")},
                                    {QStringLiteral("qt_calendar_nextmonth"), tr("Mês Seguinte")}};
        for (const auto &hint : hints)
            if (auto *button = calendar->findChild<QToolButton *>(hint[0]))
                button->setToolTip(hint[1]);
        if (auto *year = calendar->findChild<QWidget *>(QStringLiteral("qt_calendar_yearedit")))
            year->setToolTip(tr("Ano Anterior") + QStringLiteral(" / ") + tr("Ano Seguinte"));
    }
    Accessibility::nameAfter(m_weekDate, dateCaption);
    Commands::connect(m_weekDate, &QDateEdit::dateChanged, this, &TdlgPrizes::JvDateEdit1Change);
    m_weekCaption = new QLabel(top);
    m_weekCaption->setObjectName(QStringLiteral("JvlblDates"));
    m_weekCaption->setStyleSheet(QStringLiteral("font-weight: bold;"));
    topGrid->addWidget(dateCaption, 0, 0);
    topGrid->addWidget(m_weekDate, 0, 1);
    // The caption under the date stays empty until a Friday is chosen.
    topGrid->addWidget(m_weekCaption, 1, 1);

    QLabel *prizes[3], *expenses[3];
    const char *const prizeNames[3] = {"JvlblPMoneyTerca", "JvlblPMoneySexta", "JvlblPMoneyTotal"};
    const char *const expenseNames[3] = {"JvlblGMoneyTerca", "JvlblGMoneySexta",
                                         "JvlblGMoneyTotal"};
    // The prizes block spans rows 0 and 1 in column 2 and the expenses block the same rows in
    // column 3; the prizes values get no colour here, while all three expenses values are Red.
    topGrid->addWidget(moneyBlock(tr("Prémios"), Green, tr("Total de Prémios:"), prizes, prizeNames,
                                  QColor(), top),
                       0, 2, 2, 1);
    topGrid->addWidget(
        moneyBlock(tr("Gastos"), Red, tr("Total de Gastos:"), expenses, expenseNames, Red, top), 0,
        3, 2, 1);
    // Only the prizes total turns Green, and since coloured() replaces the style sheet this is
    // done after moneyBlock() built the label.
    coloured(prizes[2], Green);
    m_prizesTuesday = prizes[0];
    m_prizesFriday = prizes[1];
    m_prizesTotal = prizes[2];
    m_expensesTuesday = expenses[0];
    m_expensesFriday = expenses[1];
    m_expensesTotal = expenses[2];
    // The Maroon hint spans all four columns on row 2; column 4 then takes the spare width so the
    // blocks stay packed to the left.
    topGrid->addWidget(
        coloured(new QLabel(tr("Seleccione sempre o dia do último concurso da semana - "
                               "Sexta-Feira."),
                            top),
                 Maroon),
        2, 0, 1, 4);
    topGrid->setColumnStretch(4, 1);
    column->addWidget(top);

    auto *bar = new QHBoxLayout;
    m_weeksYear = new QComboBox(sheet);
    m_weeksYear->setObjectName(QStringLiteral("JvComboBox2"));
    m_weeksYear->setPlaceholderText(tr("[seleccione o ano]"));
    VisualStyle::keepPlaceholderReadable(m_weeksYear);
    m_weeksYear->setMinimumWidth(170);
    m_firstWeek = new QLineEdit(sheet);
    m_lastWeek = new QLineEdit(sheet);
    m_firstWeek->setObjectName(QStringLiteral("Edit1"));
    m_lastWeek->setObjectName(QStringLiteral("Edit2"));
    auto *from = new QLabel(tr("da semana"), sheet);
    auto *to = new QLabel(tr("até à semana"), sheet);
    // Two characters hold any week from 1 to 53, and Edit1KeyPress() relies on maxLength() to know
    // when a field is full.
    for (QLineEdit *edit : {m_firstWeek, m_lastWeek}) {
        edit->setMaxLength(2);
        edit->setFixedWidth(36);
    }
    Accessibility::nameAfter(m_firstWeek, from);
    Accessibility::nameAfter(m_lastWeek, to);
    // The button mirrors ActionGraphic: clicks trigger it, and its changed signal copies text and
    // enabled state, so updateActions() enabling the action also enables the button.
    auto *graphic = new QPushButton(sheet);
    graphic->setText(ActionGraphic->text());
    connect(graphic, &QPushButton::clicked, ActionGraphic, &QAction::trigger);
    connect(ActionGraphic, &QAction::changed, graphic, [this, graphic] {
        graphic->setText(ActionGraphic->text());
        graphic->setEnabled(ActionGraphic->isEnabled());
    });
    bar->addWidget(m_weeksYear);
    bar->addWidget(from);
    bar->addWidget(m_firstWeek);
    bar->addWidget(to);
    bar->addWidget(m_lastWeek);
    bar->addWidget(graphic);
    bar->addStretch(1);
    column->addLayout(bar);
    // Tab goes from the first week to the last week and on to the year selector, the same path
    // Edit1KeyPress() takes when a field fills.
    setTabOrder(m_firstWeek, m_lastWeek);
    setTabOrder(m_lastWeek, m_weeksYear);

    m_weeksChart = new Charts::BarChart(sheet);
    m_weeksChart->setObjectName(QStringLiteral("DBChart1"));
    m_weeksChart->setTitle(tr("Comparação de prémios e gastos nas semanas indicadas"));
    m_weeksChart->setAxisTitles(tr("Semanas"), tr("Valor (em €)"));
    m_weeksChart->setMinimumTop(30.7);
    // Bar values are written with moneyText(), turning charted euros back into money text.
    m_weeksChart->setValueText(moneyText);
    // Starts with no weeks and two empty series, with the same names and colours
    // ActionGraphicExecute() fills later.
    m_weeksChart->setBars({}, {{tr("Prémios"), Teal, {}}, {tr("Gastos"), ChartRed, {}}});
    m_weeksChart->setMinimumSize(640, 320);
    column->addWidget(m_weeksChart, 1);
    return sheet;
}

QWidget *TdlgPrizes::buildMonthsPage()
{
    auto *sheet = new QWidget;
    auto *column = new QVBoxLayout(sheet);

    auto *top = new QGroupBox(sheet);
    auto *topRow = new QHBoxLayout(top);
    m_monthsYear = new QComboBox(top);
    m_monthsYear->setObjectName(QStringLiteral("JvComboBox1"));
    m_monthsYear->setPlaceholderText(tr("[seleccione o ano]"));
    VisualStyle::keepPlaceholderReadable(m_monthsYear);
    m_monthsYear->setMinimumWidth(170);
    // activated is emitted only on a user choice, not on the setCurrentIndex(-1) done in the
    // constructor, so the empty start never runs JvComboBox1Change().
    Commands::connect(m_monthsYear, &QComboBox::activated, this, &TdlgPrizes::JvComboBox1Change);
    topRow->addWidget(m_monthsYear, 0, Qt::AlignTop);
    auto *monthGrid = new QGridLayout;
    const QString names[12] = {tr("Janeiro"),  tr("Fevereiro"), tr("Março"),    tr("Abril"),
                               tr("Maio"),     tr("Junho"),     tr("Julho"),    tr("Agosto"),
                               tr("Setembro"), tr("Outubro"),   tr("Novembro"), tr("Dezembro")};
    const char *const objects[12] = {"JvRBJaneiro", "JvRBFevereiro", "JvRBMarco",
                                     "JvRBAbril",   "JvRBMaio",      "JvRBJunho",
                                     "JvRBJulho",   "JvRBAgosto",    "JvRBSetembro",
                                     "JvRBOutubro", "JvRBNovembro",  "JvRBDezembro"};
    // m runs from 1, so the lambda passes the real month number and names and objects are read at
    // m - 1; the months fill three rows by four columns, January to March down column 0.
    for (int m = 1; m <= 12; ++m) {
        auto *radio = new QRadioButton(names[m - 1], top);
        radio->setObjectName(QString::fromLatin1(objects[m - 1]));
        Commands::connect(radio, &QRadioButton::clicked, this, [this, m] { monthClick(m); });
        monthGrid->addWidget(radio, (m - 1) % 3, (m - 1) / 3);
        // m_months holds the buttons in month order; monthButton() and monthClick() index it by
        // month - 1.
        m_months << radio;
    }
    topRow->addLayout(monthGrid, 1);
    column->addWidget(top);

    auto *summary = new QGroupBox(sheet);
    auto *summaryRow = new QHBoxLayout(summary);
    summaryRow->addWidget(coloured(new QLabel(tr("Resumo do mês:"), summary), SurfaceColours::Blue),
                          0, Qt::AlignTop);
    QLabel *prizes[3], *expenses[3];
    const char *const prizeNames[3] = {"JvlblPTercaMensal", "JvlblPSextaMensal",
                                       "JvlblPTotalMensal"};
    const char *const expenseNames[3] = {"JvlblGTercaMensal", "JvlblGSextaMensal",
                                         "JvlblGTotalMensal"};
    summaryRow->addWidget(moneyBlock(tr("Prémios"), Green, tr("Total de Prémios:"), prizes,
                                     prizeNames, QColor(), summary));
    summaryRow->addWidget(moneyBlock(tr("Gastos"), Red, tr("Total de Gastos:"), expenses,
                                     expenseNames, Red, summary));
    summaryRow->addStretch(1);
    // The monthly prizes total is green, bold and 13 pixels, replacing the block's style as on the
    // weeks page.
    coloured(prizes[2], Green, 13);
    m_monthPrizesTuesday = prizes[0];
    m_monthPrizesFriday = prizes[1];
    m_monthPrizesTotal = prizes[2];
    m_monthExpensesTuesday = expenses[0];
    m_monthExpensesFriday = expenses[1];
    m_monthExpensesTotal = expenses[2];
    column->addWidget(summary);

    m_monthsChart = new Charts::LineChart(sheet);
    m_monthsChart->setObjectName(QStringLiteral("DBChart2"));
    m_monthsChart->setTitle(tr("Evolução dos prémios no Ano"));
    m_monthsChart->setAxisTitles(tr("Meses"), tr("Valor (em €)"));
    m_monthsChart->setValueText(moneyText);
    m_monthsChart->setMinimumSize(640, 320);
    column->addWidget(m_monthsChart, 1);
    return sheet;
}

QVector<QLabel *> TdlgPrizes::weekLabels() const
{
    // JvDateEdit1Change() resets all six labels through this list before it reads a week.
    return {m_prizesTuesday,   m_prizesFriday,   m_prizesTotal,
            m_expensesTuesday, m_expensesFriday, m_expensesTotal};
}

QVector<QLabel *> TdlgPrizes::monthLabels() const
{
    // monthClick() relies on this order to pair each label with its value.
    return {m_monthPrizesTuesday,   m_monthPrizesFriday,   m_monthPrizesTotal,
            m_monthExpensesTuesday, m_monthExpensesFriday, m_monthExpensesTotal};
}

int TdlgPrizes::chosenYear(const QComboBox *box) const
{
    // Returns 0 when no item is chosen or the text is not a whole number, so 0 means no year to
    // every caller.
    if (box->currentIndex() < 0)
        return 0;
    bool ok = false;
    const int year = box->currentText().toInt(&ok);
    return ok ? year : 0;
}

void TdlgPrizes::updateActions()
{
    // Only presence is checked here; the range and order of the weeks are checked when the action
    // runs.
    ActionGraphic->setEnabled(chosenYear(m_weeksYear) != 0 && !m_firstWeek->text().isEmpty() &&
                              !m_lastWeek->text().isEmpty());
}

void TdlgPrizes::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Spontaneous shows come from the window system, such as restoring a minimised window; only
    // shows the program requests reset the window.
    if (!event->spontaneous())
        Commands::guard(this, [this] { FormShow(); });
}

void TdlgPrizes::FormShow()
{
    // Both ledger tables are opened on each show before any figure is read.
    m_dm.TblPremios->open();
    m_dm.TblGastos->open();
    m_pages->setCurrentIndex(0);
    for (Dataset *query :
         {m_dm.QryPremiosMensal, m_dm.QryPremiosAnual, m_dm.QryGastosMensal, m_dm.QryGastosAnual}) {
        query->close();
        query->clearSql();
    }
    {
        // Signals are blocked so setDate() does not also run JvDateEdit1Change(); the explicit
        // call below then runs it exactly once, even when the date is unchanged and dateChanged
        // would not fire.
        const QSignalBlocker quiet(m_weekDate);
        m_weekDate->setDate(initialDate(QDate::currentDate()));
    }
    JvDateEdit1Change();
}

void TdlgPrizes::JvDateEdit1Change()
{
    // Every figure is reset first, so a date that is not a Friday leaves all six at Money's empty
    // display.
    for (QLabel *label : weekLabels())
        label->setText(Money().toDisplay());
    const QDate date = m_weekDate->date();
    // Any day other than a Friday returns here, with the week caption left as it was.
    if (date.dayOfWeek() != Qt::Friday)
        return;
    int weekYear = 0;
    // The ledgers are queried with the year weekOfFriday() reports for the week, not with
    // date.year().
    const int week = LedgerViews::weekOfFriday(date, &weekYear);
    m_weekCaption->setText(message(Text::Week) + QLatin1Char(' ') + QString::number(week));
    // Pairs each ledger's query and name with its three labels, so one loop fills prizes and
    // expenses alike.
    const struct
    {
        Dataset *query;
        const char *ledger;
        QLabel *tuesday, *friday, *total;
    } ledgers[] = {
        {m_dm.QryPremios, "Premios", m_prizesTuesday, m_prizesFriday, m_prizesTotal},
        {m_dm.QryGastos, "Gastos", m_expensesTuesday, m_expensesFriday, m_expensesTotal},
    };
    for (const auto &l : ledgers) {
        // A one-week range; value(0) gives a default-constructed WeekAmounts when the query
        // returned no week.
        const LedgerViews::WeekAmounts amounts =
            LedgerViews::weeks(l.query, QString::fromLatin1(l.ledger), weekYear, week, week)
                .value(0);
        // A week absent from a ledger shows a plain locale zero in all three of that ledger's
        // labels.
        if (!amounts.found) {
            for (QLabel *label : {l.tuesday, l.friday, l.total})
                label->setText(plainZero());
            continue;
        }
        l.tuesday->setText(amounts.tuesday.toDisplay());
        l.friday->setText(amounts.friday.toDisplay());
        // The total comes from amounts.total(), not from adding the two labels here.
        l.total->setText(amounts.total().toDisplay());
    }
}

void TdlgPrizes::ActionGraphicExecute()
{
    bool firstOk = false, lastOk = false;
    const int first = m_firstWeek->text().toInt(&firstOk);
    const int last = m_lastWeek->text().toInt(&lastOk);
    // Text that is not a number, such as an empty field, fails toInt() and gets the range message
    // too.
    if (!firstOk || !lastOk || first < 1 || first > 53 || last < 1 || last > 53) {
        MessageBoxes::inform(this, message(Text::Attention), message(Text::WeeksOutOfRange));
        return;
    }
    // Equal weeks are refused as well, so a range always holds at least two weeks: 10 to 11
    // passes, 10 to 10 does not.
    if (first >= last) {
        MessageBoxes::inform(this, message(Text::Attention), message(Text::WeeksInWrongOrder));
        return;
    }
    const int year = chosenYear(m_weeksYear);
    // Returns with no message; updateActions() keeps the action disabled while no year is chosen.
    if (year == 0)
        return;
    const QVector<LedgerViews::WeekAmounts> prizes =
        LedgerViews::weeks(m_dm.QryPremios, QStringLiteral("Premios"), year, first, last);
    const QVector<LedgerViews::WeekAmounts> expenses =
        LedgerViews::weeks(m_dm.QryGastos, QStringLiteral("Gastos"), year, first, last);
    QStringList weeks;
    QVector<double> won, spent;
    // Week labels and the number of bars follow the prizes result; expenses.value(i) supplies a
    // default-constructed entry wherever the expenses result is shorter.
    for (int i = 0; i < prizes.size(); ++i) {
        weeks << QString::number(prizes.at(i).week);
        won << euros(prizes.at(i).total());
        spent << euros(expenses.value(i).total());
    }
    // Replaces both series at once, with the names and colours set when the page was built.
    m_weeksChart->setBars(weeks, {{tr("Prémios"), Teal, won}, {tr("Gastos"), ChartRed, spent}});
}

bool TdlgPrizes::Edit1KeyPress(QLineEdit *edit, QKeyEvent *key)
{
    // Returns true to swallow the key and false to let the line edit handle it.
    const QString text = key->text();
    // Keys without text and the editing keys pass through, so eventFilter() can still move focus
    // on Tab and Enter.
    if (text.isEmpty() || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter ||
        key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || key->key() == Qt::Key_Escape)
        return false; // not a typed character
    // Backspace carries a control character as its text, so it is let through here before the
    // digit test would swallow it.
    if (key->key() == Qt::Key_Backspace)
        return false;
    // isDigit() also accepts digits of other scripts, whose code points lie above '9'; the second
    // test keeps only ASCII 0 to 9.
    if (text.size() != 1 || !text.at(0).isDigit() || text.at(0) > QLatin1Char('9'))
        return true; // discarded
    // A full field with a selection passes, so the digit replaces the selection.
    if (edit->text().size() >= edit->maxLength() && !edit->hasSelectedText()) {
        if (edit == m_firstWeek) {
            // The digit begins the last week: typing "4552" gives 45 and 52.
            m_lastWeek->setFocus(Qt::TabFocusReason);
            m_lastWeek->selectAll();
            // The copy of the key goes through the event filter again; with the last week all
            // selected it passes the full-field test and replaces that text.
            QKeyEvent again(QEvent::KeyPress, key->key(), key->modifiers(), text);
            QCoreApplication::sendEvent(m_lastWeek, &again);
        } else {
            // A full last week sends focus to the year selector and drops the digit.
            m_weeksYear->setFocus(Qt::TabFocusReason);
        }
        return true;
    }
    return false;
}

void TdlgPrizes::JvComboBox1Enter()
{
    // A checked auto-exclusive radio button cannot be unchecked by setChecked(false); switching
    // exclusivity off for the call lets every month show unchecked.
    for (QRadioButton *radio : qAsConst(m_months)) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
}

void TdlgPrizes::JvComboBox1Change()
{
    // Runs on each user choice of year, clearing the month buttons and the six month figures
    // before charting the year.
    JvComboBox1Enter();
    for (QLabel *label : monthLabels())
        label->setText(Money().toDisplay());
    const int year = chosenYear(m_monthsYear);
    if (year == 0)
        return;
    const QVector<LedgerViews::MonthTotal> months =
        LedgerViews::year(m_dm.QryPremiosAnual, QStringLiteral("Premios"), year);
    Money total;
    QVector<QPointF> points;
    // Each month gives one point at x = month, and its total is added to the title's sum: totals
    // of 10 and 5 euros in months 1 and 2 give points (1, 10) and (2, 5) and a title total of 15
    // euros.
    for (const LedgerViews::MonthTotal &m : months) {
        total += m.total;
        points << QPointF(m.month, euros(m.total));
    }
    m_monthsChart->setTitle(message(Text::YearChartTitle) + QLatin1Char(' ') +
                            QString::number(year) + QLatin1Char(' ') + message(Text::TotalIs) +
                            QLatin1Char(' ') + total.toDisplay());
    m_monthsChart->setPoints(tr("Prémios"), Teal, points, 1, 12);
}

void TdlgPrizes::monthClick(int month)
{
    // value() yields null for an index outside 0 to 11, but months only come from the buttons
    // built for 1 to 12.
    QRadioButton *radio = m_months.value(month - 1);
    const int year = chosenYear(m_monthsYear);
    // Without a year the click is undone, so no month stays checked with no figures behind it.
    if (year == 0) {
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
        return;
    }
    const LedgerViews::MonthAmounts prizes =
        LedgerViews::month(m_dm.QryPremiosMensal, QStringLiteral("Premios"), year, month);
    const LedgerViews::MonthAmounts expenses =
        LedgerViews::month(m_dm.QryGastosMensal, QStringLiteral("Gastos"), year, month);
    // values follows monthLabels() order: prizes then expenses, each Tuesday, Friday, total.
    const Money values[6] = {prizes.tuesday,   prizes.friday,   prizes.total,
                             expenses.tuesday, expenses.friday, expenses.total};
    const QVector<QLabel *> labels = monthLabels();
    for (int i = 0; i < 6; ++i)
        labels.at(i)->setText(values[i].toDisplay());
}

bool TdlgPrizes::eventFilter(QObject *watched, QEvent *event)
{
    // Focusing the months year selector clears the month buttons, as choosing a year does.
    if (event->type() == QEvent::FocusIn && watched == m_monthsYear)
        JvComboBox1Enter();
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // The week fields are checked first, and a key they swallow goes no further.
        if ((watched == m_firstWeek || watched == m_lastWeek) &&
            Edit1KeyPress(static_cast<QLineEdit *>(watched), key))
            return true;
        // Popups (the calendar, a selector's list) keep their own Enter.
        auto *widget = qobject_cast<QWidget *>(watched);
        // widget->window() == window() leaves out popups, which are windows of their own; with a
        // push button focused, Enter is left to press it.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && widget &&
            widget->window() == window() &&
            !qobject_cast<QPushButton *>(QApplication::focusWidget())) {
            // Enter then moves focus as Tab would and is consumed.
            focusNextChild();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
