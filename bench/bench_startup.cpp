// Start-up to the main window with a 20 MB draws database, splash wait set to
// zero: the time from starting the program until it reports its main window,
// against a bare Qt window plus `openssl enc` deciphering the same stored
// files, run in turns. Twice: as usual, the stored files found sound at an
// earlier start and unchanged since (the settings keep their digest), and as
// the first start after they changed (the pages of the copies checked).
#include "BenchFigures.h"
#include "CryptFile.h"
#include "PassPhrases.h"
#include "Rc4.h"
#include "Schema.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <csignal>
#include <cstdio>

// Builds a plain draws database and grows it until the file reaches targetBytes. Size is checked
// only after each commit, so the file can pass the target by up to one batch of 1000 draws and
// their 13 000 result rows.
static void fillDraws(const QString &path, qint64 targetBytes)
{
    QString error;
    schema::createDatabase(path, schema::drawsStatements(), &error);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "fill");
        db.setDatabaseName(path);
        db.open();
        QSqlQuery q(db);
        int n = 0;
        // QFileInfo is built anew on each pass, so it reads the file's current size after the last
        // commit.
        while (QFileInfo(path).size() < targetBytes) {
            db.transaction();
            for (int i = 0; i < 1000; ++i, ++n) {
                q.prepare("insert into DrawsEuro (E1,E2,E3,E4,E5,ES1,ES2,Chave,Data,isClosed) "
                          "values (1,2,3,4,5,6,7,?,?,1)");
                // Key "round/year" with 104 rounds a year, for example n = 105 gives "2/2005".
                q.addBindValue(QString("%1/%2").arg(n % 104 + 1).arg(2004 + n / 104));
                // Draws are three days apart from 2004-02-13, for example n = 1 gives 2004-02-16.
                q.addBindValue(QDate(2004, 2, 13).addDays(n * 3).toString(Qt::ISODate));
                q.exec();
                // Thirteen prize rows per draw. Only the first prize names a winner; the others
                // bind an empty string.
                for (int k = 1; k <= 13; ++k) {
                    q.prepare("insert into ResultsEuro (Chave,Premios,Acertos,Valor,"
                              "N_Vencedores_Total,Vencedor,Lang) values (?,?,?,?,?,?,1)");
                    q.addBindValue(QString("%1/%2").arg(n % 104 + 1).arg(2004 + n / 104));
                    q.addBindValue(QString("%1. prémio").arg(k));
                    q.addBindValue(QString("Acertos 5 e 2 Estrelas"));
                    q.addBindValue(qlonglong(k) * 123456789);
                    q.addBindValue(k * 1000);
                    q.addBindValue(k == 1 ? QString("Portugal") : QString());
                    q.exec();
                }
            }
            db.commit();
        }
        q.finish();
        db.close();
    }
    // Called after the block has closed, so the QSqlDatabase copies inside it are gone before the
    // connection name is removed.
    QSqlDatabase::removeDatabase("fill");
}

