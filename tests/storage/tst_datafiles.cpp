/*
 * Tests storing the bets and keys databases as one pair, and finishing or undoing a pair store
 * that was killed. Also tests the private work folders of tools, and where and with what modes
 * files for the user may be written. init makes a program folder inside a temporary folder, with
 * plain old stored files in it and two plain databases of 1000 and 100000 bytes beside it.
 * cryptfile_testing::blockHook lets a test make CryptFile fail part way, and cleanup clears it
 * after every test.
 */
#include "CryptFile.h"
#include "DataFiles.h"
#include "OutputFile.h"
#include "PassPhrases.h"
#include "ProgramError.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// A missing file reads as the text <missing>, so it never equals an empty file.
QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// What a stored file deciphers to.
QByteArray plain(const QString &stored, const QString &scratch)
{
    // Deciphers with the database pass phrase; false in fourth place selects deciphering, the
    // reverse of how the backup test makes stored files.
    CryptFile(stored, scratch, DatabasePassPhrase(), false, false);
    return readFile(scratch);
}

// Returns the permission bits including setuid, setgid and sticky, or 0 when stat fails, which
// matches no expected mode.
mode_t modeOf(const QString &path)
{
    struct stat st;
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? (st.st_mode & 07777) : 0;
}

} // namespace

// The two stored databases written as one, and files written for the user
// that never land on the program's own data.
class TestDataFiles : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // forFolder runs twice: once to learn the program folder to create, and again once that folder
    // exists on disk. The stored files hold plain text, not cipher, so tests can read them
    // directly to see they were left alone.
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_paths = ProgramPaths::forFolder(m_dir->filePath(QStringLiteral("data")));
        QVERIFY(QDir().mkpath(m_paths.programFolder));
        m_paths = ProgramPaths::forFolder(m_paths.programFolder);
        writeFile(m_paths.eurobDll, "old bets");
        writeFile(m_paths.eurokDll, "old keys");
        m_bets = m_dir->filePath(QStringLiteral("eurob.mdb"));
        m_keys = m_dir->filePath(QStringLiteral("eurok.mdb"));
        // At 100000 bytes the keys input is large enough to pass the 50000 count where
        // failedStoreKeepsTheStoredPair throws; the bets input, at 1000, is not.
        writeFile(m_bets, QByteArray(1000, 'b'));
        writeFile(m_keys, QByteArray(100000, 'k'));
    }
    // The hook is global, so it is cleared here even when a test fails before clearing it itself.
    void cleanup() { cryptfile_testing::blockHook = nullptr; }

    void pairIsStoredWhole();
    void failedStoreKeepsTheStoredPair();
    void interruptedStoreIsFinishedOrUndone_data();
    void interruptedStoreIsFinishedOrUndone();
    void toolFoldersArePrivateAndCleared();
    void outputsNeverGoOverTheData_data();
    void outputsNeverGoOverTheData();
    void outputsArePrivate();

private:
    QString scratch() const { return m_dir->filePath(QStringLiteral("scratch")); }
    // Hidden and system entries are listed too, sorted by name, so a leftover .new, mark or
    // temporary file would show.
    QStringList programFiles() const
    {
        return QDir(m_paths.programFolder)
            .entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    }

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramPaths m_paths;
    QString m_bets, m_keys;
};

// After a store, both stored files decipher to exactly the inputs and no other file is left in the
// program folder.
void TestDataFiles::pairIsStoredWhole()
{
    DataFiles(m_paths).storeDatabases(m_bets, m_keys);
    QCOMPARE(plain(m_paths.eurobDll, scratch()), QByteArray(1000, 'b'));
    QCOMPARE(plain(m_paths.eurokDll, scratch()), QByteArray(100000, 'k'));
    QCOMPARE(programFiles(), (QStringList{"eurob.dll", "eurok.dll"}));
}

void TestDataFiles::failedStoreKeepsTheStoredPair()
{
    // The disk fills up while the second file is written: the first one,
    // complete by then, must not take the stored file's place alone.
    cryptfile_testing::blockHook = [](qint64 done) {
        if (done >= 50000)
            throw FileError(QStringLiteral("No space left on device"));
    };
    QVERIFY_THROWS_EXCEPTION(FileError, DataFiles(m_paths).storeDatabases(m_bets, m_keys));
    cryptfile_testing::blockHook = nullptr;
    QCOMPARE(readFile(m_paths.eurobDll), QByteArray("old bets"));
    QCOMPARE(readFile(m_paths.eurokDll), QByteArray("old keys"));
    QCOMPARE(programFiles(), (QStringList{"eurob.dll", "eurok.dll"}));
    // The failed store cleaned up after itself, so the next start finds nothing to finish or undo.
    QCOMPARE(DataFiles(m_paths).finishInterruptedStore(), DataFiles::InterruptedStore::None);
}

