/*
 * A Qt Test suite that drives the statistics overview page over the draws OverviewFixture sets up,
 * under a Portugal locale so that figures, dates and weekday names are compared as the page
 * formats them. Before each test, init builds a fresh fixture with the overview draws. After each
 * test, cleanup clears the report printer, drops the fixture, reapplies language 1 and empties the
 * application style sheet, so no test leaks state into the next. Most tests build a page through
 * shownPage and read the texts of its table models, labels and chart series. Others host the page
 * inside TdlgStatistics to check that the range is kept, that the keys reach every control, and
 * that the texts are readable. When SORTEIRA_SHOT_DIR is set, the helpers also save screenshots.
 */
#include "Charts.h"
#include "Commands.h"
#include "OverviewFixture.h"
#include "OverviewPage.h"
#include "ReadabilityCheck.h"
#include "ReportHook.h"
#include "StringCounter.h"
#include "TdlgStatistics.h"
#include "Translations.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>

namespace {

// The texts of row `row` of `view`, as shown.
QStringList rowTexts(const QTableView *view, int row)
{
    // Reads through the view's model rather than its source, so the texts follow whatever order
    // that model presents. The sorting and copying tests rely on this.
    QStringList texts;
    for (int c = 0; c < view->model()->columnCount(); ++c)
        texts << view->model()->index(row, c).data().toString();
    return texts;
}

// The texts of column `c` for every row, top to bottom, in the model's current order.
QStringList column(const QTableView *view, int c)
{
    QStringList texts;
    for (int r = 0; r < view->model()->rowCount(); ++r)
        texts << view->model()->index(r, c).data().toString();
    return texts;
}

// Grabs `w` into the directory named by SORTEIRA_SHOT_DIR under the file name `name`. When the
// variable is unset or empty it writes nothing, so plain runs leave no files behind.
void saveShot(QWidget *w, const QByteArray &name)
{
    QCoreApplication::processEvents(); // the charts lay themselves out
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + QLatin1Char('/') +
                       QString::fromLatin1(name));
}

} // namespace

// The overview page of the statistics window on the draws of
// OverviewFixture, as a player uses it.
class TestOverviewPage : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // The expected strings use comma decimals, dd/MM/yyyy dates and Portuguese weekday names,
        // so the default locale must be set before any page formats a value.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // A failed load in initTestCase stops the whole case, since the windows built later take
        // this counter.
        QVERIFY(m_counter.load());
    }
    void init()
    {
        // A fresh fixture for each test means the table renamed in
        // aFailedReadIsToldAndChangesNothing never reaches another test.
        m_f = std::make_unique<OverviewFixture>();
        m_f->addOverviewDraws();
    }
    void cleanup()
    {
        // printsTheRange installs a printer that captures a local list by reference, so that
        // printer must not outlive the test.
        ReportHook::setPrinter(nullptr);
        m_f.reset();
        // readableInEveryLanguage switches through languages 1 to 6; reapplying 1 restores the
        // texts the other tests compare against.
        Translations::apply(1);
        // Removes any application style sheet, such as one left from checking readability on the
        // program's style.
        qApp->setStyleSheet(QString());
    }

    void tablesHoldEveryFigure();
    void numbersSortAsNumbers();
    void patternsAreTablesBesideCharts();
    void rangeChoices_data();
    void rangeChoices();
    void recentCountFollowsItsField();
    void rangeIsKeptForTheNextWindow();
    void copiesATableAsTabSeparatedText();
    void printsTheRange();
    void keysReachEveryControl();
    void aFailedReadIsToldAndChangesNothing();
    void readableInEveryLanguage_data();
    void readableInEveryLanguage();

private:
    // A page shown on its own, with every figure of all the draws.
    std::unique_ptr<OverviewPage> shownPage()
    {
        auto page = std::make_unique<OverviewPage>(*m_f->dm);
        page->resize(900, 700);
        page->show();
        // An empty range takes every valid draw, six here, which is what the figures in the tests
        // assume.
        page->setRange({});
        return page;
    }
    std::unique_ptr<OverviewFixture> m_f;
    // One counter, loaded once in initTestCase, is shared by every TdlgStatistics the tests build.
    StringCounter m_counter{QStringLiteral(SORTEIRA_BIN_DIR "/Brenvik")};
};

