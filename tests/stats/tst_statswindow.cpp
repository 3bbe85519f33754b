/*
 * Drives the statistics window through its widgets and checks labels, charts, actions and the
 * country table against data set up by a fresh StatsFixture. init() creates that fixture for each
 * test, and window() builds the dialog over the fixture's dm with a StringCounter. Each test then
 * presses number buttons, clicks radios or triggers actions, calling updateActions() before it
 * reads which actions are enabled. initTestCase fixes the default locale and loads the shared
 * counter once. cleanup drops the fixture and resets the language and style sheet, so a test that
 * stops early does not affect the next. Screenshots are saved only when a shot directory is given
 * in the environment.
 */
#include "Charts.h"
#include "GrabCheck.h"
#include "MessageBoxAnswer.h"
#include "ReadabilityCheck.h"
#include "StatsFixture.h"
#include "StringCounter.h"
#include "TdlgMSN.h"
#include "TdlgStatistics.h"
#include "Translations.h"

#include <QAction>
#include <QApplication>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTest>
#include <QTranslator>

namespace {

// Presses and releases mouse button `which` on number `n` of a page.
void press(const TdlgStatistics::NumberPage &page, int n, Qt::MouseButton which = Qt::LeftButton)
{
    // n is 1-based, so button n sits at index n-1; the point (9, 9) falls inside the
    // 19-pixel-square button.
    QTest::mousePress(page.buttons.at(n - 1), which, {}, QPoint(9, 9));
}
// Counterpart of press; the tests always pair them, because a pressed button is moved out of its
// place until it is released.
void release(const TdlgStatistics::NumberPage &page, int n, Qt::MouseButton which = Qt::LeftButton)
{
    QTest::mouseRelease(page.buttons.at(n - 1), which, {}, QPoint(9, 9));
}

// Collects the six figure texts in a fixed order: number total, frequency and percentage, then the
// same three for stars. For example, only the number statistic of key 7 gives {"20", "3", "15",
// "0", "0", "0"}.
QStringList values(const TdlgStatistics::NumberPage &page)
{
    QStringList texts;
    for (QLabel *label : {page.numberTotal, page.numberFreq, page.numberPerc, page.starTotal,
                          page.starFreq, page.starPerc})
        texts << label->text();
    return texts;
}

// Without the shot-directory variable this only processes pending events; with it, w is also
// grabbed and saved there as a PNG under the given name.
void saveShot(QWidget *w, const char *name)
{
    QCoreApplication::processEvents(); // the charts lay themselves out
    if (!qEnvironmentVariableIsEmpty("SORTEIRA_SHOT_DIR"))
        w->grab().save(qEnvironmentVariable("SORTEIRA_SHOT_DIR") + QLatin1Char('/') +
                       QLatin1String(name));
}

} // namespace

// m_f is rebuilt for every test function, while m_counter is loaded once for the whole run.
class TestStatsWindow : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        // Default-constructed QLocale objects in the tests, such as those formatting money, are
        // therefore Portuguese.
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal));
        // A failed load ends the run, since every window except the one in
        // missingCounterIsReported is built over this counter.
        QVERIFY(m_counter.load());
    }
    void init() { m_f = std::make_unique<StatsFixture>(); }
    void cleanup()
    {
        m_f.reset();
        // A test that stopped half-way leaves no language or style behind.
        Translations::apply(1);
        qApp->setStyleSheet(QString());
    }

    void designedState();
    void numberButtonsAndTheirRules();
    void drawnStatisticFillsLabelsAndChart();
    void betStarStatistic();
    void firstBetStatisticOfAnOlderFileWaits();
    void rightButtonKeepsTheNumber();
    void leavingAPageClearsItsSelection();
    void winningCountries();
    void missingCounterIsReported();
    void inEnglish();
    void readableInEveryLanguage_data();
    void readableInEveryLanguage();

private:
    // The caller owns the window, so it is destroyed when the test function returns, before
    // cleanup resets the fixture whose dm it reads.
    std::unique_ptr<TdlgStatistics> window(StringCounter &counter)
    {
        auto w = std::make_unique<TdlgStatistics>(*m_f->dm, counter);
        w->resize(900, 520);
        w->show();
        return w;
    }
    std::unique_ptr<StatsFixture> m_f;
    StringCounter m_counter{QStringLiteral(SORTEIRA_BIN_DIR "/Brenvik")};
};

