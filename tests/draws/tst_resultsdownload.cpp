/*
 * Runs the results download against a loopback HTTP server on this machine and checks what it
 * fetches, what it refuses and what it leaves in the register. Each test gets a fresh DrawsFixture
 * and a loaded PrizeComponent from init(). The setup() helpers build a ResultsDownload::Setup
 * whose log lives in the fixture's folder. run() returns an Outcome, and results() hands the
 * fetched CSV bytes to registerResults, which writes them through the fixture's data module.
 * dump() condenses the results and draws tables into one string, so a failing case can prove that
 * nothing changed.
 */
#include "DrawsFixture.h"
#include "LoopbackHttpServer.h"
#include "PrizeEvaluation.h"
#include "ResultsDownload.h"

#include <QBuffer>
#include <QFile>
#include <QSqlQuery>
#include <QTest>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {

// An empty array stands for a file that cannot be opened, so callers can test isEmpty() to fall
// back or to detect absence.
QByteArray fileBytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The operator's export, whole when the shared data is beside the sources,
// else the small sample the import tests use.
QByteArray officialResults()
{
    // The whole export is preferred. An empty read, whether the file is missing or empty, falls
    // back to the sample that ships with the tests.
    const QByteArray whole =
        fileBytes(QStringLiteral(SORTEIRA_SOURCE_DIR "/../shared/data/euromillions_202002.csv"));
    return whole.isEmpty() ? fileBytes(QStringLiteral(SORTEIRA_SOURCE_DIR
                                                      "/tests/draws/data/results-sample.csv"))
                           : whole;
}

