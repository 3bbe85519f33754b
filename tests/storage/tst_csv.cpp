/*
 * Checks the csv helpers: csv::record writes one record with a given separator, and csv::Reader
 * reads records back. Each call to next() gives the fields of one record and the line it starts
 * on, and returns false when no record is left.
 */
#include "Csv.h"

#include <QTest>

// The text the program writes comes back field for field, and hostile text
// never swallows the records after it.
class TestCsv : public QObject
{
    Q_OBJECT
private slots:
    void roundTrip_data();
    void roundTrip();
    void records_data();
    void records();
};

void TestCsv::roundTrip_data()
{
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("plain") << ";" << QStringList{"38/2026", "12/05/2026", "1234,56"};
    QTest::newRow("separator inside") << ";" << QStringList{"Portugal; Espanha", "x"};
    QTest::newRow("comma, comma separator") << "," << QStringList{"1 234,56 €", "Página 1"};
    QTest::newRow("quotes") << ";" << QStringList{"o \"Euromilhões\"", "\""};
    QTest::newRow("line feed") << ";" << QStringList{"Portugal\nEspanha", "2"};
    QTest::newRow("carriage return") << "," << QStringList{"a\rb", "c\r\nd"};
    QTest::newRow("empty fields") << ";" << QStringList{"", "x", ""};
}

void TestCsv::roundTrip()
{
    QFETCH(QString, separator);
    QFETCH(QStringList, fields);
    const QChar sep = separator.at(0);
    // A second record follows the one under test, to show that its quotes and breaks end inside
    // it.
    const QString text = csv::record(fields, sep) + csv::record({"next", "row"}, sep);
    csv::Reader reader(text, sep);
    QStringList read;
    int line = 0;
    QVERIFY(reader.next(&read, &line));
    QCOMPARE(read, fields);
    QCOMPARE(line, 1);
    QVERIFY(reader.next(&read, &line));
    QCOMPARE(read, (QStringList{"next", "row"}));
    QCOMPARE(line, 2 + int(fields.join(QString()).count(QLatin1Char('\n'))));
    QVERIFY(!reader.next(&read));
}

void TestCsv::records_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expectedFields");
    QTest::addColumn<QStringList>("records"); // fields joined by "|", then "@line"
    QTest::newRow("blank lines and CRLF") << "a;b\r\n\r\n  \nc;d\r\n"
                                          << 0 << QStringList{"a|b@1", "c|d@4"};
    QTest::newRow("quoted break") << "1;\"x\ny\";2\n3;z;4\n"
                                  << 3 << QStringList{"1|x\ny|2@1", "3|z|4@3"};
    // An unclosed quote ends at the end of its line, and the lines after it are read as normal
    // records.
    QTest::newRow("never closed") << "1;\"x;2\n3;y;4\n5;z;6" << 3
                                  << QStringList{"1|x;2@1", "3|y|4@2", "5|z|6@3"};
    // Two quotes that make a record of the right size are read as written:
    // the record is one, and the line numbers after it stay right.
    QTest::newRow("quoted breaks, right size")
        << "1;\"a;2\n3;b;4\n5;c\";6\n7;d;8\n"
        << 3 << QStringList{"1|a;2\n3;b;4\n5;c|6@1", "7|d|8@4"};
    // Here the quoted span would give a record of the wrong size, so the quote ends at its line:
    // the next record keeps the stray quote as text in "b\"".
    QTest::newRow("quoted breaks, wrong size")
        << "1;\"a;2\n3;b\";4;9\n5;c;6\n"
        << 3 << QStringList{"1|a;2@1", "3|b\"|4|9@2", "5|c|6@3"};
    QTest::newRow("quote inside a field is text") << "ab\"c;d\n" << 0 << QStringList{"ab\"c|d@1"};
    QTest::newRow("last line without break") << "a;b" << 0 << QStringList{"a|b@1"};
}

void TestCsv::records()
{
    QFETCH(QString, text);
    QFETCH(int, expectedFields);
    QFETCH(QStringList, records);
    csv::Reader reader(text, QLatin1Char(';'));
    reader.setExpectedFields(expectedFields);
    QStringList got, fields;
    int line = 0;
    while (reader.next(&fields, &line))
        got << fields.join(QLatin1Char('|')) + QLatin1Char('@') + QString::number(line);
    QCOMPARE(got, records);
    // The reader stops only at the end of the text.
    QCOMPARE(reader.position(), reader.size());
}

QTEST_GUILESS_MAIN(TestCsv)
#include "tst_csv.moc"