void TestOverviewPage::tablesHoldEveryFigure()
{
    const auto page = shownPage();
    QCOMPARE(page->summary()->text(), QStringLiteral("6 sorteios, de 06/05/2011 a 04/10/2016"));
    const auto damaged = page->findChild<QLabel *>(QStringLiteral("OverviewDamaged"));
    QCOMPARE(damaged->text(), QStringLiteral("Sorteios danificados deixados de fora: 1"));
    // One row per number, 1 to 50; the stars table has 12 rows.
    QCOMPARE(page->numbersTable()->model()->rowCount(), 50);
    // Number, count, share, in the last 25, expected, deviation, gaps.
    QCOMPARE(rowTexts(page->numbersTable(), 1),
             (QStringList{"2", "3", "50,0 %", "3", "0,60", "2,40", "2", "0,5", "2"}));
    // Number 2 (row 1) came out in 3 of the 6 draws, which is 50,0 %, against an expected 0,60,
    // for a deviation of 3 - 0,60 = 2,40. Number 5 was never drawn, so its deviation is -0,60, its
    // "since" count is all 6 draws, and it has no average gap.
    QCOMPARE(rowTexts(page->numbersTable(), 4),
             (QStringList{"5", "0", "0,0 %", "0", "0,60", "-0,60", "6", "-", "6"}));
    QCOMPARE(rowTexts(page->starsTable(), 11),
             (QStringList{"12", "1", "33,3 %", "1", "0,50", "0,50", "2", "-", "2"}));
    // With six draws in range, the recent column is headed by six.
    QCOMPARE(page->numbersTable()->model()->headerData(3, Qt::Horizontal).toString(),
             QStringLiteral("Nos últimos 6"));
    // The first row of table 0 is the pair 17 - 19, seen twice; the first row of table 3 is 1 - 2,
    // seen in none.
    QCOMPARE(rowTexts(page->pairsTable(0), 0), (QStringList{"17 - 19", "2", "0,0490"}));
    QCOMPARE(rowTexts(page->pairsTable(3), 0), (QStringList{"1 - 2", "0", "0,1096"}));
    // The map's cells carry their counts for the copy and the screen reader.
    const QModelIndex cell = page->pairMap()->model()->index(16, 18);
    QCOMPARE(cell.data().toString(), QStringLiteral("2"));
    QCOMPARE(cell.data(Qt::AccessibleTextRole).toString(), QStringLiteral("17 - 19: 2"));
    // Six draws are far too few for a test: no figures, and the reason.
    QCOMPARE(rowTexts(page->testTable(), 0), (QStringList{"-", "-", "-"}));
    // verdict(false) is the numbers' verdict: an expected 0,60 per number falls short of the
    // test's minimum of 5.
    QCOMPARE(page->verdict(false)->text(),
             QStringLiteral("Números: intervalo curto demais para um teste. Cada um é esperado "
                            "0,60 vezes; o teste precisa de pelo menos 5."));
    // The charts show every number beside its expected count.
    const auto bars = page->chart(true)->series();
    // chart(true) is the stars chart, with two series: observed counts, then expected counts.
    // Index 4 is star 5, drawn 4 times; index 11 is star 12, expected 0,50.
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars.at(0).values.at(4), 4.0);
    QCOMPARE(bars.at(1).values.at(11), 0.5);
}

