/*
 * Exercises the prizes window TdlgPrizes against a fixed set of weekly prize and expense bookings,
 * with Portuguese texts and number formats by default. Each test gets a fresh DataFixture in init,
 * which books ten draws into the prizes and expenses ledgers, and opens a window through window();
 * cleanup drops the fixture and restores the language and style. The tests drive the window as a
 * user would, through the date edit, the week fields, the year combo boxes and the month buttons.
 * They then read back label texts, chart categories, series, ticks and marks. Amounts are compared
 * as text through money(), so they follow the default locale set in initTestCase.
 */
#include "Charts.h"
#include "DataFixture.h"
#include "GrabCheck.h"
#include "Ledger.h"
#include "LedgerViews.h"
#include "MessageBoxAnswer.h"
#include "ReadabilityCheck.h"
#include "TdlgPrizes.h"
#include "Translations.h"

#include <QAbstractAxis>
#include <QAbstractButton>
#include <QAction>
#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>
#include <QValueAxis>

namespace {

// Formats a euro amount as the window does, rounding to whole cents first so money(7.5) becomes
// 750 cents; rounding keeps values such as 0.29 * 100, which comes out a hair under 29 in floating
// point, from losing a cent.
QString money(double euros)
{
    return Money::fromCents(qRound64(euros * 100)).toDisplay(QLocale());
}

// Reads the labels' texts in the order the window lists them, so a comparison also checks their
// order.
QStringList texts(const QVector<QLabel *> &labels)
{
    QStringList list;
    for (QLabel *label : labels)
        list << label->text();
    return list;
}

} // namespace

class TestPrizesWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Every expected caption and money text below is Portuguese in pt_PT formats, so the default
    // locale is set once for the whole run.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void init()
    {
        // Each test starts from a new fixture, so bookings a test adds, such as the large amounts
        // in readableInEveryLanguage, never reach the next one.
        m_f = std::make_unique<DataFixture>();
        // Prizes and expenses of the draws, booked as the program books them.
        // Week 9 of 2017 spans February and March; week 53 of 2020 and week 1
        // of 2015 span the new year.
        const struct
        {
            QDate date;
            int prizeCents, expenseCents;
        } draws[] = {
            {QDate(2017, 2, 21), 500, 250},    {QDate(2017, 2, 24), 1000, 500},
            {QDate(2017, 2, 28), 1250, 750},   {QDate(2017, 3, 3), 2000, 1000},
            {QDate(2017, 3, 14), 100000, 250}, {QDate(2020, 12, 29), 300, 250},
            {QDate(2021, 1, 1), 700, 500},     {QDate(2014, 12, 30), 400, 250},
            {QDate(2015, 1, 2), 600, 500},     {QDate(2019, 6, 7), 800, 250},
        };
        // Each draw is booked in both ledgers under its own date, a Tuesday or a Friday; the
        // worked totals in the tests come from these amounts, for example week 8 of 2017 adds 5
        // and 10 euros of prizes to 15.
        for (const auto &d : draws) {
            WriteWeeklyLedger(m_f->dm->TblPremios, d.date, Money::fromCents(d.prizeCents));
            WriteWeeklyLedger(m_f->dm->TblGastos, d.date, Money::fromCents(d.expenseCents));
        }
    }
    void cleanup()
    {
        m_f.reset();
        // A test that stopped half-way leaves no language or style behind.
        Translations::apply(1);
        qApp->setStyleSheet(QString());
    }

    void opensOnTodayOrTheNewYear();
    void weekOfAFriday_data();
    void weekOfAFriday();
    void weeksCommandChecks_data();
    void weeksCommandChecks();
    void weeksChartPlotsEachWeek();
    void weeksChartAcrossTheNewYear();
    void weekFieldsTakeDigitsAndMoveOn();
    void enterMovesTheFocus();
    void yearsOffered();
    void monthSummary();
    void yearChart();
    void inEnglish();
    void readableInEveryLanguage_data();
    void readableInEveryLanguage();
    void axesReadInTheLanguage_data();
    void axesReadInTheLanguage();
    void dateTakesTypedDigits_data();
    void dateTakesTypedDigits();
    void chartsHoldRealAmounts_data();
    void chartsHoldRealAmounts();

