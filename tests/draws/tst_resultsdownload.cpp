#include "DrawsFixture.h"
#include "LoopbackHttpServer.h"
#include "PrizeEvaluation.h"
#include "ResultsDownload.h"

#include <QBuffer>
#include <QFile>
#include <QTest>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {

QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The operator's export, whole when the shared data is beside the sources,
// else the small sample the import tests use.
QByteArray officialResults()
{
    const QByteArray whole =
        fileBytes(QStringLiteral(SORTEIRA_SOURCE_DIR "/../shared/data/euromillions_202002.csv"));
    return whole.isEmpty() ? fileBytes(QStringLiteral(SORTEIRA_SOURCE_DIR
                                                      "/tests/draws/data/results-sample.csv"))
                           : whole;
}

// A ZIP archive holding `entries` (name, content), as the operator serves it.
QByteArray zipOf(const QList<QPair<QString, QByteArray>> &entries)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    {
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate))
            qFatal("cannot make a zip");
        for (const auto &entry : entries) {
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(entry.first)))
                qFatal("cannot add to a zip");
            file.write(entry.second);
            file.close();
        }
        zip.close();
    }
    return bytes;
}

// The archive with the uncompressed size of its one entry claimed to be
// `size` in the local and the central header.
QByteArray claimingSize(QByteArray zip, quint32 size)
{
    const char bytes[4] = {char(size & 0xff), char((size >> 8) & 0xff), char((size >> 16) & 0xff),
                           char((size >> 24) & 0xff)};
    const int local = zip.indexOf("PK\x03\x04");
    const int central = zip.indexOf("PK\x01\x02");
    zip.replace(local + 22, 4, QByteArray(bytes, 4));
    zip.replace(central + 24, 4, QByteArray(bytes, 4));
    return zip;
}

} // namespace

// The official results fetched from a server on this machine, as the
// operator serves them, and every way that can go wrong.
class TestResultsDownload : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void init()
    {
        m_f = std::make_unique<DrawsFixture>();
        QVERIFY(m_component.load());
    }
    void cleanup() { m_f.reset(); }

    void fetchRegistersEverythingOnceAndLogs();
    void failedStepChangesNothing_data();
    void failedStepChangesNothing();
    void sourceMustBeSafe_data();
    void sourceMustBeSafe();

private:
    ResultsDownload::Setup setup(const QUrl &url, int timeoutMs = 5000) const
    {
        ResultsDownload::Setup s;
        s.source = url;
        s.timeoutMs = timeoutMs;
        s.logPath = m_f->dir.filePath(QStringLiteral("WUPDATE.LOG"));
        return s;
    }
    QString dump()
    {
        return DataFixture::scalar(m_f->keys,
                                   QStringLiteral("select count(*) || ':' || coalesce(sum(Valor), "
                                                  "0) from ResultsEuro"))
                   .toString() +
               DataFixture::scalar(m_f->keys, QStringLiteral("select count(*) from DrawsEuro"))
                   .toString();
    }

    std::unique_ptr<DrawsFixture> m_f;
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
};

void TestResultsDownload::fetchRegistersEverythingOnceAndLogs()
{
    const QByteArray csv = officialResults();
    const int rows = int(csv.count('\n')) - 1;
    LoopbackHttpServer server;
    server.serve(QStringLiteral("/euromillions.zip"),
                 zipOf({{QStringLiteral("euromillions_202002.csv"), csv}}));
    // An open draw of the file gets closed; none of its values is typed yet.
    m_f->addDraw(QStringLiteral("41/2026"), QDate(2026, 5, 22));

    ResultsDownload first(setup(server.url(QStringLiteral("/euromillions.zip"))));
    QCOMPARE(first.run(), ResultsDownload::Outcome::Fetched);
    QCOMPARE(first.results(), csv);
    const ResultsDownload::Registered registered =
        ResultsDownload::registerResults(*m_f->dm, m_component, first.results());
    QVERIFY2(registered.ok, qPrintable(registered.message));
    QCOMPARE(registered.summary.added, rows - 1);
    QCOMPARE(registered.summary.updated, 1);
    QCOMPARE(registered.summary.refused.size(), 0);
    QVERIFY2(registered.message.contains(QStringLiteral("%1 concursos novos").arg(rows - 1)),
             qPrintable(registered.message));

    // A second fetch brings nothing new and changes nothing.
    const QString before = dump();
    ResultsDownload second(setup(server.url(QStringLiteral("/euromillions.zip"))));
    QCOMPARE(second.run(), ResultsDownload::Outcome::Fetched);
    const ResultsDownload::Registered again =
        ResultsDownload::registerResults(*m_f->dm, m_component, second.results());
    QVERIFY(again.ok);
    QCOMPARE(again.summary.added + again.summary.updated, 0);
    QVERIFY2(again.message.contains(QStringLiteral("Não há resultados novos")),
             qPrintable(again.message));
    QCOMPARE(dump(), before);
    // Each fetch is noted beside the program.
    QCOMPARE(fileBytes(m_f->dir.filePath(QStringLiteral("WUPDATE.LOG"))).count(" results "), 2);
}