// A ZIP archive holding `entries` (name, content), as the operator serves it.
QByteArray zipOf(const QList<QPair<QString, QByteArray>> &entries)
{
    // QBuffer writes straight into bytes. The inner scope ends the QuaZip before bytes is
    // returned, after close() has written the archive's directory.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    {
        QuaZip zip(&buffer);
        // qFatal aborts the whole test process, so a fixture that cannot be built never reaches an
        // assertion.
        if (!zip.open(QuaZip::mdCreate))
            qFatal("cannot make a zip");
        for (const auto &entry : entries) {
            QuaZipFile file(&zip);
            // Each entry is written and closed before the next one is opened. The ZIP writer takes
            // one open entry at a time.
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
    // ZIP headers store sizes little-endian, so the low byte comes first. For example, 100 becomes
    // 0x64,0,0,0, and 1u << 30 becomes 0,0,0,0x40.
    const char bytes[4] = {char(size & 0xff), char((size >> 8) & 0xff), char((size >> 16) & 0xff),
                           char((size >> 24) & 0xff)};
    // Only the first local and the first central header are found, so this is meant for archives
    // of one entry.
    const int local = zip.indexOf("PK\x03\x04");
    const int central = zip.indexOf("PK\x01\x02");
    // In the ZIP format the uncompressed size sits 22 bytes into a local file header and 24 bytes
    // into a central directory header. Both are patched so the two claims agree.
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
    // Messages and amounts are checked as Portuguese text, so the default locale is fixed once for
    // every test.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Portugal)); }
    void init()
    {
        // A new fixture per test means each one starts from an empty register and no log file.
        m_f = std::make_unique<DrawsFixture>();
        // The prize component is loaded from the build folder before each test. A load failure
        // fails that test rather than the later registration.
        QVERIFY(m_component.load());
    }
    void cleanup() { m_f.reset(); }

    void fetchRegistersEverythingOnceAndLogs();
    void failedStepChangesNothing_data();
    void failedStepChangesNothing();
    void sourceMustBeSafe_data();
    void sourceMustBeSafe();
    void wholeHistoryFromOneArchivePerPeriod();
    void onlyArchivesThatCanHoldMissingDraws_data();
    void onlyArchivesThatCanHoldMissingDraws();
    void upToDateRegisterFetchesTheNewestOnly();
    void cancelledAtTheEndIsLogged();
    void settingListsTheArchives();

private:
    // Convenience for the common case of a single source address.
    ResultsDownload::Setup setup(const QUrl &url, int timeoutMs = 5000) const
    {
        return setup(QList<QUrl>{url}, timeoutMs);
    }
    ResultsDownload::Setup setup(const QList<QUrl> &urls, int timeoutMs = 5000) const
    {
        ResultsDownload::Setup s;
        s.sources = urls;
        s.timeoutMs = timeoutMs;
        // The log goes into the fixture's folder, so tests can count its entries and it disappears
        // with the fixture.
        s.logPath = m_f->dir.filePath(QStringLiteral("WUPDATE.LOG"));
        return s;
    }
    // Produces "count:sum" of the results values followed by the draw count. For example, one open
    // draw and no results give "0:0" then "1", that is "0:01". coalesce keeps an empty table from
    // yielding NULL, which would null the whole concatenation.
    QString dump()
    {
        return DataFixture::scalar(m_f->keys,
                                   QStringLiteral("select count(*) || ':' || coalesce(sum(Valor), "
                                                  "0) from ResultsEuro"))
                   .toString() +
               DataFixture::scalar(m_f->keys, QStringLiteral("select count(*) from DrawsEuro"))
                   .toString();
    }

    // Owned through unique_ptr so cleanup() can destroy it between tests and init() can rebuild
    // it.
    std::unique_ptr<DrawsFixture> m_f;
    PrizeComponent m_component{QStringLiteral(SORTEIRA_BIN_DIR "/Tavorin")};
};

void TestResultsDownload::fetchRegistersEverythingOnceAndLogs()
{
    const QByteArray csv = officialResults();
    // Counts data rows as newlines minus the header's, assuming every line ends with a newline.
    // For example, a header and six rows give seven newlines, so rows is 6.
    const int rows = int(csv.count('\n')) - 1;
    LoopbackHttpServer server;
    server.serve(QStringLiteral("/euromillions.zip"),
                 zipOf({{QStringLiteral("euromillions_202002.csv"), csv}}));
    // An open draw of the file gets closed; none of its values is typed yet.
    m_f->addDraw(QStringLiteral("41/2026"), QDate(2026, 5, 22));

    ResultsDownload first(setup(server.url(QStringLiteral("/euromillions.zip"))));
    QCOMPARE(first.run(), ResultsDownload::Outcome::Fetched);
    QCOMPARE(first.results().size(), 1);
    // The fetched payload must equal the CSV inside the served archive byte for byte.
    QCOMPARE(first.results().at(0).results, csv);
    const ResultsDownload::Registered registered =
        ResultsDownload::registerResults(*m_f->dm, m_component, first.results());
    QVERIFY2(registered.ok, qPrintable(registered.message));
    // Every file row but the pre-existing draw's is new, hence rows - 1 added and one updated.
    QCOMPARE(registered.summary.added, rows - 1);
    QCOMPARE(registered.summary.updated, 1);
    QCOMPARE(registered.summary.refused.size(), 0);
    QVERIFY2(registered.message.contains(QStringLiteral("%1 concursos novos").arg(rows - 1)),
             qPrintable(registered.message));

    // A second fetch brings nothing new and changes nothing.
    const QString before = dump();
    // A second download object hits the same address. The server still serves the same archive.
    ResultsDownload second(setup(server.url(QStringLiteral("/euromillions.zip"))));
    QCOMPARE(second.run(), ResultsDownload::Outcome::Fetched);
    const ResultsDownload::Registered again =
        ResultsDownload::registerResults(*m_f->dm, m_component, second.results());
    QVERIFY(again.ok);
    QCOMPARE(again.summary.added + again.summary.updated, 0);
    QVERIFY2(again.message.contains(QStringLiteral("Não há resultados novos")),
             qPrintable(again.message));
    // Comparing the dump proves the second registration wrote nothing, not just that it reported
    // nothing.
    QCOMPARE(dump(), before);
    // Each fetch is noted beside the program.
    QCOMPARE(fileBytes(m_f->dir.filePath(QStringLiteral("WUPDATE.LOG"))).count(" results "), 2);
}

void TestResultsDownload::failedStepChangesNothing_data()
{
    // Each row names a server behaviour, the Outcome the download must return (stored as an int),
    // and a fragment the user's message must contain.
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
    QTest::newRow("empty answer") << "empty" << o(ResultsDownload::Outcome::BadArchive)
                                  << "o ficheiro recebido está vazio";
    QTest::newRow("zip of no file")
        << "no entry" << o(ResultsDownload::Outcome::BadArchive) << "ZIP recebido está vazio";
    QTest::newRow("zip cut short")
        << "cut zip" << o(ResultsDownload::Outcome::BadArchive) << "está cortado";
    QTest::newRow("whole fetch too long")
        << "slow" << o(ResultsDownload::Outcome::NoAnswer) << "não terminou em";
    QTest::newRow("redirect to plain http elsewhere")
        << "redirect" << o(ResultsDownload::Outcome::BadRedirect) << "não é seguro";
    // The fetch itself succeeds here. The failure and its message come from registration, where
    // every row has an invalid star.
    QTest::newRow("every row refused")
        << "refused" << o(ResultsDownload::Outcome::Fetched) << "Nenhuma das 6 linhas";
    QTest::newRow("path outside its folder")
        << "escape" << o(ResultsDownload::Outcome::BadArchive) << "nome inesperado";
    QTest::newRow("two files") << "two" << o(ResultsDownload::Outcome::BadArchive) << "2 ficheiros";
    // The archive's headers claim 1 GiB for its one entry, and the message must report it in MB.
    QTest::newRow("1 GB entry declared")
        << "bomb" << o(ResultsDownload::Outcome::BadArchive) << "1024 MB";
    // Headers claim 100 bytes, so the real entry is larger than declared.
    QTest::newRow("larger than it says")
        << "liar" << o(ResultsDownload::Outcome::BadArchive) << "o ficheiro r.csv do arquivo";
    // One byte over MaxArchiveSize, and not even a ZIP. The size check alone must stop it.
    QTest::newRow("over 20 MB") << "huge" << o(ResultsDownload::Outcome::TooLarge) << "20 MB";
    QTest::newRow("missing columns")
        << "columns" << o(ResultsDownload::Outcome::Fetched) << "faltam as colunas";
}

// Every case starts with one open draw and takes a dump first. Whatever goes wrong, the register
// must match that dump afterwards and the message must say that nothing was changed.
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
    // "hold" accepts the request and never answers. "slow" does the same, but under a different
    // pair of timeouts.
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
    else if (serve == QLatin1String("empty"))
        server.serve(path, QByteArray());
    else if (serve == QLatin1String("no entry"))
        server.serve(path, zipOf({}));
    else if (serve == QLatin1String("cut zip")) {
        const QByteArray zip = zipOf({{QStringLiteral("r.csv"), csv}});
        // Half of a valid archive: the ending structures the reader needs are missing.
        server.serve(path, zip.left(zip.size() / 2));
    } else if (serve == QLatin1String("slow"))
        server.hold(path);
    else if (serve == QLatin1String("redirect"))
        server.redirect(path, QUrl(QStringLiteral("http://example.org/r.zip")));
    else if (serve == QLatin1String("refused")) {
        // The sample with every star out of the pool.
        QList<QByteArray> lines = csv.split('\n');
        // The star column is found by header name, so the sample's column order does not matter.
        const int star = lines.at(0).split(';').indexOf("etoile_1");
        for (int i = 1; i < lines.size(); ++i) {
            QList<QByteArray> f = lines.at(i).split(';');
            // Lines with too few fields, such as the empty one after the final newline, are left
            // alone.
            if (f.size() > star) {
                // 13 lies outside the star pool, so registration must refuse every row.
                f[star] = "13";
                lines[i] = f.join(';');
            }
        }
        server.serve(path, zipOf({{QStringLiteral("r.csv"), lines.join('\n')}}));
    }

    // 700 ms makes the held cases give up quickly. For "slow" the per-step limit stays at 5000 ms
    // while the whole fetch gets 700 ms, so only the whole-fetch limit can fire.
    ResultsDownload::Setup s = setup(server.url(path), serve == QLatin1String("slow") ? 5000 : 700);
    if (serve == QLatin1String("slow"))
        s.wholeTimeoutMs = 700;
    ResultsDownload download(s);
    QElapsedTimer timer;
    timer.start();
    QCOMPARE(int(download.run()), outcome);
    // The 10 s bound confirms that the timeouts were applied and the run did not wait
    // indefinitely.
    QVERIFY(timer.elapsed() < 10000);
    // For fetch failures describe() gives the user's message. For a successful fetch the message
    // must instead come from registration, which must report failure.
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
    // The operator's default address must pass, along with any http address on loopback. Other
    // hosts over plain http, other schemes and non-addresses are refused.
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
    // An empty refusal string means the address is accepted.
    QCOMPARE(ResultsDownload::sourceRefusal(QUrl(url)).isEmpty(), allowed);
    if (!allowed) {
        // Refused before anything is sent.
        ResultsDownload download(setup(QUrl(url)));
        // A refused address ends run() with BadSource, and describe() must still offer a message
        // for it.
        QCOMPARE(download.run(), ResultsDownload::Outcome::BadSource);
        QVERIFY(!download.describe(ResultsDownload::Outcome::BadSource).isEmpty());
    }
}