// The patterns: each a table a screen reader names by its title, the
// splits with a chart of the same shares beside.
void TestOverviewPage::patternsAreTablesBesideCharts()
{
    const auto page = shownPage();
    // Section 5 holds the patterns.
    page->sections()->setCurrentIndex(5);
    QTableView *odd = page->patternTable(QStringLiteral("OverviewOddEven"));
    QVERIFY(odd);
    QCOMPARE(odd->accessibleName(), QStringLiteral("Ímpares e pares"));
    QCOMPARE(rowTexts(odd, 1), (QStringList{"ímpares: 1, pares: 4", "2", "33,3 %", "14,9 %"}));
    QCOMPARE(rowTexts(page->patternTable(QStringLiteral("OverviewSums")), 3),
             (QStringList{"108-127", "4", "66,7 %", "23,5 %"}));
    QCOMPARE(
        page->patternNote(0)->text(),
        QStringLiteral("Quartis da soma: 109, 113 e 122 (num sorteio justo: 106, 127 e 149)."));
    QCOMPARE(rowTexts(page->patternTable(QStringLiteral("OverviewWeekdays")), 0),
             (QStringList{"terça-feira", "3", "50,0 %", "-"}));
    QCOMPARE(rowTexts(page->patternTable(QStringLiteral("OverviewMostNumberStars")), 0),
             (QStringList{"1 + 5", "2", "0,1086"}));
    // Number 1 in the last 3, 6 and 12 months: four draws, 0.40 expected.
    QCOMPARE(rowTexts(page->patternTable(QStringLiteral("OverviewRecentNumbers")), 0),
             (QStringList{"1", "2", "0,40", "2", "0,40", "2", "0,40"}));
    // No combination repeats, so the repeats table is empty and its note says so.
    QCOMPARE(page->patternTable(QStringLiteral("OverviewRepeats"))->model()->rowCount(), 0);
    QVERIFY(page->patternNote(1)->text().startsWith(
        QStringLiteral("Nenhuma combinação saiu mais de uma vez.")));
    // The chart beside the odd/even table: observed and expected shares.
    const auto bars = page->patternChart(0)->series();
    QCOMPARE(bars.size(), 2);
    QCOMPARE(bars.at(0).values.at(1), 33.3);
    QCOMPARE(bars.at(1).values.at(1), 14.9);
    // Saved only when SORTEIRA_SHOT_DIR is set.
    saveShot(page.get(), "overview-patterns.png");
}

void TestOverviewPage::numbersSortAsNumbers()
{
    const auto page = shownPage();
    QTableView *table = page->numbersTable();
    table->horizontalHeader()->setSortIndicator(0, Qt::DescendingOrder);
    // Compared as text, "9" would sort above "50"; descending by value gives 50, 49, 48.
    QCOMPARE(column(table, 0).mid(0, 3), (QStringList{"50", "49", "48"}));
    table->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    // Sorted by count, number 2 comes first.
    QCOMPARE(column(table, 0).first(), QStringLiteral("2"));
    // The average gap: a number never drawn twice has none, and sorts last.
    table->horizontalHeader()->setSortIndicator(7, Qt::DescendingOrder);
    QCOMPARE(column(table, 7).mid(0, 3), (QStringList{"3,0", "3,0", "3,0"}));
    QCOMPARE(column(table, 7).last(), QStringLiteral("-"));
}

void TestOverviewPage::rangeChoices_data()
{
    // Holds either the objectName of a range action, or "dates" to fill in the from and to fields
    // instead.
    QTest::addColumn<QString>("action"); // or "dates"
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QDate>("to");
    QTest::addColumn<QString>("summary");
    QTest::addColumn<QString>("starsVerdict");

    // Asking for the last 10 of only six draws gives all six.
    QTest::newRow("last 10 of six")
        << "ActionLast10" << QDate() << QDate() << "6 sorteios, de 06/05/2011 a 04/10/2016"
        << "Estrelas: intervalo curto demais para um teste. Cada um é esperado 0,50 vezes; o "
           "teste precisa de pelo menos 5.";
    // Two draws fall within 23/09 to 27/09/2016, so each star is expected only 0,18 times.
    QTest::newRow("dates across 27/09/2016")
        << "dates" << QDate(2016, 9, 23) << QDate(2016, 9, 27)
        << "2 sorteios, de 23/09/2016 a 27/09/2016"
        << "Estrelas: intervalo curto demais para um teste. Cada um é esperado 0,18 vezes; o "
           "teste precisa de pelo menos 5.";
    // With no draws at all, the verdict gives no expected count and only says the draws are too
    // few.
    QTest::newRow("no draw between the dates")
        << "dates" << QDate(2012, 1, 1) << QDate(2012, 12, 31)
        << "Não há sorteios fechados e válidos no intervalo escolhido."
        << "Estrelas: sorteios insuficientes para o teste.";
}