// With an empty fixture, checks the layout and the state before any selection.
void TestStatsWindow::designedState()
{
    auto w = window(m_counter);
    QCOMPARE(w->pages()->count(), 4);
    QCOMPARE(w->pages()->tabText(0), QStringLiteral("Apostas"));
    QCOMPARE(w->pages()->tabText(2), QStringLiteral("Países Vencedores"));
    QCOMPARE(w->pages()->currentIndex(), 0);
    for (const TdlgStatistics::NumberPage *page : {&w->betsPage(), &w->keysPage()}) {
        QVERIFY(page->indicator->text().isEmpty());
        QCOMPARE(values(*page), QStringList(6, QStringLiteral("0")));
        QVERIFY(!page->numberAction->isEnabled() && !page->starAction->isEnabled());
        QVERIFY(!page->numberRadio->isEnabled() && !page->numberRadio->isChecked());
        QCOMPARE(page->buttons.size(), 50);
        // Ten rows of five, 24 pixels apart.
        QCOMPARE(page->buttons.at(0)->geometry(), QRect(25, 36, 19, 19));
        // Index 48 is number 49, in row 48 / 5 = 9 and column 48 % 5 = 3, so it sits at x = 25 +
        // 72 = 97 and y = 36 + 216 = 252.
        QCOMPARE(page->buttons.at(48)->geometry(), QRect(25 + 24 * 3, 36 + 24 * 9, 19, 19));
        QCOMPARE(page->buttons.at(49)->text(), QStringLiteral("50"));
    }
    // Object names carry the page letter and the 1-based number, so index 6 is named for 7.
    QCOMPARE(w->betsPage().buttons.at(6)->objectName(), QStringLiteral("B_7"));
    QCOMPARE(w->keysPage().buttons.at(6)->objectName(), QStringLiteral("K_7"));
}

void TestStatsWindow::numberButtonsAndTheirRules()
{
    auto w = window(m_counter);
    const auto &keys = w->keysPage();
    w->pages()->setCurrentIndex(1);
    press(keys, 13);
    // The pressed button stands out, and goes back when released.
    QVERIFY(keys.buttons.at(12)->geometry() != QRect(25 + 24 * 2, 36 + 24 * 2, 19, 19));
    release(keys, 13);
    QCOMPARE(keys.buttons.at(12)->geometry(), QRect(25 + 24 * 2, 36 + 24 * 2, 19, 19));
    // The enabled state is read only after updateActions(). With 13 selected, only the number
    // action is enabled; after 12 is selected, the star action is enabled as well.
    w->updateActions();
    QCOMPARE(keys.indicator->text(), QStringLiteral("13"));
    QVERIFY(w->ActionKeyNumber->isEnabled());
    QVERIFY(!w->ActionKeyStar->isEnabled());
    QVERIFY(keys.numberRadio->isEnabled() && !keys.starRadio->isEnabled());
    press(keys, 12);
    release(keys, 12);
    w->updateActions();
    QVERIFY(w->ActionKeyNumber->isEnabled() && w->ActionKeyStar->isEnabled());
    // Until a statistic is chosen, the chart keeps the plain frequency title.
    QCOMPARE(keys.chart->title(), QStringLiteral("Frequência"));
    // The other page knows nothing of it.
    QVERIFY(!w->ActionBetNumber->isEnabled());
}

void TestStatsWindow::drawnStatisticFillsLabelsAndChart()
{
    m_f->addCountedDraws();
    auto w = window(m_counter);
    const auto &keys = w->keysPage();
    w->pages()->setCurrentIndex(1);
    press(keys, 7);
    release(keys, 7);
    w->updateActions();
    keys.numberRadio->click();
    QVERIFY(keys.numberRadio->isChecked());
    // Key 7 appears 3 times out of 20 as a number: 3 / 20 = 15 %. The star figures stay "0"
    // because only the number radio is chosen.
    QCOMPARE(values(keys), QStringList({"20", "3", "15", "0", "0", "0"}));
    QCOMPARE(keys.chart->title(), QStringLiteral("Frequência como número"));
    const auto series = keys.chart->series();
    // One series for the frequency and one for the total, each with its own colour.
    QCOMPARE(series.size(), 2);
    QCOMPARE(series.at(0).name, QStringLiteral("Frequência"));
    QCOMPARE(series.at(0).values, QVector<double>({3}));
    QCOMPARE(series.at(0).color, QColor(0, 128, 0));
    QCOMPARE(series.at(1).name, QStringLiteral("Total"));
    QCOMPARE(series.at(1).values, QVector<double>({20}));
    QCOMPARE(series.at(1).color, QColor(128, 0, 255));
    saveShot(w.get(), "statistics-keys.png");
    // More than 20 colours shows that the grab really painted the chart and not an empty window.
    QVERIFY(colourCount(w->grab().toImage()) > 20);

    // Selecting another number empties the chart and the values.
    press(keys, 2);
    release(keys, 2);
    QCOMPARE(values(keys), QStringList(6, QStringLiteral("0")));
    QVERIFY(keys.chart->series().isEmpty());
    QCOMPARE(keys.chart->title(), QStringLiteral("Frequência"));
    w->updateActions();
    // Triggering the star action also checks the star radio. The figures are 3 of 8 = 37.5 %,
    // shown rounded as 38.
    w->ActionKeyStar->trigger();
    QCOMPARE(values(keys), QStringList({"0", "0", "0", "8", "3", "38"}));
    QVERIFY(keys.starRadio->isChecked());
    QCOMPARE(keys.chart->title(), QStringLiteral("Frequência como estrela"));
}