private:
    // Opens the window at a fixed size and makes it the active window, which the tests that send
    // keys to QApplication::focusWidget() rely on; the caller owns the window, and it closes when
    // the pointer goes out of scope.
    std::unique_ptr<TdlgPrizes> window()
    {
        auto w = std::make_unique<TdlgPrizes>(*m_f->dm);
        w->resize(900, 600);
        w->show();
        QApplication::setActiveWindow(w.get());
        return w;
    }
    // setCurrentIndex alone does not emit activated, the signal a user's pick emits, so it is
    // emitted by hand to make the window react as to a real choice.
    static void chooseYear(QComboBox *box, int year)
    {
        const int index = box->findText(QString::number(year));
        // A year missing from the box records a failure, but QVERIFY returns only from chooseYear,
        // so the calling test runs on.
        QVERIFY(index >= 0);
        box->setCurrentIndex(index);
        box->activated(index);
    }
    std::unique_ptr<DataFixture> m_f;
};

void TestPrizesWindow::opensOnTodayOrTheNewYear()
{
    // initialDate turns any December day into 1 January of the next year and keeps other days, so
    // 1 and 31 December 2026 both give 1 January 2027 while 30 November stays.
    QCOMPARE(TdlgPrizes::initialDate(QDate(2026, 12, 1)), QDate(2027, 1, 1));
    QCOMPARE(TdlgPrizes::initialDate(QDate(2026, 12, 31)), QDate(2027, 1, 1));
    QCOMPARE(TdlgPrizes::initialDate(QDate(2026, 11, 30)), QDate(2026, 11, 30));
    auto w = window();
    // The live window applies the same rule to today's date, opens on the first page and keeps the
    // chart action off before a year is chosen.
    QCOMPARE(w->dateEdit()->date(), TdlgPrizes::initialDate(QDate::currentDate()));
    QCOMPARE(w->pages()->currentIndex(), 0);
    QCOMPARE(w->pages()->tabText(1), QStringLiteral("Anos e Meses"));
    QVERIFY(!w->ActionGraphic->isEnabled());
}

// Each row names a Friday, the expected week caption and six texts: the prizes of the week's
// Tuesday, of that Friday and their total, then the expenses in the same order.
void TestPrizesWindow::weekOfAFriday_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("labels");
    const QString zero = QStringLiteral("0,00");
    QTest::newRow("one row") << QDate(2017, 2, 24) << "Semana 8"
                             << QStringList{money(5),   money(10), money(15),
                                            money(2.5), money(5),  money(7.5)};
    // 28 February booked 12.5 and 7.5 euros and 3 March 20 and 10, so the totals are 32.5 and 17.5
    // although the two days fall in different months.
    QTest::newRow("Tuesday in February, Friday in March")
        << QDate(2017, 3, 3) << "Semana 9"
        << QStringList{money(12.5), money(20), money(32.5), money(7.5), money(10), money(17.5)};
    // 1 January 2021 falls in ISO week 53 of 2020, so its Tuesday is 29 December 2020: 3 + 7 = 10
    // euros of prizes.
    QTest::newRow("Friday 1 January, week 53 of the year before")
        << QDate(2021, 1, 1) << "Semana 53"
        << QStringList{money(3), money(7), money(10), money(2.5), money(5), money(7.5)};
    // 2 January 2015 is in week 1, whose Tuesday, 30 December 2014, belongs to the year before: 4
    // + 6 = 10.
    QTest::newRow("Tuesday in the year before, week 1")
        << QDate(2015, 1, 2) << "Semana 1"
        << QStringList{money(4), money(6), money(10), money(2.5), money(5), money(7.5)};
    // 17 March 2017 has no Friday booking; its Tuesday, 14 March, holds the 1000-euro prize and
    // 2.5 euros of expenses.
    QTest::newRow("only the Tuesday")
        << QDate(2017, 3, 17) << "Semana 11"
        << QStringList{money(1000), money(0), money(1000), money(2.5), money(0), money(2.5)};
    // 5 May 2017 is in week 18, and neither ledger has anything in that week.
    QTest::newRow("a week in neither ledger")
        << QDate(2017, 5, 5) << "Semana 18" << QStringList(6, zero);
}

void TestPrizesWindow::weekOfAFriday()
{
    QFETCH(QDate, date);
    QFETCH(QString, caption);
    QFETCH(QStringList, labels);
    auto w = window();
    // Setting the date is enough to refresh the caption and the labels; no action is triggered.
    w->dateEdit()->setDate(date);
    QCOMPARE(w->weekCaption()->text(), caption);
    QCOMPARE(texts(w->weekLabels()), labels);
    // Any other day shows the zero money text and keeps the caption.
    w->dateEdit()->setDate(date.addDays(1));
    QCOMPARE(texts(w->weekLabels()), QStringList(6, money(0)));
    QCOMPARE(w->weekCaption()->text(), caption);
}

