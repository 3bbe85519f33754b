#include "Money.h"

#include <QTest>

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
    const Money tenCents = *Money::fromText(QStringLiteral("0.1"), QLocale::c());
    for (int i = 0; i < 10000; ++i)
        total += tenCents;
    QCOMPARE(total, Money::fromEuros(1000));
    QCOMPARE(
        Money::fromCents(250) * 3,
        *Money::fromText(QStringLiteral("7,5"), QLocale(QLocale::Portuguese, QLocale::Portugal)));
}

void TestMoney::plainText_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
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
    QCOMPARE(back->raw(), raw);
}

void TestMoney::parseRejects_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << "";
    QTest::newRow("letters") << "12a";
    QTest::newRow("five decimals") << "1,23456";
    QTest::newRow("two separators") << "1,2,3";
    QTest::newRow("sign only") << "-";
}

void TestMoney::parseRejects()
{
    QFETCH(QString, text);
    QVERIFY(!Money::fromText(text, QLocale(QLocale::Portuguese, QLocale::Portugal)).has_value());
}

void TestMoney::display_data()
{
    QTest::addColumn<qint64>("raw");
    QTest::addColumn<QString>("digits");
    QTest::newRow("two decimals") << qint64(12345000) << "1234,50";
    QTest::newRow("rounds half away from zero") << qint64(12345) << "1,23";
    QTest::newRow("half cent up") << qint64(50) << "0,01";
    QTest::newRow("negative half cent") << qint64(-50) << "0,01";
    QTest::newRow("zero") << qint64(0) << "0,00";
}

void TestMoney::display()
{
    QFETCH(qint64, raw);
    QFETCH(QString, digits);
    const QLocale pt(QLocale::Portuguese, QLocale::Portugal);
    QString shown = Money::fromRaw(raw).toDisplay(pt);
    QVERIFY2(shown.contains(QStringLiteral("€")), qPrintable(shown));
    shown.remove(pt.groupSeparator());
    QVERIFY2(shown.contains(digits), qPrintable(shown));
    QCOMPARE(shown.contains(pt.negativeSign()) || shown.contains(QLatin1Char('-')), raw < 0);
}

void TestMoney::euroWhateverTheLocale_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("digits");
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
    const QString shown = Money::fromEuros(157970).toDisplay(locale);
    QVERIFY2(shown.contains(QStringLiteral("€")), qPrintable(shown));
    for (const QString &other : {QStringLiteral("£"), QStringLiteral("CHF"), QStringLiteral("$")})
        QVERIFY2(!shown.contains(other), qPrintable(shown));
    // The number keeps the locale's own format.
    QVERIFY2(shown.contains(digits), qPrintable(shown));
}

QTEST_GUILESS_MAIN(TestMoney)
#include "tst_money.moc"