// The bets page is the current tab by default, so no setCurrentIndex is needed.
void TestStatsWindow::betStarStatistic()
{
    m_f->addCountedBets();
    auto w = window(m_counter);
    const auto &bets = w->betsPage();
    press(bets, 7);
    release(bets, 7);
    w->updateActions();
    bets.starRadio->click();
    // 2 of 9 stars = 22.2 %, shown as 22.
    QCOMPARE(values(bets), QStringList({"0", "0", "0", "9", "2", "22"}));
    // The star chart of the bets page uses its own colour, not the green of the number series.
    QCOMPARE(bets.chart->series().at(0).color, QColor(255, 0, 128));
    bets.numberRadio->click();
    // Switching back fills the number figures: 2 of 22 = 9.1 %, shown as 9.
    QCOMPARE(values(bets).mid(0, 3), QStringList({"22", "2", "9"}));
}

// A bets file written before the bets were counted: the first bet statistic
// counts them behind the wait notice; the next ones need no notice.
void TestStatsWindow::firstBetStatisticOfAnOlderFileWaits()
{
    m_f->addCountedBets();
    m_f->withoutBetCounts();
    int steps = 0;
    // A zero hold and zero pause make the wait notice run without delay; onStep counts each step
    // it reports.
    wait_notice_testing::holdMs = 0;
    wait_notice_testing::stepPauseMs = 0;
    wait_notice_testing::onStep = [&steps](int) { ++steps; };
    auto w = window(m_counter);
    const auto &bets = w->betsPage();
    press(bets, 7);
    release(bets, 7);
    w->updateActions();
    bets.numberRadio->click();
    // Keeps the first statistic's step count and starts again from zero, so the second click is
    // measured on its own.
    const int firstSteps = steps;
    steps = 0;
    bets.starRadio->click();
    // Puts the notice's timing back to its normal values before any check can end the test.
    wait_notice_testing::onStep = nullptr;
    wait_notice_testing::holdMs = TdlgMSN::HoldMs;
    wait_notice_testing::stepPauseMs = 1;
    QVERIFY(firstSteps > 0);
    QCOMPARE(steps, 0);
    // Once the counts are made, both statistics match those of a file written with counts
    // (betStarStatistic).
    QCOMPARE(values(bets), QStringList({"22", "2", "9", "9", "2", "22"}));
    // No override cursor is left set after the counting.
    QVERIFY(!QApplication::overrideCursor());
    saveShot(w.get(), "statistics-older-file.png");
}

void TestStatsWindow::rightButtonKeepsTheNumber()
{
    m_f->addCountedDraws();
    auto w = window(m_counter);
    const auto &keys = w->keysPage();
    w->pages()->setCurrentIndex(1);
    press(keys, 7);
    release(keys, 7);
    w->updateActions();
    w->ActionKeyNumber->trigger();
    // A right click on 30 keeps 7 as the selection but clears the figures and both radios. Button
    // 30 (index 29, row 5, column 4) stays in its place.
    press(keys, 30, Qt::RightButton);
    release(keys, 30, Qt::RightButton);
    QCOMPARE(keys.indicator->text(), QStringLiteral("7"));
    QCOMPARE(values(keys), QStringList(6, QStringLiteral("0")));
    QVERIFY(!keys.numberRadio->isChecked() && !keys.starRadio->isChecked());
    QCOMPARE(keys.buttons.at(29)->geometry(), QRect(25 + 24 * 4, 36 + 24 * 5, 19, 19));
}