// Rows give the two week fields as typed and the warning expected, or none. The range check comes
// first, so 60 and 54 break both rules but only the range message shows. Equal weeks are refused
// too, so the first week must be strictly earlier.
void TestPrizesWindow::weeksCommandChecks_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("message");
    const QString range = QStringLiteral("Introduza valores entre 1 e 53.");
    const QString order = QStringLiteral("A 1. semana não pode ser posterior à 2. semana.");
    QTest::newRow("equal weeks") << "10"
                                 << "10" << order;
    QTest::newRow("later first") << "12"
                                 << "3" << order;
    QTest::newRow("first 0") << "0"
                             << "5" << range;
    QTest::newRow("last 54") << "5"
                             << "54" << range;
    QTest::newRow("both out, range first") << "60"
                                           << "54" << range;
    // A leading zero is read as the number, so 05 to 20 plots weeks 5 through 20, which is 16
    // categories.
    QTest::newRow("leading zero accepted") << "05"
                                           << "20" << QString();
}

void TestPrizesWindow::weeksCommandChecks()
{
    QFETCH(QString, first);
    QFETCH(QString, last);
    QFETCH(QString, message);
    auto w = window();
    chooseYear(w->weeksYear(), 2017);
    w->firstWeek()->setText(first);
    w->lastWeek()->setText(last);
    // The action's state is refreshed by hand after the fields change. It must be enabled even for
    // out-of-range weeks, because the check only runs when the action is triggered.
    w->updateActions();
    QVERIFY(w->ActionGraphic->isEnabled());
    // MessageBoxAnswer counts the boxes shown and keeps a shown box's caption and text; a button
    // is named only when a warning is expected, and a valid pair must show no box at all.
    MessageBoxAnswer answer;
    if (!message.isEmpty())
        answer.with(QStringLiteral("Ok"));
    w->ActionGraphic->trigger();
    if (message.isEmpty()) {
        QCOMPARE(answer.shown, 0);
        QCOMPARE(w->weeksChart()->categories().size(), 16);
        return;
    }
    QCOMPARE(answer.shown, 1);
    QCOMPARE(answer.caption, QStringLiteral("Atenção"));
    QCOMPARE(answer.text, message);
    // A refused pair leaves the chart without categories.
    QVERIFY(w->weeksChart()->categories().isEmpty());
}

void TestPrizesWindow::weeksChartPlotsEachWeek()
{
    auto w = window();
    QVERIFY(w->weeksChart()->title().startsWith(QStringLiteral("Comparação de prémios")));
    w->firstWeek()->setText(QStringLiteral("7"));
    w->lastWeek()->setText(QStringLiteral("11"));
    w->updateActions();
    QVERIFY(!w->ActionGraphic->isEnabled()); // no year yet
    chooseYear(w->weeksYear(), 2017);
    w->updateActions();
    w->ActionGraphic->trigger();
    Charts::BarChart *chart = w->weeksChart();
    // Weeks 7 and 10 of 2017 hold no booking, week 8 adds 5 + 10, week 9 adds 12.5 + 20, and week
    // 11 has only the 1000-euro Tuesday, which gives the prize values below; the expense series
    // sums the same way.
    QCOMPARE(chart->categories(), QStringList({"7", "8", "9", "10", "11"}));
    const auto series = chart->series();
    QCOMPARE(series.size(), 2);
    QCOMPARE(series.at(0).name, QStringLiteral("Prémios"));
    QCOMPARE(series.at(0).values, QVector<double>({0, 15, 32.5, 0, 1000}));
    QCOMPARE(series.at(1).name, QStringLiteral("Gastos"));
    QCOMPARE(series.at(1).values, QVector<double>({0, 7.5, 17.5, 0, 2.5}));
    QCOMPARE(series.at(0).color, QColor(0, 128, 128));
    QCOMPARE(series.at(1).color, QColor(255, 0, 0));
    QCOMPARE(chart->valueAxisMin(), 0.0);
    QVERIFY(chart->valueAxisMax() >= 1000);

    // Small values keep the axis up to 30.7.
    w->firstWeek()->setText(QStringLiteral("7"));
    w->lastWeek()->setText(QStringLiteral("9"));
    // The action is still enabled from the earlier updateActions, so triggering again replots
    // without another refresh.
    w->ActionGraphic->trigger();
    QCOMPARE(chart->valueAxisMin(), 0.0);
    QVERIFY(chart->valueAxisMax() >= 30.7);
    // The upper bound checks that the axis shrinks back after the 1000-euro plot instead of
    // keeping its old range.
    QVERIFY(chart->valueAxisMax() < 100);
    QCoreApplication::processEvents(); // the charts lay themselves out
    // SORTEIRA_SHOT_DIR, when set, only receives a screenshot; it never changes what is checked.
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/prizes-weeks.png");
    QVERIFY(colourCount(w->grab().toImage()) > 20);
}

