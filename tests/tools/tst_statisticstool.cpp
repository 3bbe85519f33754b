/*
 * Runs the data-file and report tools as separate processes against a temporary data folder and
 * checks the statistics layout they write. initTestCase builds that folder once: the data-file
 * tool initialises it, OverviewFixture supplies the draws, and an encrypt run stores them, so
 * every later test depends on that setup having passed. Each test then starts the report tool with
 * SORTEIRA_HOME pointing at the folder and judges it only by its exit status, standard error,
 * standard output and the bytes of the file it wrote.
 */
#include "OverviewFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString DataFileTool = QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-datafile");
const QString ReportTool = QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-report");
const QString Expected =
    QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/tools/data/statistics-overview.txt");

// Outcome of one tool run; code stays -1 when the process did not end with a normal exit, so a
// crash never passes as status 0.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// Starts the tool with the current environment, adding SORTEIRA_HOME only when home is given, and
// waits up to 60 seconds; both output streams are decoded as UTF-8.
Run run(const QString &tool, const QStringList &arguments, const QString &home = QString())
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    if (!home.isEmpty())
        env.insert(QStringLiteral("SORTEIRA_HOME"), home);
    p.setProcessEnvironment(env);
    p.start(tool, arguments);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// Whole content of a file, or an empty array when it cannot be opened.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The statistics layout of the report tool, run as a script runs it, on the
// stored draws of OverviewFixture.
class TestStatisticsTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        // The folder must be initialised before the encrypted data file can be written into it.
        QCOMPARE(run(DataFileTool, {QStringLiteral("init"), folder()}).code, 0);
        OverviewFixture fixture;
        fixture.addOverviewDraws();
        fixture.dm.reset();
        // The encrypt run, given the fixture's keys and the file eurok.dll inside the folder, must
        // return 0 or the whole case fails before any test runs.
        QCOMPARE(
            run(DataFileTool, {QStringLiteral("encrypt"), QStringLiteral("--force"), fixture.keys,
                               QDir(folder()).filePath(QStringLiteral("eurok.dll"))})
                .code,
            0);
    }

    void textIsTheMachineForm();
    void rangesOfTheText_data();
    void rangesOfTheText();
    void everyFormatIsWritten_data();
    void everyFormatIsWritten();
    void badArgumentsAreRefused_data();
    void badArgumentsAreRefused();

private:
    // The data folder and every written report live inside m_dir, so they are removed together
    // when the test object is destroyed.
    QString folder() const { return m_dir.filePath(QStringLiteral("data")); }
    QString out(const QString &name) const { return m_dir.filePath(name); }
    QTemporaryDir m_dir;
};

void TestStatisticsTool::textIsTheMachineForm()
{
    const QString file = out(QStringLiteral("all.txt"));
    const Run r =
        run(ReportTool, {QStringLiteral("statistics"), QStringLiteral("txt"), file}, folder());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The damaged draw is left out, and said so.
    QVERIFY2(r.err.contains(QStringLiteral(": 1")), qPrintable(r.err));
    // Byte-for-byte comparison with the expected text kept in the source tree, so any change to
    // the layout needs that file changed as well.
    QCOMPARE(bytes(file), bytes(Expected));
}

void TestStatisticsTool::rangesOfTheText_data()
{
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QStringList>("lines"); // lines the text holds

    // Options are appended after the three positional arguments; each expected line must appear
    // whole somewhere in the output, in any order.
    QTest::newRow("from and to across 27/09/2016")
        << QStringList{"--from", "23/09/2016", "--to", "27/09/2016"}
        << QStringList{"S|12|1|0.1667|0|-|0", "S|11|1|0.3485|1|-|1", "CHI2|stars|-|-|-|too_short"};
    QTest::newRow("last 1") << QStringList{"--last", "1"}
                            << QStringList{"N|1|1|0.1000|0|-|0", "S|5|1|0.1667|0|-|0",
                                           "CHI2|numbers|-|-|-|too_short"};
    // A range holding no draw still writes its lines, with dashes for the values and no_draws on
    // both chi-square lines.
    QTest::newRow("no draw") << QStringList{"--from", "01/01/2012", "--to", "31/12/2012"}
                             << QStringList{"N|7|-|-|-|-|-", "CHI2|numbers|-|-|-|no_draws",
                                            "CHI2|stars|-|-|-|no_draws"};
}

