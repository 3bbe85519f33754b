#include "InstanceLock.h"
#include "ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Tool = QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-datafile");
const QString Sample = QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv");

struct Run
{
    int code = -1;
    QString out;
    QString err;
};

Run run(const QStringList &arguments)
{
    QProcess p;
    p.start(Tool, arguments);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

// The data-file tool's import and export, run as the user runs them.
class TestDataFileTool : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        QCOMPARE(run({QStringLiteral("init"), folder()}).code, 0);
    }

    void importTwiceThenExport();
    void refusedRowExitsWithOne();
    void notAResultsFileChangesNothing();
    void refusesWhileTheProgramRuns();

private:
    QString folder() const { return m_dir->filePath(QStringLiteral("data")); }
    QByteArray stored() const
    {
        return bytes(QDir(folder()).filePath(QStringLiteral("eurok.dll"))) +
               bytes(QDir(folder()).filePath(QStringLiteral("eurob.dll")));
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDataFileTool::importTwiceThenExport()
{
    const Run first = run({QStringLiteral("import-results"), folder(), Sample});
    QCOMPARE(first.code, 0);
    QVERIFY2(first.out.contains(QStringLiteral("Concursos novos: 6")), qPrintable(first.out));
    const QByteArray after = stored();

    // Nothing new: the stored files are not even written again.
    const Run second = run({QStringLiteral("import-results"), folder(), Sample});
    QCOMPARE(second.code, 0);
    QVERIFY2(second.out.contains(QStringLiteral("Concursos sem alterações: 6")),
             qPrintable(second.out));
    QCOMPARE(stored(), after);

    const QString out = m_dir->filePath(QStringLiteral("csv"));
    QCOMPARE(run({QStringLiteral("export"), folder(), out}).code, 0);
    const QList<QByteArray> draws =
        bytes(QDir(out).filePath(QStringLiteral("draws.csv"))).split('\n');
    QCOMPARE(draws.size(), 1 + 6 + 1);
    QCOMPARE(draws.at(1), QByteArray("10/2020;2020-02-04;21;23;33;35;47;6;7;1"));
    QVERIFY(bytes(QDir(out).filePath(QStringLiteral("results.csv")))
                .contains("41/2026;2;2. prémio;Acertos 5 e 1 Estrela;157970.00;5;"));
}

void TestDataFileTool::refusedRowExitsWithOne()
{
    QByteArray content = bytes(Sample);
    content.replace("26040;MARDI;19/05/2026", "26040;MARDI;20/05/2026");
    const QString file = m_dir->filePath(QStringLiteral("bad.csv"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    const Run r = run({QStringLiteral("import-results"), folder(), file});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.out.contains(QStringLiteral("Concursos novos: 5")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("Linha 3: ")), qPrintable(r.out));
}

void TestDataFileTool::notAResultsFileChangesNothing()
{
    const QByteArray before = stored();
    const Run r = run({QStringLiteral("import-results"), folder(),
                       QStringLiteral(SORTEIRA_SOURCE_DIR "/CMakeLists.txt")});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("não é um ficheiro de resultados")), qPrintable(r.err));
    QCOMPARE(stored(), before);
}

void TestDataFileTool::refusesWhileTheProgramRuns()
{
    InstanceLock lock(ProgramPaths::forFolder(folder()).lockFile);
    QCOMPARE(lock.tryLock(), InstanceLock::Result::Locked);
    const QByteArray before = stored();
    for (const QString &command : {QStringLiteral("import-results"), QStringLiteral("export")}) {
        const Run r = run({command, folder(),
                           command == QLatin1String("export") ? m_dir->filePath("csv") : Sample});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("running")), qPrintable(r.err));
    }
    QCOMPARE(stored(), before);
}

QTEST_GUILESS_MAIN(TestDataFileTool)
#include "tst_datafiletool.moc"