void TestPrizesWindow::weeksChartAcrossTheNewYear()
{
    auto w = window();
    chooseYear(w->weeksYear(), 2020);
    w->firstWeek()->setText(QStringLiteral("52"));
    w->lastWeek()->setText(QStringLiteral("53"));
    w->updateActions();
    w->ActionGraphic->trigger();
    // Week 53 of 2020 takes the bookings of Tuesday 29 December and Friday 1 January, 3 + 7 = 10,
    // although the Friday is in 2021; week 52 has none.
    QCOMPARE(w->weeksChart()->series().at(0).values, QVector<double>({0, 10}));
    chooseYear(w->weeksYear(), 2015);
    w->firstWeek()->setText(QStringLiteral("1"));
    w->lastWeek()->setText(QStringLiteral("2"));
    w->ActionGraphic->trigger();
    // Week 1 of 2015 likewise takes the Tuesday of 30 December 2014: prizes 4 + 6 = 10 and
    // expenses 2.5 + 5 = 7.5.
    QCOMPARE(w->weeksChart()->series().at(0).values, QVector<double>({10, 0}));
    QCOMPARE(w->weeksChart()->series().at(1).values, QVector<double>({7.5, 0}));
}

void TestPrizesWindow::weekFieldsTakeDigitsAndMoveOn()
{
    auto w = window();
    QLineEdit *first = w->firstWeek();
    first->setFocus();
    // Only digits get into the field: of "a1-b" just the 1 stays.
    QTest::keyClicks(first, QStringLiteral("a1-b"));
    QCOMPARE(first->text(), QStringLiteral("1"));
    QTest::keyClick(first, Qt::Key_Backspace);
    QCOMPARE(first->text(), QString());
    // Typed on without a pause, the third digit begins the last week.
    w->lastWeek()->setText(QStringLiteral("9"));
    // The digits go to whichever field has focus. 4 and 5 fill the first week, the third digit
    // moves focus on and replaces the 9 already in the last week, and 2 completes it.
    for (const char digit : {'4', '5', '5', '2'})
        QTest::keyClick(QApplication::focusWidget(), digit);
    QCOMPARE(first->text(), QStringLiteral("45"));
    QCOMPARE(w->lastWeek()->text(), QStringLiteral("52"));
    QCOMPARE(QApplication::focusWidget(), w->lastWeek());
    // A full last week drops a further digit and passes focus on to the weeks' year box.
    QTest::keyClick(w->lastWeek(), Qt::Key_3);
    QCOMPARE(w->lastWeek()->text(), QStringLiteral("52"));
    QCOMPARE(QApplication::focusWidget(), w->weeksYear());
}

void TestPrizesWindow::enterMovesTheFocus()
{
    auto w = window();
    w->firstWeek()->setFocus();
    // Return in the first week moves focus to the last week, as a third digit would.
    QTest::keyClick(w->firstWeek(), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), w->lastWeek());
}

void TestPrizesWindow::yearsOffered()
{
    // A draw of 2004 in the keys file adds a year that no ledger holds, so draw years must join
    // the list.
    runSql(m_f->keys, "insert into DrawsEuro (Chave, Data) values ('1/2004', '2004-02-13')");
    auto w = window();
    for (QComboBox *box : {w->weeksYear(), w->monthsYear()}) {
        QStringList years;
        for (int i = 0; i < box->count(); ++i)
            years << box->itemText(i);
        // The fixed years, and the years of the draws and the ledgers.
        QCOMPARE(years, QStringList({"2004", "2013", "2014", "2015", "2016", "2017", "2019", "2020",
                                     "2021", "2022", "2023", "2024", "2025", "2026", "2027", "2028",
                                     "2029", "2030"}));
        // Neither box has a year chosen at first, and the placeholder asks for one. Both boxes
        // offer the same ascending list, with each ledger year listed once however many bookings
        // it has.
        QCOMPARE(box->currentIndex(), -1);
        QCOMPARE(box->placeholderText(), QStringLiteral("[seleccione o ano]"));
    }
}