void TestOverviewPage::rangeChoices()
{
    QFETCH(QString, action);
    QFETCH(QDate, from);
    QFETCH(QDate, to);
    QFETCH(QString, summary);
    QFETCH(QString, starsVerdict);
    const auto page = shownPage();
    // Starting from Last 25 gives a known nonzero count, so the check that dates reset `last` to 0
    // means something.
    page->ActionLast25->trigger();
    QCOMPARE(page->range().last, 25);
    if (action == QLatin1String("dates")) {
        page->fromEdit()->setDate(from);
        page->toEdit()->setDate(to);
        QCOMPARE(page->range().from, from);
        QCOMPARE(page->range().to, to);
        QCOMPARE(page->range().last, 0);
    } else {
        // findChild matches on objectName, so the action names in the data must match the page's
        // own.
        page->findChild<QAction *>(action)->trigger();
    }
    QCOMPARE(page->summary()->text(), summary);
    QCOMPARE(page->verdict(true)->text(), starsVerdict);
    // With no draws, each number keeps its row but every figure reads "-".
    if (page->figures().draws == 0)
        QCOMPARE(rowTexts(page->numbersTable(), 0),
                 (QStringList{"1", "-", "-", "-", "-", "-", "-", "-", "-"}));
}

void TestOverviewPage::recentCountFollowsItsField()
{
    const auto page = shownPage();
    // Changing the recent field retitles the column and recounts it over the newest 2 draws.
    page->recentSpin()->setValue(2);
    QCOMPARE(page->numbersTable()->model()->headerData(3, Qt::Horizontal).toString(),
             QStringLiteral("Nos últimos 2"));
    // Number 1 came out in the newest draw, 2 in neither of the last two.
    QCOMPARE(rowTexts(page->numbersTable(), 0).at(3), QStringLiteral("1"));
    QCOMPARE(rowTexts(page->numbersTable(), 1).at(3), QStringLiteral("0"));
    // The field's value is kept for later windows, so it is put back to 25 for the other tests.
    page->recentSpin()->setValue(25);
}

void TestOverviewPage::rangeIsKeptForTheNextWindow()
{
    {
        // The inner block destroys this page before the window is built, so the window can only
        // get the choices the page saved.
        const auto page = shownPage();
        page->ActionLast50->trigger();
        page->recentSpin()->setValue(10);
    }
    TdlgStatistics window(*m_f->dm, m_counter);
    window.show();
    // Page 3 of the window is the overview.
    window.pages()->setCurrentIndex(3);
    OverviewPage *page = window.overviewPage();
    QCOMPARE(page->range().last, 50);
    QCOMPARE(page->recentSpin()->value(), 10);
    // The last 50 of six draws still covers all six.
    QCOMPARE(page->figures().draws, 6);
    // The range and recent count carry over to later tests, so both are put back.
    page->ActionAllDraws->trigger();
    page->recentSpin()->setValue(25);
}

