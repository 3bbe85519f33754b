/*
 * Checks the game rules: counting a bet's hits against a drawn key, mapping hit counts to tiers
 * and their labels, and ordering number texts by value. It also covers parsing and formatting
 * contest keys of the form n/year, computing the next draw date and key, and week labels.
 * DateTexts must write each date exactly as DateText does for the same locale. Expected labels are
 * Portuguese by default; englishLabels installs an English translation and removes it at its end.
 */
#include "GameRules.h"
#include "PrizeTiers.h"

#include <QLocale>
#include <QTest>
#include <QTranslator>

using namespace rules;

class TestRules : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void countHits_data();
    void countHits();
    void tierForHits_data();
    void tierForHits();
    void tierTableIsComplete();
    void compareNumberTexts_data();
    void compareNumberTexts();
    void parseContestKey_data();
    void parseContestKey();
    void nextDraw_data();
    void nextDraw();
    void nextContestKeyOfBadKey();
    void weekLabel_data();
    void weekLabel();
    void dateTextsAsTheLocale_data();
    void dateTextsAsTheLocale();
    void englishLabels();
};

// Fills the first list.size() positions and leaves the rest 0, which CountHits treats as empty.
static NumberPositions numbers(std::initializer_list<int> list)
{
    NumberPositions p{};
    std::copy(list.begin(), list.end(), p.begin());
    return p;
}

static StarPositions stars(std::initializer_list<int> list)
{
    StarPositions p{};
    std::copy(list.begin(), list.end(), p.begin());
    return p;
}

// The drawn key, five numbers and two stars, against which every countHits row is counted.
static const DrawKey Key{{3, 17, 22, 38, 45}, {4, 11}};

void TestRules::countHits_data()
{
    QTest::addColumn<NumberPositions>("bet");
    QTest::addColumn<StarPositions>("betStars");
    QTest::addColumn<int>("numberHits");
    QTest::addColumn<int>("starHits");
    QTest::newRow("simple, no hit") << numbers({1, 2, 4, 5, 6}) << stars({1, 2}) << 0 << 0;
    QTest::newRow("simple, all") << numbers({3, 17, 22, 38, 45}) << stars({4, 11}) << 5 << 2;
    QTest::newRow("eleven numbers hold all five, one star")
        << numbers({1, 3, 9, 17, 20, 22, 30, 38, 40, 45, 50}) << stars({4, 5}) << 5 << 1;
    // Positions 6 to 11 are searched as well as the first five.
    QTest::newRow("hits in positions 6 to 11 count")
        << numbers({1, 2, 4, 5, 6, 3, 17, 22, 38, 45, 7}) << stars({1, 2, 11}) << 5 << 1;
    // Zero entries match nothing, even when a drawn star sits far into the star array.
    QTest::newRow("empty positions never count")
        << numbers({3, 0, 0, 0, 0}) << stars({0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 4}) << 1 << 1;
    // Twelve stars include both drawn stars, 4 and 11.
    QTest::newRow("twelve stars") << numbers({3, 17, 1, 2, 5})
                                  << stars({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) << 2 << 2;
}

void TestRules::countHits()
{
    QFETCH(NumberPositions, bet);
    QFETCH(StarPositions, betStars);
    QFETCH(int, numberHits);
    QFETCH(int, starHits);
    const Hits h = CountHits(Key, bet, betStars);
    QCOMPARE(h.numbers, numberHits);
    QCOMPARE(h.stars, starHits);
}

void TestRules::tierForHits_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("s");
    QTest::addColumn<int>("tier");
    // Rows are {number hits, star hits, tier}: tiers do not follow number hits alone (3+2 is tier
    // 6, above 4+0 at tier 7), and 1+1, 1+0 and 0+anything win nothing, as do counts beyond 5+2
    // such as 6+2 and 5+3.
    const int table[][3] = {{5, 2, 1},  {5, 1, 2},  {5, 0, 3},  {4, 2, 4}, {4, 1, 5},
                            {3, 2, 6},  {4, 0, 7},  {2, 2, 8},  {3, 1, 9}, {3, 0, 10},
                            {1, 2, 11}, {2, 1, 12}, {2, 0, 13}, {1, 1, 0}, {1, 0, 0},
                            {0, 2, 0},  {0, 1, 0},  {0, 0, 0},  {6, 2, 0}, {5, 3, 0}};
    for (const auto &row : table)
        QTest::addRow("%d+%d", row[0], row[1]) << row[0] << row[1] << row[2];
}

void TestRules::tierForHits()
{
    QFETCH(int, n);
    QFETCH(int, s);
    QFETCH(int, tier);
    QCOMPARE(TierForHits(n, s), tier);
    // Every tier, 0 included, must have a non-empty label.
    QCOMPARE(PrizeLabel(tier).isEmpty(), false);
    if (tier == 0)
        QCOMPARE(PrizeLabel(tier), QStringLiteral("Sem prémio"));
}