void TestPrizesWindow::monthSummary()
{
    auto w = window();
    w->pages()->setCurrentIndex(1);
    // Before a year is chosen a month cannot be.
    w->monthButton(2)->click();
    // Without a year the click is ignored: the button stays unchecked and the labels stay at zero.
    QVERIFY(!w->monthButton(2)->isChecked());
    QCOMPARE(texts(w->monthLabels()), QStringList(6, money(0)));
    chooseYear(w->monthsYear(), 2017);
    w->monthButton(2)->click();
    QVERIFY(w->monthButton(2)->isChecked());
    // Months group each draw by its own date, not by its week. February 2017 has Tuesdays 5 + 12.5
    // = 17.5 and Friday 10, a total of 27.5; its expenses are 2.5 + 7.5 = 10, 5 and 15.
    QCOMPARE(texts(w->monthLabels()),
             QStringList({money(17.5), money(10), money(27.5), money(10), money(5), money(15)}));
    w->monthButton(3)->click();
    // March has Tuesday 14 March at 1000 and Friday 3 March at 20, a total of 1020; its expenses
    // are 2.5, 10 and 12.5.
    QCOMPARE(texts(w->monthLabels()), QStringList({money(1000), money(20), money(1020), money(2.5),
                                                   money(10), money(12.5)}));
    w->monthButton(4)->click();
    QCOMPARE(texts(w->monthLabels()), QStringList(6, money(0)));
    // A new year clears the month.
    chooseYear(w->monthsYear(), 2021);
    QVERIFY(!w->monthButton(4)->isChecked());
    QCOMPARE(texts(w->monthLabels()), QStringList(6, money(0)));
}

void TestPrizesWindow::yearChart()
{
    auto w = window();
    w->pages()->setCurrentIndex(1);
    chooseYear(w->monthsYear(), 2017);
    Charts::LineChart *chart = w->yearChart();
    // The title's total sums the year's prizes: 27.5 in February plus 1020 in March is 1047.5.
    QCOMPARE(chart->title(),
             QStringLiteral("Evolução dos prémios no Ano de 2017 --> Total = ") + money(1047.5));
    // Only booked months appear as points, at x equal to the month number; 2017 has nothing from
    // April on.
    QCOMPARE(chart->points(), QVector<QPointF>({{2, 27.5}, {3, 1020}}));
    QVERIFY(chart->valueAxisMax() >= 1020);
    // The axis covers 1020 but stays below 2000.
    QVERIFY(chart->valueAxisMax() < 2000);
    QCOMPARE(chart->valueAxisMin(), 0.0);
    QCoreApplication::processEvents(); // the charts lay themselves out
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/prizes-year.png");
    QVERIFY(colourCount(w->grab().toImage()) > 20);
    // A year booked on 1 January counts there.
    chooseYear(w->monthsYear(), 2021);
    QCOMPARE(chart->points(), QVector<QPointF>({{1, 7}}));
    QVERIFY(chart->title().endsWith(money(7)));
}

