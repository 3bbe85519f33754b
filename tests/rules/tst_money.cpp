/*
 * Checks Money, a fixed-point amount kept as a 64-bit raw count of ten-thousandths (raw 12345
 * reads as 1,2345), against locale-dependent text. fromText parses a number, and toPlainText
 * writes a bare number in the locale's decimal sign with up to four decimals and no grouping.
 * toDisplay writes a grouped amount rounded to cents, with the euro sign whatever the locale's own
 * currency. The text tests also parse what was written, so the writing and reading directions must
 * agree.
 */
#include "Money.h"

#include <QTest>

#include <limits>

class TestMoney : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void sumsAreExact();
    void plainText_data();
    void plainText();
    void parseRejects_data();
    void parseRejects();
    void display_data();
    void display();
    void euroWhateverTheLocale_data();
    void euroWhateverTheLocale();
};

void TestMoney::sumsAreExact()
{
    // 0.1 added ten thousand times is exactly 1000 (a double drifts).
    Money total;
    // The parse is dereferenced directly; "0.1" in the C locale is raw 1000.
    const Money tenCents = *Money::fromText(QStringLiteral("0.1"), QLocale::c());
    for (int i = 0; i < 10000; ++i)
        total += tenCents;
    // 10000 additions of raw 1000 give raw 10,000,000, which is exactly 1000 euros because the sum
    // is done in integers.
    QCOMPARE(total, Money::fromEuros(1000));
    // 250 cents times 3 is 750 cents, which Portuguese writes as 7,5 with a decimal comma.
    QCOMPARE(
        Money::fromCents(250) * 3,
        *Money::fromText(QStringLiteral("7,5"), QLocale(QLocale::Portuguese, QLocale::Portugal)));
}

void TestMoney::plainText_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    // Raw values are ten-thousandths: 12345000 gives 1234,5 with trailing zeros dropped, 1570000
    // gives 157 with no decimal sign, and 19544220000 gives 1954422 with no grouping.
    QTest::newRow("pt 1234,5") << qint64(12345000) << "pt_PT"
                               << "1234,5";
    QTest::newRow("zero") << qint64(0) << "pt_PT"
                          << "0";
    QTest::newRow("four decimals") << qint64(12345) << "pt_PT"
                                   << "1,2345";
    QTest::newRow("whole") << qint64(1570000) << "pt_PT"
                           << "157";
    QTest::newRow("no thousands separator") << qint64(19544220000) << "pt_PT"
                                            << "1954422";
    QTest::newRow("negative") << qint64(-25000) << "pt_PT"
                              << "-2,5";
    QTest::newRow("english") << qint64(12345000) << "en_GB"
                             << "1234.5";
    // 10000005 gives 1000,0005, keeping all four decimals.
    QTest::newRow("german") << qint64(10000005) << "de_DE"
                            << "1000,0005";
}

void TestMoney::plainText()
{
    QFETCH(qint64, raw);
    QFETCH(QString, locale);
    QFETCH(QString, text);
    const QLocale l(locale);
    QCOMPARE(Money::fromRaw(raw).toPlainText(l), text);
    // The text reads back to the same amount.
    const auto back = Money::fromText(text, l);
    QVERIFY(back.has_value());
    // raw() must match exactly, so neither direction may drop a decimal.
    QCOMPARE(back->raw(), raw);
}

void TestMoney::parseRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "12a";
    // Five decimals exceed the four that raw can hold, so the text is refused rather than rounded.
    QTest::newRow("five decimals") << "1,23456";
    QTest::newRow("two separators") << "1,2,3";
    // A minus sign with no digits after it.
    QTest::newRow("sign only") << "-";
}

void TestMoney::parseRejects()
{
    QFETCH(QString, text);
    QVERIFY(!Money::fromText(text, QLocale(QLocale::Portuguese, QLocale::Portugal)).has_value());
}