void TestRules::tierTableIsComplete()
{
    // Tiers in order, labels as stored in the result rows.
    for (int k = 1; k <= TierCount; ++k)
        QCOMPARE(Tiers()[k - 1].tier, k);
    QCOMPARE(PrizeLabel(1), QStringLiteral("1. Prémio"));
    QCOMPARE(PrizeLabel(2), QStringLiteral("2. prémio"));
    QCOMPARE(PrizeLabel(13), QStringLiteral("13. prémio"));
    // The star part is left out when a tier needs no star hits, as tier 7 (4+0) shows.
    QCOMPARE(HitsLabel(1), QStringLiteral("Acertos 5 e 2 Estrelas"));
    QCOMPARE(HitsLabel(6), QStringLiteral("Acertos 3 e 2 Estrelas"));
    QCOMPARE(HitsLabel(7), QStringLiteral("Acertos 4"));
    // Tier 12 is 2 numbers plus 1 star, written "2A + 1E".
    QCOMPARE(ShortHitsLabel(12), QStringLiteral("2A + 1E"));
}

void TestRules::compareNumberTexts_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<int>("sign");
    // Texts compare by numeric value; letter by letter, "9" would sort after "10".
    QTest::newRow("9 before 10") << "9"
                                 << "10" << -1;
    QTest::newRow("10 before 12") << "10"
                                  << "12" << -1;
    QTest::newRow("equal") << "23"
                           << "23" << 0;
    QTest::newRow("50 after 7") << "50"
                                << "7" << 1;
}

void TestRules::compareNumberTexts()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(int, sign);
    const int r = CompareNumberTexts(a, b);
    // Only the sign of the comparison is checked.
    QCOMPARE((r > 0) - (r < 0), sign);
    // Sorting with the comparison must order the texts by value.
    QStringList list = {"45", "3", "22", "10", "9"};
    std::sort(list.begin(), list.end(),
              [](const QString &x, const QString &y) { return CompareNumberTexts(x, y) < 0; });
    QCOMPARE(list, QStringList({"3", "9", "10", "22", "45"}));
}

void TestRules::parseContestKey_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("n");
    QTest::addColumn<int>("year");
    // Keys are n/year; a missing slash, a non-digit n or an empty year makes the parse fail.
    QTest::newRow("23/2014") << "23/2014" << true << 23 << 2014;
    QTest::newRow("102/2021") << "102/2021" << true << 102 << 2021;
    QTest::newRow("no slash") << "232014" << false << 0 << 0;
    QTest::newRow("letters") << "a/2014" << false << 0 << 0;
    QTest::newRow("empty year") << "3/" << false << 0 << 0;
}

void TestRules::parseContestKey()
{
    QFETCH(QString, key);
    QFETCH(bool, valid);
    const auto parsed = ParseContestKey(key);
    QCOMPARE(parsed.has_value(), valid);
    if (valid) {
        QTEST(parsed->n, "n");
        QTEST(parsed->year, "year");
        // Formatting the parsed parts must give back the original text.
        QCOMPARE(FormatContestKey(parsed->n, parsed->year), key);
    }
}

void TestRules::nextDraw_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QDate>("nextDate");
    QTest::addColumn<QString>("nextKey");
    // The rows show draws moving Tuesday to Friday (+3 days), Friday to the next Tuesday (+4) and
    // Wednesday to Sunday (+4).
    QTest::newRow("Tuesday to Friday")
        << "102/2021" << QDate(2021, 12, 28) << QDate(2021, 12, 31) << "103/2021";
    // When the next draw falls in the following calendar year, the number restarts at 1 and the
    // key takes the new year.
    QTest::newRow("Friday to Tuesday of the next year")
        << "103/2021" << QDate(2021, 12, 31) << QDate(2022, 1, 4) << "1/2022";
    QTest::newRow("Friday to Tuesday")
        << "9/2026" << QDate(2026, 1, 30) << QDate(2026, 2, 3) << "10/2026";
    QTest::newRow("Wednesday is followed by a Sunday")
        << "5/2026" << QDate(2026, 1, 14) << QDate(2026, 1, 18) << "6/2026";
    // Without a year change between the two dates, the key keeps its own year even if the date's
    // year is later.
    QTest::newRow("year from the key, not the date")
        << "7/2019" << QDate(2020, 3, 3) << QDate(2020, 3, 6) << "8/2019";
}

void TestRules::nextDraw()
{
    QFETCH(QString, key);
    QFETCH(QDate, date);
    QTEST(NextDrawDate(date), "nextDate");
    // value_or(QString()) turns a failed key into empty text, which no row expects.
    QTEST(NextContestKey(key, date).value_or(QString()), "nextKey");
}

void TestRules::nextContestKeyOfBadKey()
{
    QVERIFY(!NextContestKey(QStringLiteral("x/2021"), QDate(2021, 12, 28)).has_value());
}