void TestPrizesWindow::inEnglish()
{
    QTranslator english;
    // The translation is installed before the window is built, so the window's texts come up in
    // English from the start.
    QVERIFY(english.load(QStringLiteral(":/i18n/sorteira_en")));
    QCoreApplication::installTranslator(&english);
    auto w = window();
    QCOMPARE(w->pages()->tabText(0), QStringLiteral("Dates or Weeks"));
    QCOMPARE(w->ActionGraphic->text(), QStringLiteral("Show the weekly chart"));
    w->dateEdit()->setDate(QDate(2017, 3, 3));
    QCOMPARE(w->weekCaption()->text(), QStringLiteral("Week 9"));
    chooseYear(w->weeksYear(), 2017);
    w->firstWeek()->setText(QStringLiteral("9"));
    // Equal weeks bring the order warning, here checked in English.
    w->lastWeek()->setText(QStringLiteral("9"));
    w->updateActions();
    MessageBoxAnswer answer;
    answer.with(QStringLiteral("Ok"));
    w->ActionGraphic->trigger();
    QCOMPARE(answer.caption, QStringLiteral("Please note"));
    QCOMPARE(answer.text, QStringLiteral("The first week may not be later than the second week."));
    chooseYear(w->monthsYear(), 2017);
    QVERIFY(w->yearChart()->title().startsWith(QStringLiteral("Prizes in 2017 --> Total = ")));
    // The window's captions, month names and chart titles are English too.
    QStringList captions;
    // Labels and buttons are gathered from the whole window, so a caption may sit on either page.
    for (const QLabel *label : w->findChildren<QLabel *>())
        captions << label->text();
    for (const QAbstractButton *button : w->findChildren<QAbstractButton *>())
        captions << button->text();
    for (const char *text :
         {"Total prizes:", "Total expenses:", "Tuesday:", "January", "December", "Month summary:"})
        QVERIFY2(captions.contains(QString::fromUtf8(text)), text);
    QStringList axes;
    // The year chart's axis titles are translated too.
    for (const QAbstractAxis *axis : w->yearChart()->chart()->axes())
        axes << axis->titleText();
    QVERIFY2(axes.contains(QStringLiteral("Months")) && axes.contains(QStringLiteral("Amount (€)")),
             qPrintable(axes.join(QLatin1Char('|'))));
    // Removed here so that later tests see the Portuguese texts again.
    QCoreApplication::removeTranslator(&english);
}

void TestPrizesWindow::readableInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    for (int language = 1; language <= 6; ++language)
        QTest::addRow("language %d", language) << language;
}

// In every language, hosted where the main window shows it, on the
// program's dark style, both pages show every amount whole and readable.
void TestPrizesWindow::readableInEveryLanguage()
{
    QFETCH(int, language);
    // The program's style is applied before the window is built; cleanup clears the style sheet
    // afterwards.
    QVERIFY(Readability::applyProgramStyle());
    Translations::apply(language);
    // A week of the largest amounts a week may book (each replaces the
    // draw's earlier booking).
    const Money large = Money::fromEuros(999999999) + Money::fromCents(99);
    WriteWeeklyLedger(m_f->dm->TblPremios, QDate(2017, 3, 14), large);
    WriteWeeklyLedger(m_f->dm->TblPremios, QDate(2017, 3, 17), large);
    // Booking the same amount on Tuesday and Friday makes the week's totals 1999999999.98 euros,
    // twice the largest amount.
    WriteWeeklyLedger(m_f->dm->TblGastos, QDate(2017, 3, 14), large);
    WriteWeeklyLedger(m_f->dm->TblGastos, QDate(2017, 3, 17), large);

    // The window sits in a fixed 774 by 686 area, centred without margins. The area owns it and
    // deletes it at the end of the test.
    QWidget area;
    area.setFixedSize(774, 686);
    auto *hold = new QHBoxLayout(&area);
    hold->setContentsMargins(0, 0, 0, 0);
    auto *w = new TdlgPrizes(*m_f->dm, &area);
    hold->addWidget(w, 0, Qt::AlignCenter);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    w->dateEdit()->setDate(QDate(2017, 3, 17));
    // The total is written in the language's own locale, not in the default one.
    QCOMPARE(w->weekLabels().at(2)->text(),
             (large * 2).toDisplay(Translations::localeFor(language)));
    chooseYear(w->monthsYear(), 2017);
    // March is chosen so that the month labels hold the large amounts as well.
    w->monthButton(3)->click();

    for (int page = 0; page < 2; ++page) {
        w->pages()->setCurrentIndex(page);
        QCoreApplication::processEvents();
        if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
            area.grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") +
                             QStringLiteral("/prizes-%1-%2.png").arg(language).arg(page));
        // Every fault on a page is gathered before one check, so a failing page reports clipped
        // texts, an oversized window and low-contrast labels together.
        QStringList faults = Readability::clippedTexts(&area);
        if (!QRect(QPoint(0, 0), area.size()).contains(w->geometry()))
            faults << QStringLiteral("the window is larger than the display area");
        faults << Readability::lowContrastLabels(&area);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page + 1) +
                                              faults.join(QStringLiteral("; "))));
    }
}

void TestPrizesWindow::axesReadInTheLanguage_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("top");
    // 2022 gets a single zero-euro booking in the test, so its one point is at 0 and the top tick
    // is still 1; 7 euros tops at 8, and 1020 at 1500.
    QTest::newRow("one zero point") << 2022 << "1";
    QTest::newRow("one point of 7 euros") << 2021 << "8";
    QTest::newRow("points up to 1020 euros") << 2017 << "1500";
}