namespace {

// The archives of the operator, one for each period of the rules, as the
// fixtures of the import tests hold them (four draws each; six for today's).
struct Archives
{
    // Filled by the constructor in the same order as paths, so urls.at(i) serves paths.at(i).
    QList<QUrl> urls;
    QStringList paths = {
        QStringLiteral("/euromillions_200402.zip"), QStringLiteral("/euromillions_201105.zip"),
        QStringLiteral("/euromillions_201609.zip"), QStringLiteral("/euromillions_202002.zip")};
    explicit Archives(LoopbackHttpServer &server)
    {
        // Data files matched to paths by index: the first path serves the first file, and so on.
        const QStringList files = {"results-2004-layout.csv", "results-2011-layout.csv",
                                   "results-2016-layout.csv", "results-sample.csv"};
        for (int i = 0; i < paths.size(); ++i) {
            const QByteArray csv =
                fileBytes(QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/") + files.at(i));
            server.serve(
                paths.at(i),
                zipOf({{paths.at(i).mid(1).replace(QStringLiteral(".zip"), QStringLiteral(".csv")),
                        csv}}));
            urls << server.url(paths.at(i));
        }
    }
};

// Every draw day of the game from the first to `last`.
QVector<QDate> calendar(const QDate &last)
{
    QVector<QDate> days;
    // Fridays from 13 February 2004, with Tuesdays added from 10 May 2011, checked day by day.
    for (QDate d(2004, 2, 13); d <= last; d = d.addDays(1))
        if (d.dayOfWeek() == Qt::Friday ||
            (d.dayOfWeek() == Qt::Tuesday && d >= QDate(2011, 5, 10)))
            days << d;
    return days;
}

} // namespace

// An empty register fetches every archive, oldest first, and registers all
// their draws in one go, each period's tiers by hit pattern.
void TestResultsDownload::wholeHistoryFromOneArchivePerPeriod()
{
    LoopbackHttpServer server;
    const Archives archives(server);
    ResultsDownload download(setup(archives.urls));
    // With an empty register, keepNeededFor must leave all four sources in place, as the next
    // check shows.
    download.keepNeededFor(*m_f->dm);
    QCOMPARE(download.setup().sources, archives.urls);
    QList<int> started;
    connect(&download, &ResultsDownload::archiveStarted, this,
            [&started](int index, int count, const QUrl &) { started << index * 10 + count; });
    QCOMPARE(download.run(), ResultsDownload::Outcome::Fetched);
    QCOMPARE(started, (QList<int>{4, 14, 24, 34}));
    QCOMPARE(download.results().size(), 4);
    // Each archive is requested exactly once, with no retries or duplicate fetches.
    for (const QString &path : archives.paths)
        QCOMPARE(server.requests(path), 1);
    const ResultsDownload::Registered r =
        ResultsDownload::registerResults(*m_f->dm, m_component, download.results());
    QVERIFY2(r.ok, qPrintable(r.message));
    // The four draws of each older archive plus the six of the current sample.
    QCOMPARE(r.summary.added, 4 + 4 + 4 + 6);
    QVERIFY2(r.summary.refused.isEmpty(), qPrintable(r.summary.text()));
    // 4 numbers alone, before September 2016, was rank 6.
    QCOMPARE(
        DataFixture::scalar(m_f->keys, QStringLiteral("select Valor from ResultsEuro where Chave = "
                                                      "'1/2004' order by ID limit 1 offset 6"))
            .toLongLong(),
        Money::fromCents(4730).raw());
    // Each archive's fetch in the log.
    QCOMPARE(fileBytes(m_f->dir.filePath(QStringLiteral("WUPDATE.LOG"))).count(" Fetched"), 4);
}

void TestResultsDownload::onlyArchivesThatCanHoldMissingDraws_data()
{
    // A fixed "today" keeps the calendar, and so the expected archives, the same on every run.
    const QDate today(2026, 5, 26);
    const QVector<QDate> all = calendar(today);
    QTest::addColumn<QVector<QDate>>("closed");
    // Indices into the six DefaultSources, oldest first.
    QTest::addColumn<QList<int>>("taken"); // of the operator's six archives
    QTest::newRow("empty register") << QVector<QDate>() << QList<int>{0, 1, 2, 3, 4, 5};
    QTest::newRow("up to date") << all << QList<int>{5};
    // Ten recent draws missing still only need the newest archive.
    QTest::newRow("missing the last ten") << all.mid(0, all.size() - 10) << QList<int>{5};
    QVector<QDate> gap2012 = all;
    gap2012.removeOne(QDate(2012, 6, 1));
    QTest::newRow("a draw of 2012 missing") << gap2012 << QList<int>{1, 5};
    // February 2014 starts an archive; the one before may still hold it.
    QVector<QDate> gap2014 = all;
    gap2014.removeOne(QDate(2014, 2, 7));
    QTest::newRow("a draw of February 2014 missing") << gap2014 << QList<int>{1, 2, 5};
    // A register holding only draws from 4 February 2020 on misses everything earlier, so every
    // archive is needed.
    QTest::newRow("from 2020 only")
        << all.mid(all.indexOf(QDate(2020, 2, 4))) << QList<int>{0, 1, 2, 3, 4, 5};
}

void TestResultsDownload::onlyArchivesThatCanHoldMissingDraws()
{
    QFETCH(QVector<QDate>, closed);
    QFETCH(QList<int>, taken);
    QList<QUrl> sources;
    for (const QString &s : ResultsDownload::DefaultSources)
        sources << QUrl(s);
    QList<QUrl> expected;
    for (int i : taken)
        expected << sources.at(i);
    // neededSources takes the same fixed date as the data, so its view of the calendar matches the
    // expected lists.
    QCOMPARE(ResultsDownload::neededSources(sources, closed, QDate(2026, 5, 26)), expected);
    // An address not named by its month is always taken.
    const QUrl other(QStringLiteral("https://example.org/results.zip"));
    // The extra address has no month in its name, so it cannot be ruled out by date.
    QVERIFY(ResultsDownload::neededSources({other, sources.last()}, closed, QDate(2026, 5, 26))
                .contains(other));
}

// A register holding every draw up to the last ten fetches the newest
// archive alone.
void TestResultsDownload::upToDateRegisterFetchesTheNewestOnly()
{
    // Built up to the real current date, because keepNeededFor judges the register against today.
    const QVector<QDate> all = calendar(QDate::currentDate());
    {
        QSqlDatabase db = m_f->dm->ConnectionKeys.database();
        // One transaction around the bulk insert keeps thousands of rows from being committed one
        // by one.
        QSqlQuery q(db);
        QVERIFY(db.transaction());
        QVERIFY(q.prepare(QStringLiteral("insert into DrawsEuro (Chave, Data, isClosed) values "
                                         "(?, ?, 1)")));
        for (int i = 0; i < all.size() - 10; ++i) {
            // Placeholder keys like "0/x", unique per row. Only the dates and the closed flag
            // matter here.
            q.addBindValue(QStringLiteral("%1/x").arg(i));
            q.addBindValue(all.at(i).toString(Qt::ISODate));
            QVERIFY(q.exec());
        }
        QVERIFY(db.commit());
    }
    LoopbackHttpServer server;
    const Archives archives(server);
    ResultsDownload download(setup(archives.urls));
    download.keepNeededFor(*m_f->dm);
    // Every draw but the last ten is closed, so only the newest archive remains.
    QCOMPARE(download.setup().sources, QList<QUrl>{archives.urls.last()});
    QCOMPARE(download.run(), ResultsDownload::Outcome::Fetched);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(server.requests(archives.paths.at(i)), 0);
    QCOMPARE(server.requests(archives.paths.last()), 1);
}

// A fetch still under way when the program ends is noted in the log.
void TestResultsDownload::cancelledAtTheEndIsLogged()
{
    LoopbackHttpServer server;
    // The request is held so the download is still in flight when its object goes out of scope.
    server.hold(QStringLiteral("/r.zip"));
    {
        ResultsDownload download(setup(server.url(QStringLiteral("/r.zip"))));
        download.start();
        // Waits until the request has reached the server, so the destruction below cancels a fetch
        // that has really started.
        QTRY_COMPARE(server.requests(QStringLiteral("/r.zip")), 1);
    }
    const QByteArray log = fileBytes(m_f->dir.filePath(QStringLiteral("WUPDATE.LOG")));
    // Destroying a running download must write a "Cancelled" entry for its address.
    QVERIFY2(log.contains("/r.zip Cancelled"), log.constData());
}

void TestResultsDownload::settingListsTheArchives()
{
    QStringList defaults;
    // Empty settings give the program's default sources.
    for (const QUrl &url : ResultsDownload::programSetup(QString(), QString()).sources)
        defaults << url.toString();
    QCOMPARE(defaults, ResultsDownload::DefaultSources);
    QVERIFY(defaults.first().endsWith(QLatin1String("_200402.zip")));
    QVERIFY(defaults.last().endsWith(QLatin1String("_202002.zip")));
    // A comma-separated setting is split, and the spaces and tab around each address are trimmed.
    const QList<QUrl> two =
        ResultsDownload::programSetup(
            QStringLiteral(" https://a.example/1.zip,\thttps://b.example/2.zip "), QString())
            .sources;
    QCOMPARE(two, (QList<QUrl>{QUrl(QStringLiteral("https://a.example/1.zip")),
                               QUrl(QStringLiteral("https://b.example/2.zip"))}));
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this source file.
QTEST_GUILESS_MAIN(TestResultsDownload)
#include "tst_resultsdownload.moc"