// Milliseconds from the start of `program` until it writes a line holding
// "ready" (to either channel); the program is then ended with SIGTERM.
static double timeToReady(const QString &program, const QProcessEnvironment &env)
{
    // Both channels are merged, so "ready" is found whether the program writes it to stdout or
    // stderr.
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::MergedChannels);
    QElapsedTimer t;
    t.start();
    p.start(program);
    QByteArray out;
    // The loop stops once "ready" has appeared or the process has ended. Each wait is capped at
    // one second, so a silent program is polled rather than waited on forever.
    while (!out.contains("ready") && p.state() != QProcess::NotRunning) {
        p.waitForReadyRead(1000);
        out += p.readAll();
    }
    out += p.readAll();
    // Elapsed time is taken before the program is stopped, so shutting down is not counted.
    const double ms = t.nsecsElapsed() / 1e6;
    if (!out.contains("ready")) {
        std::fprintf(stderr, "%s did not get ready: %s\n", qPrintable(program), out.constData());
        // A program that ends without "ready" aborts the whole benchmark with status 1.
        std::exit(1);
    }
    if (p.state() != QProcess::NotRunning)
        ::kill(pid_t(p.processId()), SIGTERM);
    p.waitForFinished(-1);
    return ms;
}

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QString bin = SORTEIRA_BIN_DIR;
    QTemporaryDir home, scratch;
    QByteArray said;
    // Creates the program's stored files in home. Its output goes to said.
    timeProcess(bin + "/sorteira-datafile", {"init", home.path()}, &said);
    const QString plain = scratch.filePath("draws.plain");
    fillDraws(plain, 20LL * 1024 * 1024);
    // Removes the draws file made by init so that the 20 MB database replaces it.
    QFile::remove(home.filePath("eurok.dll"));
    CryptFile(plain, home.filePath("eurok.dll"), DatabasePassPhrase(), true);
    std::printf("draws database: %.1f MB\n", QFileInfo(plain).size() / 1048576.0);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SORTEIRA_HOME", home.path());
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SORTEIRA_SPLASH_MS", "0");
    env.insert("SORTEIRA_MESSAGES", "stderr");
    // Keys are hex text because openssl's -K takes the raw key in hex.
    const QString databaseKey = QString::fromLatin1(DeriveFileKey(DatabasePassPhrase()).toHex());
    const QString settingsKey = QString::fromLatin1(DeriveFileKey(SettingsPassPhrase()).toHex());
    const auto openssl = [&](const QString &stored, const QString &key) {
        return timeProcess("openssl", {"enc", "-d", "-rc4", "-K", key, "-provider", "legacy",
                                       "-provider", "default", "-in", home.filePath(stored), "-out",
                                       scratch.filePath(stored + ".out")});
    };
    const auto readAll = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    const auto writeAll = [](const QString &path, const QByteArray &data) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
    };
    // The settings as made, which keep no digest of a file found sound, and
    // as a first start leaves them, which keep the draws file's.
    const QByteArray setsMade = readAll(home.filePath("sets.dll"));
    const QByteArray draws = readAll(home.filePath("eurok.dll"));
    // A first start that checks the stored files and leaves a settings file holding the draws
    // file's digest.
    timeToReady(bin + "/sorteira", env);
    const QByteArray setsChecked = readAll(home.filePath("sets.dll"));
    // Deciphers the settings into text so the digest can be looked for.
    CryptFile(home.filePath("sets.dll"), scratch.filePath("sets.txt"), SettingsPassPhrase(), false);
    const QByteArray digest =
        QCryptographicHash::hash(draws, QCryptographicHash::Sha256).toHex().toLower();
    // Both sides are compared in lower case, so the check passes whatever case the settings use
    // for the hex digest.
    const bool kept =
        readAll(scratch.filePath("sets.txt")).toLower().contains("eurok.dll=" + digest);

    Samples ours, checked, bare, decryption, baseline;
    const int rounds = roundsFromEnvironment(9);
    // Each round runs in turns: the usual start with the digest kept, then the baseline, then a
    // start from the settings as made, which must check the pages again.
    for (int round = 0; round < rounds; ++round) {
        writeAll(home.filePath("sets.dll"), setsChecked);
        ours.add(timeToReady(bin + "/sorteira", env));
        const double window = timeToReady(bin + "/bench_bare_window", env);
        const double files = openssl("sets.dll", settingsKey) + openssl("eurob.dll", databaseKey) +
                             openssl("eurok.dll", databaseKey);
        bare.add(window);
        decryption.add(files);
        // The baseline is the bare window plus deciphering all three stored files.
        baseline.add(window + files);
        writeAll(home.filePath("sets.dll"), setsMade);
        checked.add(timeToReady(bin + "/sorteira", env));
    }
    // Sizes are compared first, so a file of the wrong size is never read whole.
    const bool same = QFile(scratch.filePath("eurok.dll.out")).size() == QFileInfo(plain).size() &&
                      readAll(scratch.filePath("eurok.dll.out")) == readAll(plain);
    // Neither kind of start may rewrite the stored draws file.
    const bool unchanged = readAll(home.filePath("eurok.dll")) == draws;
    std::printf("%d rounds in turns; bare window %.1f ms (min %.1f), openssl on the three "
                "stored files %.1f ms (min %.1f); draws deciphered by openssl %s; the draws file's "
                "digest %s in the settings after the first start; stored draws %s by the starts\n",
                rounds, bare.median(), bare.min(), decryption.median(), decryption.min(),
                same ? "whole, as the program's own" : "NOT WHOLE", kept ? "kept" : "NOT KEPT",
                unchanged ? "unchanged" : "CHANGED");
    printComparison("Start-up to the main window, 20 MB draws file (offscreen), stored files found "
                    "sound at an earlier start (their digest kept)",
                    ours, "bare Qt window + `openssl enc -d` of the stored files", baseline, 1.3);
    printComparison("Start-up to the main window, the first after the stored files changed (pages "
                    "checked)",
                    checked, "bare Qt window + `openssl enc -d` of the stored files", baseline,
                    1.3);
    // The tables have already been printed when a mismatch turns the exit status to 1.
    if (!same || !kept || !unchanged) {
        std::fprintf(stderr, "bench_startup: the files do not agree\n");
        return 1;
    }
    return 0;
}