// The year chart's value axis has round, distinct ticks written as the
// window's language writes numbers; so has the weeks chart's.
void TestPrizesWindow::axesReadInTheLanguage()
{
    QFETCH(int, year);
    // The zero booking lands in March 2022 and gives that year its one point; it does not touch
    // 2021 or 2017.
    WriteWeeklyLedger(m_f->dm->TblPremios, QDate(2022, 3, 4), Money());
    auto w = window();
    w->pages()->setCurrentIndex(1);
    chooseYear(w->monthsYear(), year);
    const QStringList ticks = w->yearChart()->valueTicks();
    // There must be 2 to 11 ticks, all distinct, starting at 0 and ending at the row's top.
    QVERIFY2(ticks.size() >= 2 && ticks.size() <= 11, qPrintable(ticks.join(QLatin1Char(' '))));
    QCOMPARE(QSet<QString>(ticks.begin(), ticks.end()).size(), ticks.size());
    QCOMPARE(ticks.first(), QStringLiteral("0"));
    QTEST(ticks.last(), "top");

    w->pages()->setCurrentIndex(0);
    chooseYear(w->weeksYear(), 2017);
    w->firstWeek()->setText(QStringLiteral("8"));
    w->lastWeek()->setText(QStringLiteral("11"));
    w->updateActions();
    w->ActionGraphic->trigger();
    const QStringList weekTicks = w->weeksChart()->valueTicks();
    QCOMPARE(QSet<QString>(weekTicks.begin(), weekTicks.end()).size(), weekTicks.size());
    // No tick in the weeks chart holds a full stop, and the chart itself localises numbers with
    // the default pt_PT locale.
    for (const QString &tick : weekTicks)
        QVERIFY2(!tick.contains(QLatin1Char('.')), qPrintable(tick));
    QVERIFY(w->weeksChart()->chart()->localizeNumbers());
    QCOMPARE(w->weeksChart()->chart()->locale(), QLocale());
}

// The date is typed as the player reads it, digit by digit, from the
// field's first part.
void TestPrizesWindow::dateTakesTypedDigits_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::newRow("pt_PT") << QLocale(QLocale::Portuguese, QLocale::Portugal);
    QTest::newRow("de_CH") << QLocale(QLocale::German, QLocale::Switzerland);
    QTest::newRow("en_GB") << QLocale(QLocale::English, QLocale::UnitedKingdom);
}

void TestPrizesWindow::dateTakesTypedDigits()
{
    QFETCH(QLocale, locale);
    // The window is built under the row's locale. The default goes back to pt_PT at once, so the
    // rest of the run keeps Portuguese formats.
    QLocale::setDefault(locale);
    auto w = window();
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
    // Typed keys need the window active.
    QVERIFY(QTest::qWaitForWindowActive(w.get()));
    QDateEdit *date = w->dateEdit();
    date->setDate(QDate(2017, 2, 24));
    // A click 8 pixels in from the left edge puts the cursor in the field's first part.
    QTest::mouseClick(date, Qt::LeftButton, {}, QPoint(8, date->height() / 2));
    // Day, month and year are typed without separators. Each locale row must still read 10 March
    // 2017, because all three write the day first.
    for (const char digit : {'1', '0', '0', '3', '2', '0', '1', '7'})
        QTest::keyClick(QApplication::focusWidget(), digit);
    QCOMPARE(date->date(), QDate(2017, 3, 10));
    QCOMPARE(w->weekCaption()->text().right(2), QStringLiteral("10"));
}

void TestPrizesWindow::chartsHoldRealAmounts_data()
{
    QTest::addColumn<qint64>("cents");
    // Rows run from one cent to 250 million euros, all booked as the prize of week 9 of 2022.
    QTest::newRow("one cent") << qint64(1);
    QTest::newRow("4,10") << qint64(410);
    QTest::newRow("a week of 36 920") << qint64(3692000);
    QTest::newRow("a second tier") << qint64(15797000);
    QTest::newRow("a jackpot") << qint64(24011734000);
    QTest::newRow("250 million") << qint64(25000000000);
}

