/*
 * Drives the wheel tool as a child process: arguments on the command line, bets fed on standard
 * input when --check reads "-", and results read from standard output, standard error and the exit
 * status. The search test prints a wheel and then feeds that same text back through --check, so
 * the printing and checking modes must agree line for line.
 */
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

// out holds the lines of standard output; code is -1 unless the process exited normally.
struct Run
{
    int code = -1;
    QStringList out;
    QString err;
};

Run wheel(const QStringList &arguments, const QByteArray &input = {})
{
    QProcess p;
    p.start(QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-wheel"), arguments);
    // Closing the write channel after the input gives the tool end of input, which a --check
    // reading standard input needs to finish.
    p.write(input);
    p.closeWriteChannel();
    p.waitForFinished(60000);
    QString out = QString::fromUtf8(p.readAllStandardOutput());
    // The final newline is dropped before splitting, so two printed lines give two elements; empty
    // output still gives one empty string, which checkRefusesBadLines expects.
    if (out.endsWith(QLatin1Char('\n')))
        out.chop(1);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            out.split(QLatin1Char('\n')), QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// The wheel tool as a script uses it: bets one a line, the proof last, and
// the exit status saying whether the guarantee holds.
class TestWheelTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void searchPrintsAProvedWheel_data();
    void searchPrintsAProvedWheel();
    void checkFindsTheHole();
    void checkRefusesBadLines_data();
    void checkRefusesBadLines();
};

void TestWheelTool::searchPrintsAProvedWheel_data()
{
    QTest::addColumn<QStringList>("arguments");
    // lines is the expected number of bets; -1 skips the count check.
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("stars");
    // The record of "3 if 3" on 9 numbers: the tool stops when it reaches it.
    QTest::newRow("9 numbers 3 if 3")
        << QStringList{"3,8,11,19,24,30,37,42,50", "--guarantee", "3-if-3"} << 12 << false;
    // stars selects the bet pattern with a plus sign and two stars after the five numbers.
    QTest::newRow("stars wheeled")
        << QStringList{"1,2,3,4,5,6,7",    "--guarantee", "2-if-2",    "--stars", "1,2,3,4",
                       "--star-guarantee", "1-if-2",      "--seconds", "2"}
        << -1 << true;
}

void TestWheelTool::searchPrintsAProvedWheel()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, lines);
    QFETCH(bool, stars);
    const Run r = wheel(arguments);
    QCOMPARE(r.code, 0);
    // The verdict is the last line; every line before it must be one bet.
    QCOMPARE(r.out.last(), QStringLiteral("guaranteed"));
    if (lines > 0)
        QCOMPARE(r.out.size() - 1, lines);
    const QRegularExpression bet(stars ? QStringLiteral("^(\\d+ ){4}\\d+ \\+ \\d+ \\d+$")
                                       : QStringLiteral("^(\\d+ ){4}\\d+$"));
    for (int i = 0; i + 1 < r.out.size(); ++i)
        QVERIFY2(bet.match(r.out[i]).hasMatch(), qPrintable(r.out[i]));
    QVERIFY2(r.err.contains(QStringLiteral("lower bound")), qPrintable(r.err));

    // What it printed proves again when read back.
    QTemporaryDir dir;
    QFile file(dir.filePath(QStringLiteral("wheel.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(r.out.join(QLatin1Char('\n')).toUtf8());
    file.close();
    // The file holds every printed line, the closing guaranteed included; the check run must exit
    // 0 and print the same lines again.
    const Run again = wheel(QStringList(arguments) << QStringLiteral("--check") << file.fileName());
    QCOMPARE(again.code, 0);
    QCOMPARE(again.out, r.out);
}

void TestWheelTool::checkFindsTheHole()
{
    // A wheel in circulation for "2 if 2" on 1-6 that misses the pair 5 6.
    const Run r = wheel({"1,2,3,4,5,6", "--guarantee", "2-if-2", "--check", "-"},
                        "# two lines\n1 2 3 4 5\n\n1 2 3 4 6\n");
    // Status 1 says the guarantee does not hold.
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out.size(), 3);
    QCOMPARE(r.out.last(), QStringLiteral("broken by 13244 of the 218246 draws in the "
                                          "condition, e.g. 5 6 7 8 9"));
}

void TestWheelTool::checkRefusesBadLines_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("error");
    QTest::newRow("four numbers") << QByteArray("1 2 3 4 5\n1 2 3 4\n") << "line 2 is not";
    QTest::newRow("a word") << QByteArray("1 2 3 4 five\n") << "line 1 is not";
    QTest::newRow("repeated") << QByteArray("1 2 3 4 4\n") << "line 1: five distinct numbers";
    QTest::newRow("number 0") << QByteArray("0 2 3 4 5\n") << "line 1: five distinct numbers";
    QTest::newRow("star 13") << QByteArray("1 2 3 4 5 + 1 13\n") << "line 1: two distinct stars";
    QTest::newRow("three stars") << QByteArray("1 2 3 4 5 + 1 2 3\n") << "line 1 is not";
    // A lone blank line gives no bet at all.
    QTest::newRow("empty") << QByteArray("\n") << "no bets.";
}

void TestWheelTool::checkRefusesBadLines()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, error);
    const Run r = wheel({"1,2,3,4,5,6", "--guarantee", "2-if-2", "--check", "-"}, input);
    QCOMPARE(r.code, 1);
    // Nothing reaches standard output when the input is refused.
    QCOMPARE(r.out, QStringList{QString()});
    QVERIFY2(r.err.contains(error), qPrintable(r.err));
}

QTEST_GUILESS_MAIN(TestWheelTool)
#include "tst_wheeltool.moc"