void TestStatsWindow::leavingAPageClearsItsSelection()
{
    m_f->addCountedDraws();
    auto w = window(m_counter);
    const auto &keys = w->keysPage();
    w->pages()->setCurrentIndex(1);
    press(keys, 7);
    release(keys, 7);
    w->updateActions();
    w->ActionKeyNumber->trigger();
    // Moving to the countries page clears the keys page's selection, its radio and its action.
    w->pages()->setCurrentIndex(2);
    w->updateActions();
    QVERIFY(keys.indicator->text().isEmpty());
    QVERIFY(!keys.numberRadio->isChecked());
    QVERIFY(!w->ActionKeyNumber->isEnabled());
    // The figures stay as they were.
    QCOMPARE(keys.numberFreq->text(), QStringLiteral("3"));
}

void TestStatsWindow::winningCountries()
{
    // Portugal is named twice, and "Portugal, Espanha" adds one to each of the two. "França e
    // França" counts France twice. The unnamed winner counts for no country.
    m_f->addWinners({{"Portugal", 100},
                     {"Portugal, Espanha", 200},
                     {"França e França", 300},
                     {"Reino Unido", 50},
                     {"", 999}});
    auto w = window(m_counter);
    const auto &rows = w->countryRows();
    QCOMPARE(rows.size(), 9);
    const int espanha = 2, franca = 3, portugal = 6, reinoUnido = 7;
    QCOMPARE(rows.at(portugal).times->text(), QStringLiteral("2"));
    // Portugal has 2 of 6 wins = 33 %; Espanha has 1 of 6 = 16.7 %, shown as 17.
    QCOMPARE(rows.at(portugal).pct->text(), QStringLiteral("33 %"));
    QCOMPARE(rows.at(espanha).pct->text(), QStringLiteral("17 %"));
    QCOMPARE(rows.at(franca).times->text(), QStringLiteral("2"));
    QCOMPARE(rows.at(reinoUnido).times->text(), QStringLiteral("1"));
    // Row 0 has no winner, so it shows a zero count, "0 %" and a zero amount.
    QCOMPARE(rows.at(0).times->text(), QStringLiteral("0"));
    QCOMPARE(rows.at(0).pct->text(), QStringLiteral("0 %"));
    const QLocale pt;
    // France is counted twice but its amount is the single 300 of that winner.
    QCOMPARE(rows.at(franca).amount->text(), Money::fromEuros(300).toDisplay(pt));
    QCOMPARE(rows.at(0).amount->text(), Money().toDisplay(pt));
    // 6 = 2 + 1 + 2 + 1. 850 = 100 + 200 + 300 + 50, so the unnamed winner's 999 is not in the
    // total.
    QCOMPARE(w->timesTotal()->text(), QStringLiteral("6"));
    QCOMPARE(w->amountTotal()->text(), Money::fromEuros(850).toDisplay(pt));
    // Flags from the system's pictures.
    QVERIFY(!rows.at(portugal).flag->pixmap().isNull());

    // The pie has one slice per row, in the same order, and each slice's value is the row's count.
    auto slices = w->pie()->slices();
    QCOMPARE(slices.size(), 9);
    QCOMPARE(slices.at(portugal).value, 2.0);
    QVERIFY(slices.at(portugal).label.startsWith(QStringLiteral("Portugal")));
    QCOMPARE(slices.at(portugal).color, QColor(0, 128, 0));
    QCOMPARE(slices.at(8).color, QColor(255, 0, 0));
    // Shown again: still nine slices.
    w->hide();
    w->show();
    QCOMPARE(w->pie()->slices().size(), 9);
    w->pages()->setCurrentIndex(2);
    saveShot(w.get(), "statistics-countries.png");
    QVERIFY(colourCount(w->grab().toImage()) > 20);
}

void TestStatsWindow::missingCounterIsReported()
{
    m_f->addWinners({{"Portugal", 100}});
    StringCounter missing(QStringLiteral(SORTEIRA_BIN_DIR "/NoSuchCounter"));
    // Answers the next message box with "Ok" and records its caption, its text and how many boxes
    // were shown.
    MessageBoxAnswer answer;
    answer.with(QStringLiteral("Ok"));
    auto w = window(missing);
    QCOMPARE(answer.shown, 1);
    QCOMPARE(answer.caption, QStringLiteral("Atenção"));
    QVERIFY2(answer.text.startsWith(QStringLiteral("Falta o ficheiro Brenvik.dll no computador.")),
             qPrintable(answer.text));
    QVERIFY(answer.text.contains(QStringLiteral("contacte o Autor")));
    // The window carries on: the amounts are there, the counts are 0.
    QCOMPARE(w->timesTotal()->text(), QStringLiteral("0"));
    QCOMPARE(w->amountTotal()->text(), Money::fromEuros(100).toDisplay(QLocale()));
    // The warning does not move the window off its first page.
    QCOMPARE(w->pages()->currentIndex(), 0);
}

