/*
 * Runs sorteira-datafile, and in places sorteira-report, as child processes on a data folder that
 * init creates with the tool's own init command. Each test then checks the exit codes, the printed
 * text and the stored files. Most tests take a snapshot of the stored bytes through stored(), run
 * a command, and compare again to prove that a refused or failed run changed nothing.
 * changeStoredDraws alters the stored draws file by going through the tool's decrypt and encrypt
 * commands. Other tests hold the program's instance lock, serve zip archives from a loopback HTTP
 * server, or cap the child's file size with setrlimit to reach failure paths.
 */
#include "InstanceLock.h"
#include "LoopbackHttpServer.h"
#include "ProgramPaths.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// Both paths are fixed at build time: the tool in the build's binary directory, and the sample
// results file, holding six draws, in the source tree.
const QString Tool = QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-datafile");
const QString Sample = QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv");

struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// The environment defaults to the caller's own, so SORTEIRA_HOME is set only where a test inserts
// it. Waits up to 60 seconds, and a run that ends abnormally gives code -1.
Run run(const QStringList &arguments, const QString &tool = Tool,
        const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(tool, arguments);
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

// A missing or unreadable file reads as empty, so two snapshots of absent files compare equal.
QByteArray bytes(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Keeps only the mode bits under mask 07777, for example 0600 for a file only its owner can read
// and write. Returns -1 when stat fails, and stat follows symbolic links.
int modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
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
        // Every test starts from a folder made by the tool's init, and a failing init stops the
        // test before its body runs.
        QCOMPARE(run({QStringLiteral("init"), folder()}).code, 0);
    }

    void importTwiceThenExport();
    void refusedRowExitsWithOne();
    void notAResultsFileChangesNothing();
    void damagedStoredFileIsLeftAlone_data();
    void damagedStoredFileIsLeftAlone();
    void exportWritesNothingIntoTheDataFolder();
    void refusesWhileTheProgramRuns();
    void closedDrawsChangeOnlyWithReplace();
    void nothingInTheClearOutsideTheDataFolder();
    void fetchResultsFromTheOperator();
    void writesBeyondTheFileSizeLimitAreReported_data();
    void writesBeyondTheFileSizeLimitAreReported();
    void reportNeverGoesOverTheData_data();
    void reportNeverGoesOverTheData();
    void toolsSpeakTheProgramsLanguage();

private:
    // The data folder is the subfolder data of the temporary directory, which leaves room beside
    // it for outputs, links and plain copies.
    QString folder() const { return m_dir->filePath(QStringLiteral("data")); }
    // Changes the plain bytes of the stored draws file with `change`, as a
    // damaged disk or another program would, and stores it again.
    void changeStoredDraws(const std::function<void(QByteArray &)> &change)
    {
        // The plain copy is written beside the data folder, not inside it.
        const QString stored = QDir(folder()).filePath(QStringLiteral("eurok.dll"));
        const QString plain = m_dir->filePath(QStringLiteral("plain.mdb"));
        QCOMPARE(run({QStringLiteral("decrypt"), QStringLiteral("--force"), stored, plain}).code,
                 0);
        QByteArray content = bytes(plain);
        change(content);
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(content);
        f.close();
        // The altered copy is encrypted back over the stored file, replacing it.
        QCOMPARE(run({QStringLiteral("encrypt"), QStringLiteral("--force"), plain, stored}).code,
                 0);
        // The plain copy is removed so that no decrypted file is left behind by the helper.
        QFile::remove(plain);
    }
    QByteArray stored() const
    {
        // Joins the bytes of both stored files into one snapshot, so a change to either one shows
        // as a difference. A missing file adds nothing.
        return bytes(QDir(folder()).filePath(QStringLiteral("eurok.dll"))) +
               bytes(QDir(folder()).filePath(QStringLiteral("eurob.dll")));
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDataFileTool::importTwiceThenExport()
{
    const Run first = run({QStringLiteral("import-results"), folder(), Sample});
    QCOMPARE(first.code, 0);
    // The first import registers all six draws of the sample.
    QVERIFY2(first.out.contains(QStringLiteral("Concursos novos: 6")), qPrintable(first.out));
    const QByteArray after = stored();

    // Nothing new: the stored files are not even written again.
    const Run second = run({QStringLiteral("import-results"), folder(), Sample});
    QCOMPARE(second.code, 0);
    QVERIFY2(second.out.contains(QStringLiteral("Concursos sem alterações: 6")),
             qPrintable(second.out));
    QCOMPARE(stored(), after);

    const QString out = m_dir->filePath(QStringLiteral("csv"));
    // The export target is a folder, which receives draws.csv and results.csv.
    QCOMPARE(run({QStringLiteral("export"), folder(), out}).code, 0);
    const QList<QByteArray> draws =
        bytes(QDir(out).filePath(QStringLiteral("draws.csv"))).split('\n');
    // A header, six draw lines, and the empty piece after the final newline: splitting on newlines
    // gives 1 + 6 + 1.
    QCOMPARE(draws.size(), 1 + 6 + 1);
    // The first draw line has fields separated by semicolons, with the date written as
    // year-month-day.
    QCOMPARE(draws.at(1), QByteArray("10/2020;2020-02-04;21;23;33;35;47;6;7;1"));
    // Amounts are exported with a point and two decimals, as in 157970.00.
    QVERIFY(bytes(QDir(out).filePath(QStringLiteral("results.csv")))
                .contains("41/2026;2;2. prémio;Acertos 5 e 1 Estrela;157970.00;5;"));
}

void TestDataFileTool::refusedRowExitsWithOne()
{
    QByteArray content = bytes(Sample);
    // Changes the date on the row of draw 26040, so the tool refuses that one row.
    content.replace("26040;MARDI;19/05/2026", "26040;MARDI;20/05/2026");
    const QString file = m_dir->filePath(QStringLiteral("bad.csv"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    const Run r = run({QStringLiteral("import-results"), folder(), file});
    // One refused row makes the exit code 1 although the other five draws are still registered,
    // and the output names the row by its line number.
    QCOMPARE(r.code, 1);
    QVERIFY2(r.out.contains(QStringLiteral("Concursos novos: 5")), qPrintable(r.out));
    QVERIFY2(r.out.contains(QStringLiteral("Linha 3: ")), qPrintable(r.out));
}

void TestDataFileTool::damagedStoredFileIsLeftAlone_data()
{
    QTest::addColumn<QString>("command");
    // Both the command that writes and the one that only reads must refuse the damaged file.
    QTest::newRow("import-results") << "import-results";
    QTest::newRow("export") << "export";
}

// A stored draws file with a damaged page opens (its first page is sound)
// but fails SQLite's quick check, which the program makes of a fresh copy
// at start-up. The tools make it too: nothing is read or written.
void TestDataFileTool::damagedStoredFileIsLeftAlone()
{
    QFETCH(QString, command);
    changeStoredDraws([](QByteArray &db) {
        // Page 2's first free block points past the end of the page.
        const int pageSize = (uchar(db.at(16)) << 8) | uchar(db.at(17));
        // Page 2 begins at offset pageSize, and bytes 1 and 2 of a b-tree page header hold the
        // first free block's offset. For a 4096-byte page this writes 4094, high byte 0x0F first,
        // then 0xFE.
        db[pageSize + 1] = char((pageSize - 2) >> 8);
        db[pageSize + 2] = char((pageSize - 2) & 0xff);
    });
    const QByteArray before = stored();
    // The listing shows whether any file is added to or removed from the data folder.
    const QStringList listed = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString out = m_dir->filePath(QStringLiteral("csv"));
    // Export gets an output folder and import gets the sample file.
    const Run r = run({command, folder(), command == QLatin1String("export") ? out : Sample});
    QCOMPARE(r.code, 1);
    QVERIFY2(r.err.contains(QStringLiteral("eurok.dll is damaged")), qPrintable(r.err));
    QCOMPARE(stored(), before);
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), listed);
    // The export folder is not even created.
    QVERIFY(!QFileInfo::exists(out));
}

// A stored file whose schema version is no version the program wrote (-1)
// is brought up to date on the tool's private copy only: an export leaves
// no copy of it in the data folder.
void TestDataFileTool::exportWritesNothingIntoTheDataFolder()
{
    // Draws are imported first, so the export below has six draws to write.
    QVERIFY(run({QStringLiteral("import-results"), folder(), Sample}).code == 0);
    // Offset 60 of the SQLite header is the user version field. Four 0xff bytes read as a signed
    // big-endian integer give -1.
    changeStoredDraws([](QByteArray &db) { db.replace(60, 4, QByteArray(4, char(0xff))); });
    const QByteArray before = stored();
    const QStringList listed = QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const QString out = m_dir->filePath(QStringLiteral("csv"));
    const Run r = run({QStringLiteral("export"), folder(), out});
    QCOMPARE(r.code, 0);
    // A header plus six draws, each ending in a newline, gives seven newlines: the export still
    // succeeds in full.
    QCOMPARE(bytes(QDir(out).filePath(QStringLiteral("draws.csv"))).count('\n'), 1 + 6);
    // Both the folder listing and the stored bytes must be unchanged, so the upgraded copy was
    // placed nowhere in the data folder.
    QCOMPARE(QDir(folder()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), listed);
    QCOMPARE(stored(), before);
}

void TestDataFileTool::notAResultsFileChangesNothing()
{
    const QByteArray before = stored();
    // Any file from the source tree that is not a results file will do; this one is the build
    // description.
    const Run r = run({QStringLiteral("import-results"), folder(),
                       QStringLiteral(SORTEIRA_SOURCE_DIR "/CMakeLists.txt")});
    QCOMPARE(r.code, 1);
    // The refusal goes to the error output with exit 1, and nothing stored changes.
    QVERIFY2(r.err.contains(QStringLiteral("não é um ficheiro de resultados")), qPrintable(r.err));
    QCOMPARE(stored(), before);
}

void TestDataFileTool::refusesWhileTheProgramRuns()
{
    // Takes the same lock file the program takes for this folder, as a running program would.
    InstanceLock lock(ProgramPaths::forFolder(folder()).lockFile);
    // The lock must really be held, otherwise the refusals below would prove nothing.
    QCOMPARE(lock.tryLock(), InstanceLock::Result::Locked);
    const QByteArray before = stored();
    // Both import and export must end with 1 and say the program is running.
    for (const QString &command : {QStringLiteral("import-results"), QStringLiteral("export")}) {
        const Run r = run({command, folder(),
                           command == QLatin1String("export") ? m_dir->filePath("csv") : Sample});
        QCOMPARE(r.code, 1);
        QVERIFY2(r.err.contains(QStringLiteral("running")), qPrintable(r.err));
    }
    QCOMPARE(stored(), before);
}

void TestDataFileTool::closedDrawsChangeOnlyWithReplace()
{
    QCOMPARE(run({QStringLiteral("import-results"), folder(), Sample}).code, 0);
    const QByteArray before = stored();
    // The same file with another tier 3 value for 41/2026 (36 920,10 euros).
    QByteArray content = bytes(Sample);
    // The sample writes this amount with a decimal comma, and it is replaced by 5,00.
    content.replace(";36920,10;", ";5,00;");
    const QString file = m_dir->filePath(QStringLiteral("changed.csv"));
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(content);
    f.close();
    // Without --replace, a change to a draw already registered is refused with 1. The message
    // names the draw and mentions --replace.
    const Run refused = run({QStringLiteral("import-results"), folder(), file});
    QCOMPARE(refused.code, 1);
    QVERIFY2(refused.err.contains(QStringLiteral("41/2026: ")) &&
                 refused.err.contains(QStringLiteral("--replace")),
             qPrintable(refused.err));
    QCOMPARE(stored(), before);

    const Run replaced =
        run({QStringLiteral("import-results"), QStringLiteral("--replace"), folder(), file});
    QCOMPARE(replaced.code, 0);
    QVERIFY2(replaced.out.contains(QStringLiteral("Concursos actualizados: 1")),
             qPrintable(replaced.out));
    // With --replace the tool reports one updated draw and the stored bytes differ.
    QVERIFY(stored() != before);
}

void TestDataFileTool::nothingInTheClearOutsideTheDataFolder()
{
    // A killed run's decrypted copies, left in the work folder, go at the
    // next run; the run itself puts nothing into the system's temporary
    // folder, and leaves no work folder behind.
    const QString leftover = QDir(folder()).filePath(QStringLiteral("@/tool-killed"));
    QVERIFY(QDir().mkpath(leftover));
    QFile copy(QDir(leftover).filePath(QStringLiteral("eurob.mdb")));
    QVERIFY(copy.open(QIODevice::WriteOnly));
    copy.write("decrypted");
    copy.close();
    QTemporaryDir temp;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // TMPDIR points any temporary files of the tool into a folder the test can inspect.
    env.insert(QStringLiteral("TMPDIR"), temp.path());
    const QString out = m_dir->filePath(QStringLiteral("csv"));
    QCOMPARE(run({QStringLiteral("import-results"), folder(), Sample}, Tool, env).code, 0);
    QCOMPARE(run({QStringLiteral("export"), folder(), out}, Tool, env).code, 0);
    // Hidden entries count too.
    QVERIFY(QDir(temp.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
    // The whole @ folder, leftover included, must be gone after the two runs.
    QVERIFY(!QFileInfo::exists(QDir(folder()).filePath(QStringLiteral("@"))));
    // The export is the user's alone.
    QCOMPARE(modeOf(out), 0700);
    // The file gets 0600, read and write for the owner only, and the folder 0700, which also lets
    // the owner enter it.
    QCOMPARE(modeOf(QDir(out).filePath(QStringLiteral("draws.csv"))), 0600);
}

void TestDataFileTool::fetchResultsFromTheOperator()
{
    // The operator's archive, served on this machine.
    QByteArray zip;
    {
        // The archive is built in memory through a QBuffer and holds the sample as results.csv.
        // Closing the archive before the block ends completes it.
        QBuffer buffer(&zip);
        QuaZip archive(&buffer);
        QVERIFY(archive.open(QuaZip::mdCreate));
        QuaZipFile file(&archive);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("results.csv"))));
        file.write(bytes(Sample));
        file.close();
        archive.close();
    }
    LoopbackHttpServer server;
    server.serve(QStringLiteral("/results.zip"), zip);
    // The server answers while the tool runs: wait with the event loop going.
    auto fetch = [&](const QString &path) {
        QProcess p;
        QStringList args = {QStringLiteral("fetch-results"), folder()};
        // One string with several paths separated by spaces becomes several URLs, passed in that
        // order.
        for (const QString &one : path.split(QLatin1Char(' ')))
            args << server.url(one).toString();
        p.start(Tool, args);
        // If the child is still running after 60 seconds it is killed.
        if (!QTest::qWaitFor([&p] { return p.state() == QProcess::NotRunning; }, 60000))
            p.kill();
        // Unlike run(), the exit status is not checked here, so code is the raw exit code.
        return Run{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
                   QString::fromUtf8(p.readAllStandardError())};
    };
    const Run first = fetch(QStringLiteral("/results.zip"));
    QCOMPARE(first.code, 0);
    // The first fetch registers the sample's six draws.
    QVERIFY2(first.out.contains(QStringLiteral("6 concursos novos")), qPrintable(first.out));
    const QByteArray after = stored();
    const Run second = fetch(QStringLiteral("/results.zip"));
    QCOMPARE(second.code, 0);
    QVERIFY2(second.out.contains(QStringLiteral("Não há resultados novos")),
             qPrintable(second.out));
    // The second fetch finds nothing new and leaves the stored bytes as they were.
    QCOMPARE(stored(), after);
    const Run missing = fetch(QStringLiteral("/gone.zip"));
    QCOMPARE(missing.code, 1);
    // A path the server was not given makes the tool end with 1, and the error must quote 404.
    QVERIFY2(missing.err.contains(QStringLiteral("404")), qPrintable(missing.err));
    QCOMPARE(stored(), after);

    // Several archives, oldest first: those that can hold missing draws (all
    // of 2004 to 2016 here) and the newest, registered in one step.
    for (const char *month : {"200402", "201105"}) {
        QByteArray older;
        QBuffer buffer(&older);
        QuaZip archive(&buffer);
        QVERIFY(archive.open(QuaZip::mdCreate));
        QuaZipFile file(&archive);
        QVERIFY(file.open(QIODevice::WriteOnly, QuaZipNewInfo(QStringLiteral("older.csv"))));
        file.write(
            bytes(QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-%1-layout.csv")
                      .arg(QLatin1String(month).left(4))));
        file.close();
        archive.close();
        server.serve(QStringLiteral("/euromillions_%1.zip").arg(QLatin1String(month)), older);
    }
    // Killed while the last archive is on its way: the register is as it was.
    server.hold(QStringLiteral("/held.zip"));
    {
        QProcess p;
        p.start(Tool, {QStringLiteral("fetch-results"), folder(),
                       server.url(QStringLiteral("/euromillions_200402.zip")).toString(),
                       server.url(QStringLiteral("/euromillions_201105.zip")).toString(),
                       server.url(QStringLiteral("/held.zip")).toString()});
        // Waits until the held archive has been requested once, then kills the tool while that
        // request is open.
        QVERIFY(QTest::qWaitFor([&] { return server.requests(QStringLiteral("/held.zip")) == 1; },
                                60000));
        p.kill();
        QVERIFY(p.waitForFinished(10000));
    }
    // This is compared with the snapshot taken after the first fetch, so the two archives before
    // the held one left no trace either.
    QCOMPARE(stored(), after);
    const Run several = fetch(QStringLiteral("/euromillions_200402.zip /euromillions_201105.zip "
                                             "/results.zip"));
    QCOMPARE(several.code, 0);
    // The three archives together add eight draws in one run, and the error output must contain 3
    // of 3, matching the three URLs given.
    QVERIFY2(several.out.contains(QStringLiteral("8 concursos novos")), qPrintable(several.out));
    QVERIFY2(several.err.contains(QStringLiteral("3 of 3")), qPrintable(several.err));
}

void TestDataFileTool::reportNeverGoesOverTheData_data()
{
    QTest::addColumn<QString>("out");
    // Paths are relative to the temporary directory except the device, which stays absolute. Every
    // path is one the report must not write through.
    QTest::newRow("stored draws file") << "data/eurok.dll";
    QTest::newRow("stored bets file") << "data/eurob.dll";
    QTest::newRow("link to a stored file") << "link.pdf";
    QTest::newRow("through a linked folder") << "linked/sets.dll";
    QTest::newRow("device") << "/dev/full";
}

void TestDataFileTool::reportNeverGoesOverTheData()
{
    QFETCH(QString, out);
    QCOMPARE(run({QStringLiteral("import-results"), folder(), Sample}).code, 0);
    // link.pdf is a symbolic link to the stored draws file, and linked links to the whole data
    // folder, so linked/sets.dll reaches the settings file through it.
    QVERIFY(QFile::link(QDir(folder()).filePath(QStringLiteral("eurok.dll")),
                        m_dir->filePath(QStringLiteral("link.pdf"))));
    QVERIFY(QFile::link(folder(), m_dir->filePath(QStringLiteral("linked"))));
    // The snapshot also takes in the settings file, which only the linked-folder row aims at.
    const QByteArray before = stored() + bytes(QDir(folder()).filePath(QStringLiteral("sets.dll")));
    // Relative rows are placed in the temporary directory, while /dev/full is used as given.
    if (!out.startsWith(QLatin1Char('/')))
        out = m_dir->filePath(out);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // SORTEIRA_HOME makes the report read the folder just imported into.
    env.insert(QStringLiteral("SORTEIRA_HOME"), folder());
    const Run r = run({QStringLiteral("all-keys"), QStringLiteral("pdf"), out},
                      QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-report"), env);
    // Every row must end with 1 and an explanation on the error output.
    QCOMPARE(r.code, 1);
    QVERIFY(!r.err.isEmpty());
    QCOMPARE(stored() + bytes(QDir(folder()).filePath(QStringLiteral("sets.dll"))), before);
    // The link must still be a link and must not have been replaced by a regular file.
    QVERIFY(QFileInfo(m_dir->filePath(QStringLiteral("link.pdf"))).isSymLink());
    // A report elsewhere is written, for the user alone.
    const QString good = m_dir->filePath(QStringLiteral("r.pdf"));
    QCOMPARE(run({QStringLiteral("all-keys"), QStringLiteral("pdf"), good},
                 QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-report"), env)
                 .code,
             0);
    // A report written elsewhere gets mode 0600.
    QCOMPARE(modeOf(good), 0600);
}

// The tools write the program's texts, dates and amounts in the language
// chosen in the program, whatever the system's locale, or in the one
// --language names; the draws they register carry that language's labels.
void TestDataFileTool::toolsSpeakTheProgramsLanguage()
{
    const QString plain = m_dir->filePath(QStringLiteral("sets.dat"));
    QFile settings(plain);
    QVERIFY(settings.open(QIODevice::WriteOnly));
    // A plain settings text, encrypted below with --settings into sets.dll, the folder's settings
    // file.
    settings.write("[General]\nLang=4\nLeft=0\nTop=0\nTipDay=0\n");
    settings.close();
    QCOMPARE(
        run({QStringLiteral("encrypt"), QStringLiteral("--settings"), QStringLiteral("--force"),
             plain, QDir(folder()).filePath(QStringLiteral("sets.dll"))})
            .code,
        0);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LANG and LC_ALL are set to C, so the language cannot come from the system locale.
    env.insert(QStringLiteral("LANG"), QStringLiteral("C"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    // SORTEIRA_HOME names the same folder, so the tools find the settings just written.
    env.insert(QStringLiteral("SORTEIRA_HOME"), folder());

    const Run imported = run({QStringLiteral("import-results"), folder(), Sample}, Tool, env);
    QCOMPARE(imported.code, 0);
    // The import summary is expected in Spanish, not in the C locale's default.
    QVERIFY2(imported.out.contains(QStringLiteral("Sorteos nuevos: 6")), qPrintable(imported.out));
    const QString csv = m_dir->filePath(QStringLiteral("csv"));
    QCOMPARE(run({QStringLiteral("export"), folder(), csv}, Tool, env).code, 0);
    // The exported labels are in Spanish too, while the amount keeps the point format 157970.00.
    QVERIFY(
        bytes(QDir(csv).filePath(QStringLiteral("results.csv")))
            .contains(QStringLiteral("41/2026;2;2.ª categoría;5 Aciertos y 1 Estrella;157970.00;5;")
                          .toUtf8()));

    const QString report = QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-report");
    const QString spanish = m_dir->filePath(QStringLiteral("es.txt"));
    QCOMPARE(run({QStringLiteral("key"), QStringLiteral("txt"), spanish}, report, env).code, 0);
    const QString es = QString::fromUtf8(bytes(spanish));
    // The Spanish report writes dates as day/month/year and the amount with a point for thousands
    // and a comma for decimals. The amount is quoted because it holds a comma.
    for (const char *text : {"Sorteos de Euromillones", "Fecha del sorteo:,22/05/2026",
                             "2.ª categoría,5 Aciertos y 1 Estrella,5,\"157.970,00"})
        QVERIFY2(es.contains(QString::fromUtf8(text)), qPrintable(es));

    const QString english = m_dir->filePath(QStringLiteral("en.txt"));
    // --language en is given on the line while the settings still hold the other language.
    QCOMPARE(run({QStringLiteral("key"), QStringLiteral("txt"), english,
                  QStringLiteral("--language"), QStringLiteral("en")},
                 report, env)
                 .code,
             0);
    const QString en = QString::fromUtf8(bytes(english));
    // The stored labels stay in the register's language.
    for (const char *text : {"EuroMillions draws", "Draw date:,22/05/2026",
                             "2.ª categoría,5 Aciertos y 1 Estrella,5,\"€157,970.00\""})
        QVERIFY2(en.contains(QString::fromUtf8(text)), qPrintable(en));
}

void TestDataFileTool::writesBeyondTheFileSizeLimitAreReported_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<int>("limit"); // bytes a file may grow to
    QTest::newRow("import") << "import-results" << 20000;
    QTest::newRow("export") << "export" << 20000;
    // init runs on a new fresh folder, with a lower cap than the other two commands.
    QTest::newRow("init") << "init" << 4000;
}

// Under a file-size limit (ulimit -f) a write that would pass it fails; the
// tool says so and ends with 1, and the stored files stay as they were.
void TestDataFileTool::writesBeyondTheFileSizeLimitAreReported()
{
    QFETCH(QString, command);
    QFETCH(int, limit);
    const QByteArray before = stored();
    QStringList arguments{command};
    if (command == QLatin1String("init"))
        arguments << m_dir->filePath(QStringLiteral("fresh"));
    else
        arguments << folder()
                  << (command == QLatin1String("export") ? m_dir->filePath(QStringLiteral("csv"))
                                                         : Sample);
    QProcess p;
    // The modifier runs in the child between fork and exec, so only the tool is limited. Its soft
    // and hard limits are both set to the same number of bytes.
    p.setChildProcessModifier([limit] {
        const rlimit size{rlim_t(limit), rlim_t(limit)};
        ::setrlimit(RLIMIT_FSIZE, &size);
    });
    p.start(Tool, arguments);
    QVERIFY(p.waitForFinished(60000));
    const QString err = QString::fromUtf8(p.readAllStandardError());
    // Going past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. A normal exit
    // with 1 means the tool survived it and reported the failure.
    QCOMPARE(p.exitStatus(), QProcess::NormalExit);
    QCOMPARE(p.exitCode(), 1);
    // What to do in words, then the cause, not an empty detail.
    QVERIFY2(err.contains(QStringLiteral("Free some space")) &&
                 !err.trimmed().endsWith(QLatin1Char(':')),
             qPrintable(err));
    // The stored files keep their bytes even though a write failed part-way.
    QCOMPARE(stored(), before);
}

// A guiless main is enough, because the tests only start processes and serve files.
QTEST_GUILESS_MAIN(TestDataFileTool)
#include "tst_datafiletool.moc"