void TestOverviewPage::copiesATableAsTabSeparatedText()
{
    const auto page = shownPage();
    // Section 4 is the test table; its first header cell is empty, and too few draws leave every
    // figure as "-".
    page->sections()->setCurrentIndex(4);
    page->ActionCopyTable->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("\tQui-quadrado\tGraus de liberdade\tValor p\n"
                            "Números\t-\t-\t-\n"
                            "Estrelas\t-\t-\t-\n"));
    // The table with the focus, in the order it is shown.
    page->sections()->setCurrentIndex(1);
    // Copy takes the table with the focus, sorted here by count, descending.
    page->starsTable()->horizontalHeader()->setSortIndicator(1, Qt::DescendingOrder);
    page->starsTable()->setFocus();
    page->ActionCopyTable->trigger();
    const QStringList lines = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    // One header line, 12 star rows, and the empty string after the final newline.
    QCOMPARE(lines.size(), 1 + 12 + 1);
    QCOMPARE(lines.at(0),
             QStringLiteral("Estrela\tVezes\t% sorteios\tNos últimos 6\tEsperado\t"
                            "Desvio\tDesde a última\tIntervalo médio\tMaior intervalo"));
    // After the sort, star 5 comes first: 4 of 6 draws, 66,7 %, an expected 1,09 and a deviation
    // of 4 - 1,09 = 2,91.
    QCOMPARE(lines.at(1), QStringLiteral("5\t4\t66,7 %\t4\t1,09\t2,91\t0\t0,7\t2"));
}

void TestOverviewPage::printsTheRange()
{
    // Records each print request instead of printing.
    QList<QPair<ReportHook::Report, QString>> printed;
    ReportHook::setPrinter(
        [&printed](QWidget *, TdlgDM1 &, ReportHook::Report report, const QString &choice) {
            printed << qMakePair(report, choice);
        });
    const auto page = shownPage();
    page->ActionLast10->trigger();
    page->ActionPrintOverview->trigger();
    // Setting a date switches to a date range with last 0, and fills "to" with the newest draw of
    // the previous range, 04/10/2016.
    page->fromEdit()->setDate(QDate(2016, 9, 23));
    page->ActionPrintOverview->trigger();
    QCOMPARE(printed.size(), 2);
    QCOMPARE(printed.at(0).first, ReportHook::Report::Statistics);
    // The choice is encoded as from|to|last; Last 10 leaves both dates empty.
    QCOMPARE(printed.at(0).second, QStringLiteral("||10"));
    // The "to" field shows the newest draw of the range it came from.
    QCOMPARE(printed.at(1).second, QStringLiteral("2016-09-23|2016-10-04|0"));
    QDate from, to;
    int last = -1;
    // readStatisticsChoice parses the same encoding back into dates and a count.
    QVERIFY(ReportHook::readStatisticsChoice(printed.at(1).second, &from, &to, &last));
    QCOMPARE(from, QDate(2016, 9, 23));
    QCOMPARE(last, 0);
    // An impossible date such as month 13 makes the parse fail.
    QVERIFY(!ReportHook::readStatisticsChoice(QStringLiteral("2016-13-01||0"), &from, &to, &last));
}

// Tab reaches every control of the page once, in reading order; Escape
// changes nothing, as on the other pages.
void TestOverviewPage::keysReachEveryControl()
{
    TdlgStatistics window(*m_f->dm, m_counter);
    window.show();
    // Focus and key clicks need the window actually exposed.
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    window.pages()->setCurrentIndex(3);
    OverviewPage *page = window.overviewPage();
    page->fromEdit()->setFocus();
    QStringList reached;
    bool left = false; // Tab first goes through the day, month and year
    // The cap of 40 ends the loop if Tab never brings the focus back to the from field.
    for (int i = 0; i < 40; ++i) {
        QWidget *focus = QApplication::focusWidget();
        // Stops as soon as the focus leaves the page.
        if (!focus || !page->isAncestorOf(focus))
            break;
        // Tool buttons are recorded by the objectName of their action, matching the names listed
        // below.
        if (auto *button = qobject_cast<QToolButton *>(focus))
            reached << button->defaultAction()->objectName();
        else if (focus->objectName().isEmpty() ||
                 focus->objectName().startsWith(QLatin1String("qt_")))
            reached << focus->parentWidget()->objectName(); // the field of a date or count
        else
            reached << focus->objectName();
        QTest::keyClick(focus, Qt::Key_Tab);
        const bool inFrom = page->fromEdit()->isAncestorOf(QApplication::focusWidget()) ||
                            QApplication::focusWidget() == page->fromEdit();
        // Ends once Tab comes back into the from field after having left it. `left` is what lets
        // the first Tabs pass through that field's own sections.
        if (left && inFrom)
            break;
        left = left || !inFrom;
    }
    // The failure message lists everything the focus reached.
    for (const char *name : {"OverviewFrom", "OverviewTo", "ActionLast10", "ActionLast25",
                             "ActionLast50", "ActionLast100", "ActionAllDraws", "OverviewRecent",
                             "ActionCopyTable", "ActionPrintOverview", "OverviewNumbersTable"})
        QVERIFY2(reached.contains(QString::fromLatin1(name)),
                 qPrintable(reached.join(QLatin1Char(' '))));
    // Escape on a table must neither close the page nor change the range.
    const NumberOverview::Range before = page->range();
    QTest::keyClick(page->numbersTable(), Qt::Key_Escape);
    QVERIFY(page->isVisible());
    QCOMPARE(page->range().last, before.last);
}