void TestMoney::display_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("shown");
    // Portuguese groups with a no-break space, French with a narrow one.
    const auto pt = [](const char *text) {
        // Each underscore becomes U+00A0, which keeps the expected strings readable in the source.
        return QString::fromUtf8(text).replace(QLatin1Char('_'), QChar(0x00A0));
    };
    // Raw 9999900 is 999,99; grouping starts only at four integer digits.
    QTest::newRow("pt below a thousand") << "pt_PT" << qint64(9999900) << pt("999,99_€");
    QTest::newRow("pt a thousand") << "pt_PT" << qint64(10000000) << pt("1_000,00_€");
    QTest::newRow("pt a million") << "pt_PT" << qint64(11052322000) << pt("1_105_232,20_€");
    QTest::newRow("pt nine digits") << "pt_PT" << qint64(1600339628000) << pt("160_033_962,80_€");
    QTest::newRow("pt a billion") << "pt_PT" << qint64(13864769010000) << pt("1_386_476_901,00_€");
    QTest::newRow("pt negative") << "pt_PT" << qint64(-11052322000) << pt("-1_105_232,20_€");
    QTest::newRow("pt negative small") << "pt_PT" << qint64(-9999900) << pt("-999,99_€");
    QTest::newRow("pt zero") << "pt_PT" << qint64(0) << pt("0,00_€");
    // Raw 12345 (1,2345) rounds down to 1,23; raw 50 is half a cent and rounds up to 0,01, and raw
    // -50 rounds to -0,01.
    QTest::newRow("rounds half away from zero") << "pt_PT" << qint64(12345) << pt("1,23_€");
    QTest::newRow("half cent up") << "pt_PT" << qint64(50) << pt("0,01_€");
    QTest::newRow("negative half cent") << "pt_PT" << qint64(-50) << pt("-0,01_€");
    // The most negative qint64 is -922337203685477,5808 euros; it must round to ,58 and print with
    // its sign without overflowing.
    QTest::newRow("smallest amount")
        << "pt_PT" << std::numeric_limits<qint64>::min() << pt("-922_337_203_685_477,58_€");
    // English in Ireland puts the euro sign before the digits and the minus sign before the euro
    // sign.
    QTest::newRow("en a million") << "en_IE" << qint64(11052322000) << "€1,105,232.20";
    QTest::newRow("en negative") << "en_IE" << qint64(-9999900) << "-€999.99";
    QTest::newRow("de a thousand") << "de_DE" << qint64(10000000) << pt("1.000,00_€");
    QTest::newRow("es a thousand") << "es_ES" << qint64(10000000) << pt("1.000,00_€");
    QTest::newRow("it a million") << "it_IT" << qint64(11052322000) << pt("1.105.232,20_€");
    // French groups with U+202F instead of U+00A0.
    QTest::newRow("fr a million") << "fr_FR" << qint64(11052322000)
                                  << QString::fromUtf8("1\u202F105\u202F232,20\u00A0€");
}

void TestMoney::display()
{
    QFETCH(QString, locale);
    QFETCH(qint64, raw);
    QFETCH(QString, shown);
    QCOMPARE(Money::fromRaw(raw).toDisplay(QLocale(locale)), shown);
    // What is shown reads back, to the cent.
    QString typed = shown;
    // Only the euro sign is removed, so fromText must accept the locale's grouping and spacing as
    // they are shown.
    typed.remove(QStringLiteral("€"));
    const auto back = Money::fromText(typed, QLocale(locale));
    QVERIFY2(back.has_value(), qPrintable(typed));
    // The read-back amount is the original rounded to cents, scaled back to raw at 100 per cent.
    QCOMPARE(back->raw(), Money::fromRaw(raw).roundedCents() * 100);
}

void TestMoney::euroWhateverTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("digits");
    // Digits expected for 157970 euros in each locale's own number format; Swiss German checks
    // only the leading 157.
    QTest::newRow("British pound")
        << QLocale(QLocale::English, QLocale::UnitedKingdom) << "157,970.00";
    QTest::newRow("Swiss franc") << QLocale(QLocale::German, QLocale::Switzerland) << "157";
    QTest::newRow("US dollar") << QLocale(QLocale::English, QLocale::UnitedStates) << "157,970.00";
    QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << "157.970,00";
    QTest::newRow("Italian") << QLocale(QLocale::Italian, QLocale::Italy) << "157.970,00";
}

void TestMoney::euroWhateverTheLocale()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, digits);
    // The listed locales use other currencies, yet the output must hold € and none of £, CHF or $.
    const QString shown = Money::fromEuros(157970).toDisplay(locale);
    QVERIFY2(shown.contains(QStringLiteral("€")), qPrintable(shown));
    for (const QString &other : {QStringLiteral("£"), QStringLiteral("CHF"), QStringLiteral("$")})
        QVERIFY2(!shown.contains(other), qPrintable(shown));
    // The number keeps the locale's own format.
    QVERIFY2(shown.contains(digits), qPrintable(shown));
}

// No widgets are used, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