void TestStatsWindow::inEnglish()
{
    m_f->addWinners({{"Portugal", 100}, {"United Kingdom", 50}});
    QTranslator english;
    QVERIFY(english.load(QStringLiteral(":/i18n/sorteira_en")));
    // The translator is installed before the window is built, so its texts are created in English.
    QCoreApplication::installTranslator(&english);
    auto w = window(m_counter);
    QCOMPARE(w->pages()->tabText(0), QStringLiteral("Bets"));
    QCOMPARE(w->pages()->tabText(2), QStringLiteral("Winning countries"));
    QCOMPARE(w->ActionKeyNumber->text(), QStringLiteral("as a main number:"));
    // The names searched for are those of the interface language.
    QCOMPARE(w->countryRows().at(7).times->text(), QStringLiteral("1"));
    QCOMPARE(w->pie()->slices().at(7).label.left(14), QStringLiteral("United Kingdom"));
    press(w->keysPage(), 7);
    release(w->keysPage(), 7);
    QCOMPARE(w->keysPage().chart->title(), QStringLiteral("Frequency"));
    QCoreApplication::removeTranslator(&english);
}

void TestStatsWindow::readableInEveryLanguage_data()
{
    QTest::addColumn<int>("language");
    // Languages 1 to 6 as numbered by Translations::apply; cleanup goes back to 1.
    for (int language = 1; language <= 6; ++language)
        QTest::addRow("language %d", language) << language;
}

// In every language, hosted where the main window shows it, on the
// program's dark style, each page shows every text whole and readable, the
// largest amounts included.
void TestStatsWindow::readableInEveryLanguage()
{
    QFETCH(int, language);
    QVERIFY(Readability::applyProgramStyle());
    Translations::apply(language);
    const QStringList countries = TdlgStatistics::countryNames();
    // Sums of the widest amounts one value may hold, for every country.
    QList<QPair<QString, int>> winners;
    // Three winners of 999999999 per country. The total checked below is 27 times that amount, one
    // for each of these winners.
    for (const QString &country : countries)
        for (int i = 0; i < 3; ++i)
            winners << qMakePair(country, 999999999);
    m_f->addWinners(winners);
    m_f->addCountedDraws();
    m_f->addCountedBets();

    // The main window's display area and the way it holds a window.
    QWidget area;
    // The fixed size of the host area; the dialog must fit inside it.
    area.setFixedSize(774, 686);
    auto *hold = new QHBoxLayout(&area);
    hold->setContentsMargins(0, 0, 0, 0);
    auto *w = new TdlgStatistics(*m_f->dm, m_counter, &area);
    // Centred without margins, so a window larger than the area ends up with a geometry outside
    // it.
    hold->addWidget(w, 0, Qt::AlignCenter);
    area.show();
    QVERIFY(QTest::qWaitForWindowExposed(&area));
    press(w->betsPage(), 7);
    release(w->betsPage(), 7);
    w->updateActions();
    w->ActionBetNumber->trigger();
    press(w->keysPage(), 2);
    release(w->keysPage(), 2);
    w->updateActions();
    w->ActionKeyStar->trigger();
    QCOMPARE(w->amountTotal()->text(),
             (Money::fromEuros(999999999) * 27).toDisplay(Translations::localeFor(language)));

    for (int page = 0; page < 3; ++page) {
        w->pages()->setCurrentIndex(page);
        if (page == 1) {
            // Leaving page 1 cleared its number; show page 2's figures again.
            press(w->keysPage(), 2);
            release(w->keysPage(), 2);
            w->updateActions();
            w->ActionKeyStar->trigger();
        }
        QCoreApplication::processEvents();
        const QByteArray name =
            "statistics-" + QByteArray::number(language) + "-" + QByteArray::number(page) + ".png";
        saveShot(&area, name.constData());
        // Clipped texts, overflow of the area and low-contrast labels are gathered into one list,
        // so a failure reports them all together, with the page number.
        QStringList faults = Readability::clippedTexts(&area);
        if (!QRect(QPoint(0, 0), area.size()).contains(w->geometry()))
            faults << QStringLiteral("the window is larger than the display area");
        faults << Readability::lowContrastLabels(&area);
        QVERIFY2(faults.isEmpty(), qPrintable(QStringLiteral("page %1: ").arg(page + 1) +
                                              faults.join(QStringLiteral("; "))));
    }
}

QTEST_MAIN(TestStatsWindow)
#include "tst_statswindow.moc"