void TestRules::weekLabel_data()
{
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("weekday");
    QTest::addColumn<int>("week");
    QTest::addColumn<QString>("label");
    // Weekday numbers run from Sunday as 1 to Saturday as 7; the week numbers in these rows match
    // ISO 8601, where the first days of January can be in week 53 and the end of December in week
    // 1.
    QTest::newRow("Friday 1 January 2021 is in week 53")
        << QDate(2021, 1, 1) << 6 << 53 << "sexta-feira, Semana 53";
    QTest::newRow("a Tuesday in week 12")
        << QDate(2026, 3, 17) << 3 << 12 << "terça-feira, Semana 12";
    QTest::newRow("Sunday is weekday 1") << QDate(2026, 12, 13) << 1 << 50 << "domingo, Semana 50";
    QTest::newRow("Saturday is weekday 7") << QDate(2026, 12, 12) << 7 << 50 << "sábado, Semana 50";
    QTest::newRow("29 December 2025 is week 1")
        << QDate(2025, 12, 29) << 2 << 1 << "segunda-feira, Semana 1";
}

void TestRules::weekLabel()
{
    QFETCH(QDate, date);
    QTEST(DayOfWeek(date), "weekday");
    QTEST(WeekNumber(date), "week");
    // The label is the Portuguese weekday name, a comma, "Semana" and the week number.
    QTEST(WeekLabel(date), "label");
}

// Many dates in one locale are written as the locale writes each one, on
// the quick path (numbers between separators) and on the locale's own.
void TestRules::dateTextsAsTheLocale_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("sample"); // 5 February 2004 on the quick path, if any
    QTest::newRow("Portugal") << "pt_PT"
                              << "05/02/2004";
    QTest::newRow("United Kingdom") << "en_GB"
                                    << "05/02/2004";
    QTest::newRow("Swiss German") << "de_CH"
                                  << "05.02.2004";
    QTest::newRow("Swiss French") << "fr_CH"
                                  << "05.02.2004";
    QTest::newRow("Swiss Italian") << "it_CH"
                                   << "05.02.2004";
    QTest::newRow("Spain, day and month in two digits") << "es_ES"
                                                        << "05/02/2004";
    QTest::newRow("United States, month first") << "en_US"
                                                << "02/05/2004";
    QTest::newRow("Sweden, year first") << "sv_SE"
                                        << "2004-02-05";
    QTest::newRow("Japan, year first") << "ja_JP"
                                       << "2004/02/05";
    QTest::newRow("no locale, month names") << "C"
                                            << "5 Feb 2004";
    // Locales with their own digits have no fixed sample; only agreement with DateText is checked
    // for them.
    QTest::newRow("Persian digits") << "fa_IR"
                                    << "";
    QTest::newRow("Arabic digits") << "ar_EG"
                                   << "";
}

void TestRules::dateTextsAsTheLocale()
{
    QFETCH(QString, locale);
    QFETCH(QString, sample);
    const QLocale l(locale);
    const DateTexts texts(l);
    // Includes three- and five-digit years, a negative year and an invalid QDate, all of which
    // DateTexts must write as DateText does.
    const QDate dates[] = {
        QDate(2004, 2, 5), QDate(2011, 5, 10), QDate(2026, 12, 31), QDate(2016, 9, 27),
        QDate(999, 1, 1),  QDate(10000, 1, 1), QDate(-44, 3, 15),   QDate()};
    for (const QDate &date : dates)
        QCOMPARE(texts(date), DateText(date, l));
    // Every month and weekday.
    for (QDate date(2026, 1, 1); date.year() == 2026; date = date.addDays(5))
        QCOMPARE(texts(date), DateText(date, l));
    // The quick-path sample is checked only where the row gives one.
    if (!sample.isEmpty())
        QCOMPARE(texts(QDate(2004, 2, 5)), sample);
}

void TestRules::englishLabels()
{
    QTranslator translator;
    // Loads the English translation from the build tree, or from the resource path if that fails.
    QVERIFY(translator.load(QStringLiteral(SORTEIRA_BIN_DIR "/../src/widgets/sorteira_en.qm")) ||
            translator.load(QStringLiteral(":/i18n/sorteira_en")));
    QCoreApplication::installTranslator(&translator);
    QCOMPARE(WeekLabel(QDate(2021, 1, 1)), QStringLiteral("Friday, week 53"));
    QCOMPARE(PrizeLabel(1), QStringLiteral("Tier 1"));
    QCOMPARE(PrizeLabel(7), QStringLiteral("Tier 7"));
    QCOMPARE(PrizeLabel(0), QStringLiteral("No prize"));
    QCOMPARE(HitsLabel(6), QStringLiteral("Match 3 + 2 Lucky Stars"));
    // Removing the translator brings back the Portuguese labels for anything run later in the
    // process.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_GUILESS_MAIN(TestRules)
#include "tst_rules.moc"