void TestStatisticsTool::rangesOfTheText()
{
    QFETCH(QStringList, options);
    QFETCH(QStringList, lines);
    const QString file = out(QStringLiteral("range.txt"));
    const Run r = run(
        ReportTool,
        QStringList{QStringLiteral("statistics"), QStringLiteral("txt"), file} + options, folder());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The file ends in a newline, so splitting leaves an empty last element, which the check below
    // requires.
    const QStringList got = QString::fromUtf8(bytes(file)).split(QLatin1Char('\n'));
    // The overview's lines come first, the patterns' after them (a whole
    // line matches).
    QCOMPARE(got.indexOf(QRegularExpression(QStringLiteral("CHI2\\|stars\\|.*"))),
             50 + 12 + 40 + 1);
    QCOMPARE(got.last(), QString());
    // contains compares whole strings, so each expected line must equal one written line exactly.
    for (const QString &line : lines)
        QVERIFY2(got.contains(line), qPrintable(line));
}

void TestStatisticsTool::everyFormatIsWritten_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QByteArray>("start");
    // Each format's file must begin with the given bytes; the qrp row gives none, and an empty
    // prefix always matches, so only the size check applies there.
    QTest::newRow("pdf") << "pdf" << QByteArray("%PDF");
    QTest::newRow("xls") << "xls" << QByteArray("\xd0\xcf\x11\xe0");
    QTest::newRow("html") << "html" << QByteArray("<");
    QTest::newRow("qrp") << "qrp" << QByteArray();
}

void TestStatisticsTool::everyFormatIsWritten()
{
    QFETCH(QString, format);
    QFETCH(QByteArray, start);
    const QString file = out(QStringLiteral("all.") + format);
    const Run r = run(ReportTool, {QStringLiteral("statistics"), format, file}, folder());
    QVERIFY2(r.code == 0, qPrintable(r.err));
    // The tool's standard output must mention pages for every format.
    QVERIFY2(r.out.contains(QStringLiteral("pages")), qPrintable(r.out));
    const QByteArray written = bytes(file);
    // More than 100 bytes keeps a near-empty file from passing.
    QVERIFY(written.size() > 100);
    QVERIFY(written.startsWith(start));
}

void TestStatisticsTool::badArgumentsAreRefused_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("said");
    // Each row gives arguments with the output name in third place, and a piece of the error text
    // expected on standard error.
    QTest::newRow("no such day") << QStringList{"statistics", "txt", "x.txt", "--from",
                                                "31/02/2016"}
                                 << "'31/02/2016' is not a date";
    QTest::newRow("year first") << QStringList{"statistics", "txt", "x.txt", "--to", "2016-10-04"}
                                << "is not a date written DD/MM/YYYY";
    QTest::newRow("from after to")
        << QStringList{"statistics", "txt", "x.txt", "--from", "05/10/2016", "--to", "04/10/2016"}
        << "--from comes after --to";
    QTest::newRow("last 0") << QStringList{"statistics", "txt", "x.txt", "--last", "0"}
                            << "--last needs a whole number";
    // --last given to the all-keys layout instead of statistics.
    QTest::newRow("last of another layout")
        << QStringList{"all-keys", "txt", "x.txt", "--last", "3"} << "belongs to the layout";
    QTest::newRow("draw of the key layout")
        << QStringList{"statistics", "txt", "x.txt", "--draw", "79/2016"}
        << "--draw belongs to the layout key";
    QTest::newRow("slip of the bet layout")
        << QStringList{"statistics", "txt", "x.txt", "--slip", "A"}
        << "--slip belongs to the layout bet";
    QTest::newRow("draw of another layout")
        << QStringList{"all-keys", "txt", "x.txt", "--draw", "79/2016"}
        << "--draw belongs to the layout key";
}

void TestStatisticsTool::badArgumentsAreRefused()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, said);
    // The bare name becomes a path in the temporary directory, so the check that no file was
    // written looks where the tool would have written it.
    arguments[2] = out(arguments.at(2));
    const Run r = run(ReportTool, arguments, folder());
    // Refused arguments end with status 2, apart from the 0 of a finished report.
    QCOMPARE(r.code, 2);
    QVERIFY2(r.err.contains(said), qPrintable(r.err));
    QVERIFY(!QFile::exists(arguments.at(2)));
}

QTEST_GUILESS_MAIN(TestStatisticsTool)
#include "tst_statisticstool.moc"