// Both charts go from small amounts to a real prize and back at once, with
// a bounded axis, and write every amount as money, on the bars and points
// and to assistive technology alike.
void TestPrizesWindow::chartsHoldRealAmounts()
{
    QFETCH(qint64, cents);
    const Money prize = Money::fromCents(cents);
    WriteWeeklyLedger(m_f->dm->TblPremios, QDate(2022, 3, 4), prize); // week 9 of 2022
    auto w = window();
    // The most items either chart's scene held at any change of its value
    // axis: an axis whose range moves under an old tick step makes one item
    // per tick, if only for a moment.
    int peak = 0;
    // From here on, each change of the vertical axis's range, tick interval or tick type records
    // the scene's item count. The connections last as long as the window, so peak covers every
    // later replot; a failed QVERIFY inside returns only from the lambda.
    auto watch = [&peak](Charts::ChartBox *chart) {
        auto *axis = qobject_cast<QValueAxis *>(chart->chart()->axes(Qt::Vertical).value(0));
        QVERIFY(axis);
        QGraphicsScene *scene = chart->chart()->scene();
        auto count = [&peak, scene] { peak = qMax(peak, int(scene->items().size())); };
        connect(axis, &QValueAxis::rangeChanged, scene, count);
        connect(axis, &QValueAxis::tickIntervalChanged, scene, count);
        connect(axis, &QValueAxis::tickTypeChanged, scene, count);
    };
    // Checks that the ticks number 2 to 49, that the scene peaked below 400 items and that no bar
    // or point mark is written with an exponent.
    auto bounded = [&peak](Charts::ChartBox *chart, const QStringList &ticks) {
        QVERIFY2(ticks.size() >= 2 && ticks.size() < 50, qPrintable(ticks.join(QLatin1Char(' '))));
        QVERIFY2(peak < 400, qPrintable(QString::number(peak)));
        for (const QString &mark : chart->valueMarks())
            QVERIFY2(!mark.contains(QLatin1Char('E')), qPrintable(mark));
    };

    chooseYear(w->weeksYear(), 2017);
    w->firstWeek()->setText(QStringLiteral("7"));
    w->lastWeek()->setText(QStringLiteral("9"));
    w->updateActions();
    w->ActionGraphic->trigger();
    QCoreApplication::processEvents();
    // Watching starts once a small plot has laid out, so the jump to the large prize is what gets
    // measured.
    watch(w->weeksChart());
    chooseYear(w->weeksYear(), 2022);
    w->firstWeek()->setText(QStringLiteral("8"));
    w->lastWeek()->setText(QStringLiteral("10"));
    w->ActionGraphic->trigger();
    QCoreApplication::processEvents();
    Charts::BarChart *weeks = w->weeksChart();
    bounded(weeks, weeks->valueTicks());
    // Marks are listed series by series: the prizes of weeks 8, 9 and 10 of 2022, then the three
    // expenses; only week 9 holds the prize.
    QCOMPARE(weeks->valueMarks(),
             QStringList({money(0), prize.toDisplay(), money(0), money(0), money(0), money(0)}));
    QVERIFY(weeks->accessibleDescription().contains(prize.toDisplay()));
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") +
                       QStringLiteral("/prizes-weeks-%1.png").arg(cents));
    QVERIFY(weeks->valueAxisMax() >= double(cents) / 100);
    // This goes back to 2017 with weeks 8 to 10 still typed, so the axis must shrink again within
    // the same bounds.
    chooseYear(w->weeksYear(), 2017);
    w->ActionGraphic->trigger();
    QCoreApplication::processEvents();
    bounded(weeks, weeks->valueTicks());
    QVERIFY(colourCount(w->grab().toImage()) > 20);

    w->pages()->setCurrentIndex(1);
    chooseYear(w->monthsYear(), 2017);
    QCoreApplication::processEvents();
    watch(w->yearChart());
    chooseYear(w->monthsYear(), 2022);
    QCoreApplication::processEvents();
    Charts::LineChart *year = w->yearChart();
    bounded(year, year->valueTicks());
    // The year chart of 2022 has a single point, in March, holding the prize.
    QCOMPARE(year->valueMarks(), QStringList({prize.toDisplay()}));
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") +
                       QStringLiteral("/prizes-year-%1.png").arg(cents));
    QVERIFY(year->accessibleDescription().endsWith(prize.toDisplay()));
    chooseYear(w->monthsYear(), 2017);
    QCoreApplication::processEvents();
    bounded(year, year->valueTicks());
    // 2017 gives February 27.5 and March 1020 again once the large year is left.
    QCOMPARE(year->valueMarks(), QStringList({money(27.5), money(1020)}));
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + "/prizes-amounts.png");
}

QTEST_MAIN(TestPrizesWindow)
#include "tst_prizeswindow.moc"