void TestDataFiles::interruptedStoreIsFinishedOrUndone_data()
{
    // Which files a store left when it was killed.
    QTest::addColumn<bool>("betsNew");
    QTest::addColumn<bool>("keysNew");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QByteArray>("bets");
    QTest::addColumn<QByteArray>("keys");
    const int none = int(DataFiles::InterruptedStore::None);
    const int completed = int(DataFiles::InterruptedStore::Completed);
    const int undone = int(DataFiles::InterruptedStore::Undone);
    // Without the mark, any .new files are dropped and the old pair stays. With the mark, each
    // .new file replaces its stored file. A stored file without a .new, as in the first-in-place
    // row, is kept.
    QTest::newRow("first file written")
        << true << false << false << undone << QByteArray("old bets") << QByteArray("old keys");
    QTest::newRow("both written, no mark")
        << true << true << false << undone << QByteArray("old bets") << QByteArray("old keys");
    QTest::newRow("marked") << true << true << true << completed << QByteArray("new bets")
                            << QByteArray("new keys");
    QTest::newRow("marked, first in place")
        << false << true << true << completed << QByteArray("old bets") << QByteArray("new keys");
    QTest::newRow("nothing") << false << false << false << none << QByteArray("old bets")
                             << QByteArray("old keys");
}

// Lays out the row's leftovers and a temporary file, then checks the outcome, both stored
// contents, and that only the two stored files remain.
void TestDataFiles::interruptedStoreIsFinishedOrUndone()
{
    QFETCH(bool, betsNew);
    QFETCH(bool, keysNew);
    QFETCH(bool, mark);
    QFETCH(int, outcome);
    QFETCH(QByteArray, bets);
    QFETCH(QByteArray, keys);
    if (betsNew)
        writeFile(m_paths.eurobDll + QStringLiteral(".new"), "new bets");
    if (keysNew)
        writeFile(m_paths.eurokDll + QStringLiteral(".new"), "new keys");
    if (mark)
        writeFile(QDir(m_paths.programFolder).filePath(QStringLiteral("store-pair.mark")), "");
    // A temporary file of a store cut short goes too.
    writeFile(QDir(m_paths.programFolder).filePath(QStringLiteral(".eurok.dll.tmp-x1")), "part");
    QCOMPARE(int(DataFiles(m_paths).finishInterruptedStore()), outcome);
    QCOMPARE(readFile(m_paths.eurobDll), bets);
    QCOMPARE(readFile(m_paths.eurokDll), keys);
    QCOMPARE(programFiles(), (QStringList{"eurob.dll", "eurok.dll"}));
}

void TestDataFiles::toolFoldersArePrivateAndCleared()
{
    // With umask 0, new folders would otherwise come out open to everyone. A 0700 result therefore
    // shows the mode is set explicitly, for the tool folder and the work folder alike.
    const mode_t before = ::umask(0);
    const DataFiles files(m_paths);
    const QString folder = files.makeToolFolder();
    ::umask(before);
    QVERIFY(folder.startsWith(m_paths.workFolder + QLatin1Char('/')));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(m_paths.workFolder), mode_t(0700));
    writeFile(QDir(folder).filePath(QStringLiteral("eurob.mdb")), "plain data");
    // A killed tool's folder goes at the next run; the program's own
    // working copies stay.
    writeFile(m_paths.eurokMdb, "working copy");
    // The tool folder goes with its plain contents, while files directly in the work folder stay.
    files.removeToolFolders();
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(QFileInfo::exists(m_paths.eurokMdb));
}