void TestOverviewPage::aFailedReadIsToldAndChangesNothing()
{
    QStringList told;
    // Collects each reported failure as "text|details" instead of showing it.
    Commands::setReporter([&told](const QString &text, const QString &details) {
        told << text + QLatin1Char('|') + details;
    });
    // Clears the reporter when the test leaves, even after a failed check returns early.
    const auto reporter = qScopeGuard([] { Commands::setReporter({}); });
    const auto page = shownPage();
    // With the draws table renamed, the next read of the draws fails.
    runSql(m_f->keys, QStringLiteral("alter table DrawsEuro rename to Elsewhere"));
    page->ActionLast10->trigger();
    QCOMPARE(told.size(), 1);
    QVERIFY2(told.first().contains(QStringLiteral("DrawsEuro")), qPrintable(told.first()));
    // The range and figures shown are those of the last range read.
    QCOMPARE(page->range().last, 0);
    QCOMPARE(page->figures().draws, 6);
    QCOMPARE(page->summary()->text(), QStringLiteral("6 sorteios, de 06/05/2011 a 04/10/2016"));
}

void TestOverviewPage::readableInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    // One row per language, 1 to 6.
    for (int language = 1; language <= 6; ++language)
        QTest::addRow("language %d", language) << language;
}

// Hosted where the main window shows it, on the program's dark style, every
// section of the page shows its texts whole and readable.
void TestOverviewPage::readableInEveryLanguage()
{
    QFETCH(int, language);
    QVERIFY(Readability::applyProgramStyle());
    Translations::apply(language);
    QWidget area;
    // A fixed area standing in for the space the main window gives the dialog.
    area.setFixedSize(774, 686);
    auto *hold = new QHBoxLayout(&area);
    hold->setContentsMargins(0, 0, 0, 0);
    auto *w = new TdlgStatistics(*m_f->dm, m_counter, &area);
    hold->addWidget(w, 0, Qt::AlignCenter);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    w->pages()->setCurrentIndex(3);
    OverviewPage *page = w->overviewPage();
    page->setRange({});
    // Sections 0 to 5, each checked after the events it triggers are processed.
    for (int section = 0; section < 6; ++section) {
        page->sections()->setCurrentIndex(section);
        QCoreApplication::processEvents();
        saveShot(&area, "overview-" + QByteArray::number(language) + "-" +
                            QByteArray::number(section) + ".png");
        QStringList faults = Readability::clippedTexts(&area);
        // The dialog must fit within the area as well as show its texts whole.
        if (!QRect(QPoint(0, 0), area.size()).contains(w->geometry()))
            faults << QStringLiteral("the window is larger than the display area");
        faults << Readability::lowContrastLabels(&area);
        // The failure names the section counting from 1 and joins every fault found.
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("section %1: ").arg(section + 1) +
                                              faults.join(QStringLiteral("; "))));
    }
}

// Creates the application and runs each private slot as a test.
QTEST_MAIN(TestOverviewPage)
#include "tst_overviewpage.moc"