void TestResultsDownload::failedStepChangesNothing_data()
{
    QTest::addColumn<QString>("serve"); // how the server answers
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("says");
    const auto o = [](ResultsDownload::Outcome x) { return int(x); };
    QTest::newRow("never answers")
        << "hold" << o(ResultsDownload::Outcome::NoAnswer) << "não respondeu";
    QTest::newRow("404") << "404" << o(ResultsDownload::Outcome::ServerError) << "erro 404";
    QTest::newRow("cut half-way") << "cut" << o(ResultsDownload::Outcome::Interrupted)
                                  << "a ligação caiu";
    QTest::newRow("nobody listens")
        << "stopped" << o(ResultsDownload::Outcome::NoNetwork) << "não pôde ser contactado";
    QTest::newRow("not a zip") << "text" << o(ResultsDownload::Outcome::BadArchive)
                               << "não é um arquivo ZIP";
    QTest::newRow("path outside its folder")
        << "escape" << o(ResultsDownload::Outcome::BadArchive) << "nome inesperado";
    QTest::newRow("two files") << "two" << o(ResultsDownload::Outcome::BadArchive) << "2 ficheiros";
    QTest::newRow("1 GB entry declared")
        << "bomb" << o(ResultsDownload::Outcome::BadArchive) << "1024 MB";
    QTest::newRow("larger than it says")
        << "liar" << o(ResultsDownload::Outcome::BadArchive) << "o ficheiro r.csv do arquivo";
    QTest::newRow("over 20 MB") << "huge" << o(ResultsDownload::Outcome::TooLarge) << "20 MB";
    QTest::newRow("missing columns")
        << "columns" << o(ResultsDownload::Outcome::Fetched) << "faltam as colunas";
}

void TestResultsDownload::failedStepChangesNothing()
{
    QFETCH(QString, serve);
    QFETCH(int, outcome);
    QFETCH(QString, says);
    m_f->addDraw(QStringLiteral("40/2026"), QDate(2026, 5, 19));
    const QString before = dump();
    const QByteArray csv =
        fileBytes(QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv"));
    LoopbackHttpServer server;
    const QString path = QStringLiteral("/r.zip");
    using Answer = LoopbackHttpServer::Answer;
    if (serve == QLatin1String("hold"))
        server.hold(path);
    else if (serve == QLatin1String("404"))
        server.serve(path, Answer{404, "not found"});
    else if (serve == QLatin1String("cut"))
        server.serve(path, Answer{200, zipOf({{QStringLiteral("r.csv"), csv}}),
                                  LoopbackHttpServer::Mode::CutHalfWay});
    else if (serve == QLatin1String("stopped"))
        server.stop();
    else if (serve == QLatin1String("text"))
        server.serve(path, csv);
    else if (serve == QLatin1String("escape"))
        server.serve(path, zipOf({{QStringLiteral("../../eurok.csv"), csv}}));
    else if (serve == QLatin1String("two"))
        server.serve(path, zipOf({{QStringLiteral("a.csv"), csv}, {QStringLiteral("b.csv"), csv}}));
    else if (serve == QLatin1String("bomb"))
        server.serve(path, claimingSize(zipOf({{QStringLiteral("r.csv"), csv}}), 1u << 30));
    else if (serve == QLatin1String("liar"))
        server.serve(path, claimingSize(zipOf({{QStringLiteral("r.csv"), csv}}), 100));
    else if (serve == QLatin1String("huge"))
        server.serve(path, QByteArray(ResultsDownload::MaxArchiveSize + 1, 'x'));
    else if (serve == QLatin1String("columns"))
        server.serve(path, zipOf({{QStringLiteral("r.csv"), "Nome;Idade\nAna;30\n"}}));

    ResultsDownload download(setup(server.url(path), 700));
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(download.run()), outcome);
    QVERIFY(timer.elapsed() < 10000);
    QString message = download.describe(ResultsDownload::Outcome(outcome));
    if (outcome == int(ResultsDownload::Outcome::Fetched)) {
        const ResultsDownload::Registered r =
            ResultsDownload::registerResults(*m_f->dm, m_component, download.results());
        QVERIFY(!r.ok);
        message = r.message;
    }
    QVERIFY2(message.contains(says), qPrintable(message));
    QVERIFY2(message.contains(QStringLiteral("Nada foi alterado")), qPrintable(message));
    QCOMPARE(dump(), before);
}

void TestResultsDownload::sourceMustBeSafe_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("operator") << ResultsDownload::DefaultSource << true;
    QTest::newRow("plain http elsewhere") << "http://example.org/r.zip" << false;
    QTest::newRow("loopback") << "http://127.0.0.1:8080/r.zip" << true;
    QTest::newRow("localhost") << "http://localhost/r.zip" << true;
    QTest::newRow("ftp") << "ftp://example.org/r.zip" << false;
    QTest::newRow("file") << "file:///etc/passwd" << false;
    QTest::newRow("not an address") << "results" << false;
}

void TestResultsDownload::sourceMustBeSafe()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(ResultsDownload::sourceRefusal(QUrl(url)).isEmpty(), allowed);
    if (!allowed) {
        // Refused before anything is sent.
        ResultsDownload download(setup(QUrl(url)));
        QCOMPARE(download.run(), ResultsDownload::Outcome::BadSource);
        QVERIFY(!download.describe(ResultsDownload::Outcome::BadSource).isEmpty());
    }
}

QTEST_GUILESS_MAIN(TestResultsDownload)
#include "tst_resultsdownload.moc"