// Each row gives a target and the fragment its refusal must contain; an empty reason means the
// write must succeed.
void TestDataFiles::outputsNeverGoOverTheData_data()
{
    QTest::addColumn<QString>("target"); // ~ = the temporary folder, @ = the program folder
    QTest::addColumn<QString>("reason");
    QTest::newRow("stored file") << "@/eurok.dll"
                                 << "pasta dos dados";
    QTest::newRow("lock") << "@/.sorteira.lock"
                          << "pasta dos dados";
    QTest::newRow("working copy") << "@/@/eurob.mdb"
                                  << "pasta dos dados";
    QTest::newRow("new file in the data folder") << "@/report.pdf"
                                                 << "pasta dos dados";
    // link.pdf, linked and dangling.pdf are links made in the test body: to a stored file, to the
    // program folder and to a missing file.
    QTest::newRow("link to a stored file") << "~/link.pdf"
                                           << "pasta dos dados";
    QTest::newRow("through a linked folder") << "~/linked/eurob.dll"
                                             << "pasta dos dados";
    // The text of this path does not start with the program folder; it reaches that folder only
    // through '..'.
    QTest::newRow("up and back in") << "~/elsewhere/../data/sets.dll"
                                    << "pasta dos dados";
    QTest::newRow("device") << "/dev/full"
                            << "não é um ficheiro comum";
    QTest::newRow("missing folder") << "~/nowhere/r.pdf"
                                    << "não existe";
    QTest::newRow("dangling link") << "~/dangling.pdf"
                                   << "ligação";
    QTest::newRow("elsewhere") << "~/elsewhere/r.pdf"
                               << "";
}

// protect is called first, so every open below is judged against these program paths.
void TestDataFiles::outputsNeverGoOverTheData()
{
    QFETCH(QString, target);
    QFETCH(QString, reason);
    outputFile::protect(m_paths);
    QVERIFY(QDir().mkpath(m_dir->filePath(QStringLiteral("elsewhere"))));
    QVERIFY(QDir().mkpath(m_paths.workFolder));
    writeFile(m_paths.eurobMdb, "working copy");
    writeFile(m_paths.lockFile, "");
    QVERIFY(QFile::link(m_paths.eurokDll, m_dir->filePath(QStringLiteral("link.pdf"))));
    QVERIFY(QFile::link(m_paths.programFolder, m_dir->filePath(QStringLiteral("linked"))));
    QVERIFY(QFile::link(m_dir->filePath(QStringLiteral("gone")),
                        m_dir->filePath(QStringLiteral("dangling.pdf"))));
    // Only the leading ~ or @ is replaced, by the temporary folder or the program folder;
    // /dev/full is used as given.
    if (target.startsWith(QLatin1Char('~')))
        target = m_dir->path() + target.mid(1);
    else if (target.startsWith(QLatin1Char('@')))
        target = m_paths.programFolder + target.mid(1);
    const QByteArray storedBefore = readFile(m_paths.eurokDll) + readFile(m_paths.eurobDll);

    QSaveFile file(target);
    QString error;
    const bool opened = outputFile::open(file, &error);
    if (reason.isEmpty()) {
        QVERIFY2(opened, qPrintable(error));
        QVERIFY(file.write("report") == 6 && file.commit());
        QCOMPARE(readFile(target), QByteArray("report"));
    } else {
        QVERIFY(!opened);
        QVERIFY2(error.contains(reason), qPrintable(error));
        QCOMPARE(outputFile::refusal(target), error);
    }
    // Whatever the row, the stored files and the working copy are left as they were.
    QCOMPARE(readFile(m_paths.eurokDll) + readFile(m_paths.eurobDll), storedBefore);
    QCOMPARE(readFile(m_paths.eurobMdb), QByteArray("working copy"));
}

void TestDataFiles::outputsArePrivate()
{
    // Whatever the umask, the user's reports, exports and their folders are
    // the user's alone.
    const mode_t before = ::umask(0);
    const QString folder = m_dir->filePath(QStringLiteral("exports/csv"));
    QString error;
    // makeFolder creates the whole exports/csv chain; only csv, the last folder, has its mode
    // checked.
    const bool made = outputFile::makeFolder(folder, &error);
    QSaveFile file(QDir(folder).filePath(QStringLiteral("draws.csv")));
    // Each step runs only after the last one succeeded, so the umask is restored once before any
    // QVERIFY can leave the test.
    const bool opened = made && outputFile::open(file, &error);
    const bool written = opened && file.write("x") == 1 && file.commit();
    ::umask(before);
    QVERIFY2(written, qPrintable(error));
    QCOMPARE(modeOf(folder), mode_t(0700));
    QCOMPARE(modeOf(QDir(folder).filePath(QStringLiteral("draws.csv"))), mode_t(0600));
    // The program's own folders are refused as export folders too.
    outputFile::protect(m_paths);
    QVERIFY(!outputFile::makeFolder(m_paths.workFolder + QStringLiteral("/csv"), &error));
    QVERIFY(!QFileInfo::exists(m_paths.workFolder + QStringLiteral("/csv")));
}

QTEST_GUILESS_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
