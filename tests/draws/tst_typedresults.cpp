/*
 * Table-driven checks of typedResults::tierValue and typedResults::winners. Each row gives what
 * was typed (and, for tier values, the locale), and the test compares whether it was accepted and
 * what was stored. The rows accept a tier value written with the locale's decimal separator or a
 * point, with at most four decimals and outer spaces trimmed. They refuse grouping separators, a
 * sign, an exponent, non-ASCII digits, an empty entry and a separator with nothing after it. A
 * winner count must be plain ASCII digits, trimmed, that fit an int.
 */
#include "TypedResults.h"

#include <QTest>

// What the results grid accepts as typed, in the locales players use.
class TestTypedResults : public QObject
{
    Q_OBJECT
private slots:
    void tierValue_data();
    void tierValue();
    void winners_data();
    void winners();
};

void TestTypedResults::tierValue_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored"); // plain text in the C locale
    // pt_PT takes both its own comma and a point as the decimal separator; both give the same
    // stored text "1234.56".
    QTest::newRow("pt comma") << "pt_PT"
                              << "1234,56" << true << "1234.56";
    QTest::newRow("pt point too") << "pt_PT"
                                  << "1234.56" << true << "1234.56";
    QTest::newRow("four decimals") << "pt_PT"
                                   << "0,1234" << true << "0.1234";
    // Four decimals is the most a tier value may have: "0,1234" is kept, "0,12345" is refused
    // rather than rounded.
    QTest::newRow("five decimals") << "pt_PT"
                                   << "0,12345" << false << "";
    QTest::newRow("jackpot") << "de_DE"
                             << " 190000000 " << true << "190000000";
    // Grouping separators are refused in every locale tried, even the locale's own: "1.234,56" in
    // pt_PT, "1,234.56" in en_GB and "1'234.50" in de_CH.
    QTest::newRow("thousands separator") << "pt_PT"
                                         << "1.234,56" << false << "";
    QTest::newRow("uk thousands") << "en_GB"
                                  << "1,234.56" << false << "";
    QTest::newRow("swiss apostrophe") << "de_CH"
                                      << "1'234.50" << false << "";
    // A trailing zero is not kept: "1234.50" is stored as "1234.5".
    QTest::newRow("swiss point") << "de_CH"
                                 << "1234.50" << true << "1234.5";
    QTest::newRow("sign") << "pt_PT"
                          << "-5" << false << "";
    QTest::newRow("exponent") << "en_GB"
                              << "1e6" << false << "";
    QTest::newRow("arabic-indic digits") << "pt_PT" << QString::fromUtf8("١٢") << false << "";
    QTest::newRow("empty") << "pt_PT"
                           << "" << false << "";
    QTest::newRow("separator alone") << "pt_PT"
                                     << "12," << false << "";
}

void TestTypedResults::tierValue()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    const auto value = typedResults::tierValue(typed, QLocale(locale));
    QCOMPARE(value.has_value(), accepted);
    if (accepted)
        QCOMPARE(value->toPlainText(QLocale::c()), stored);
}

void TestTypedResults::winners_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expected"); // -1: refused
    QTest::newRow("zero") << "0" << 0;
    QTest::newRow("spaces around") << " 17 " << 17;
    // 2147483647 is the largest int, so "2147483648" one past it must be refused rather than wrap.
    QTest::newRow("largest") << "2147483647" << 2147483647;
    QTest::newRow("one more") << "2147483648" << -1;
    QTest::newRow("huge") << "99999999999999999999999" << -1;
    QTest::newRow("sign") << "+3" << -1;
    QTest::newRow("decimal") << "3,0" << -1;
    QTest::newRow("full-width digits") << QString::fromUtf8("１２") << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestTypedResults::winners()
{
    QFETCH(QString, typed);
    QFETCH(int, expected);
    const auto value = typedResults::winners(typed);
    // value_or(-1) turns a refusal into the -1 the rows use for refused.
    QCOMPARE(value.value_or(-1), expected);
}

QTEST_GUILESS_MAIN(TestTypedResults)
#include "tst_typedresults.moc"
