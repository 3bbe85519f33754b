/*
 * Tests writing a backup of the program's three stored files, restoring it later, and refusing
 * spoiled backups. init gives every test a fresh temporary folder holding two encrypted databases
 * and an encrypted settings file, made by storedDatabase and storedSettings. A restore takes two
 * calls in order. stage checks the backup and prepares it without touching stored data.
 * applyStaged swaps it in and returns the folder holding the replaced files, or an empty string
 * when nothing was applied.
 */
#include "CryptFile.h"
#include "DataBackup.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "Settings.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

namespace {

// A file that cannot be opened reads as empty, so a missing file compares equal to an empty one.
QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A small database holding `marker`, encrypted as a stored file.
void storedDatabase(const QString &path, const QString &marker, bool foreign = false)
{
    // The database is built in plain form beside path and then encrypted into it. A plain file
    // left by an earlier call is removed first, so the create table below does not meet an
    // existing table.
    const QString plain = path + QStringLiteral(".plain");
    QFile::remove(plain);
    const QString name = QUuid::createUuid().toString();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(plain);
        QVERIFY(db.open());
        QSqlQuery q(db);
        QVERIFY(q.exec(QStringLiteral("create table T (v text)")));
        QVERIFY(q.exec(QStringLiteral("insert into T values ('%1')").arg(marker)));
        // The tables that make it a register of the program, unless foreign.
        const QStringList tables =
            foreign ? QStringList()
            : path.endsWith(QLatin1String("eurok.dll"))
                ? QStringList{"DrawsEuro", "ResultsEuro"}
                : QStringList{"BoletinsEuro", "ApostasEuro", "Premios", "Gastos"};
        // Files ending in eurok.dll get the draw tables and any other file gets the bet tables.
        // The alien row of refusedBackupChangesNothing passes foreign to leave all of them out.
        for (const QString &t : tables)
            QVERIFY(q.exec(QStringLiteral("create table %1 (ID integer primary key)").arg(t)));
        q.finish();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    // The fourth argument true encrypts, while plain() in the data-files test passes false to
    // decipher. The plain file is deleted straight after.
    CryptFile(plain, path, DatabasePassPhrase(), true, false);
    QFile::remove(plain);
}

// The default settings are saved and then encrypted with the settings pass phrase, so every backup
// carries a valid settings file beside the databases.
void storedSettings(const QString &path)
{
    const QString plain = path + QStringLiteral(".plain");
    SettingsRecord defaults;
    DefaultSettings(defaults);
    SaveSettings(plain, defaults);
    CryptFile(plain, path, SettingsPassPhrase(), true, false);
    QFile::remove(plain);
}

} // namespace

class TestDataBackup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        m_dir = std::make_unique<QTemporaryDir>();
        m_paths = ProgramPaths::forFolder(m_dir->path());
        makeStored(QStringLiteral("before"));
    }

    void backupThenRestoreRoundTrip();
    void refusedBackupChangesNothing_data();
    void refusedBackupChangesNothing();
    void unfinishedStagingIsNotApplied();

private:
    void makeStored(const QString &marker)
    {
        storedDatabase(m_paths.eurokDll, QStringLiteral("keys ") + marker);
        storedDatabase(m_paths.eurobDll, QStringLiteral("bets ") + marker);
        storedSettings(m_paths.setsDll);
    }
    QVector<dataBackup::Entry> storedSources() const
    {
        QVector<dataBackup::Entry> sources;
        for (const QString &name : dataBackup::storedNames())
            sources.append({name, m_dir->filePath(name), 0, {}});
        return sources;
    }
    // Concatenates all stored files in storedNames order, so tests compare the whole stored data
    // byte for byte.
    QByteArray storedBytes() const
    {
        QByteArray all;
        for (const QString &name : dataBackup::storedNames())
            all += readAll(m_dir->filePath(name));
        return all;
    }
    QString backupPath() const { return m_dir->filePath(QStringLiteral("my.sorteira-backup")); }

    std::unique_ptr<QTemporaryDir> m_dir;
    ProgramPaths m_paths;
};

// Backs up the before data, replaces it and leaves a working copy, then restores. stage alone must
// change nothing. applyStaged must bring back the saved bytes and keep the changed ones, working
// copy included, in the folder it returns.
void TestDataBackup::backupThenRestoreRoundTrip()
{
    const QByteArray saved = storedBytes();
    const dataBackup::Manifest written = dataBackup::write(backupPath(), storedSources());
    QCOMPARE(written.entries.size(), 3);
    QCOMPARE(written.programVersion, QStringLiteral(SORTEIRA_VERSION));

    // The data changes afterwards, and a run left a working copy behind.
    makeStored(QStringLiteral("after"));
    const QByteArray changed = storedBytes();
    QVERIFY(QDir().mkpath(m_paths.workFolder));
    writeAll(m_paths.eurokMdb, "working copy");

    dataBackup::stage(m_paths, backupPath());
    QCOMPARE(storedBytes(), changed); // nothing moves before the next start
    const QString aside = dataBackup::applyStaged(m_paths);
    QVERIFY(!aside.isEmpty());
    QCOMPARE(storedBytes(), saved);
    // The replaced data is kept whole, the working copy with it.
    QByteArray kept;
    for (const QString &name : dataBackup::storedNames())
        kept += readAll(QDir(aside).filePath(name));
    QCOMPARE(kept, changed);
    QCOMPARE(readAll(QDir(aside).filePath(QStringLiteral("eurok.mdb"))),
             QByteArray("working copy"));
    QVERIFY(!QFile::exists(m_paths.eurokMdb));
    QVERIFY(!QDir(dataBackup::stagingFolder(m_paths)).exists());
    // The staging folder is gone, so a second call has nothing to apply.
    QVERIFY(dataBackup::applyStaged(m_paths).isEmpty());
}

// Each row names one way to spoil a backup and a fragment the refusal message must contain,
// matched as a substring of the Portuguese user text.
void TestDataBackup::refusedBackupChangesNothing_data()
{
    QTest::addColumn<QString>("damage");
    QTest::addColumn<QString>("reason");
    QTest::newRow("truncated") << "truncate"
                               << "incompleto";
    QTest::newRow("bytes added") << "append"
                                 << "dados a mais";
    QTest::newRow("a byte changed") << "flip"
                                    << "soma de verificação";
    QTest::newRow("foreign file") << "foreign"
                                  << "não começa";
    QTest::newRow("manifest damaged") << "manifest"
                                      << "descrição";
    QTest::newRow("a file missing") << "two"
                                    << "não contém";
    QTest::newRow("other pass phrase") << "garbage"
                                       << "não abre";
    QTest::newRow("database of another program") << "alien"
                                                 << "não é um registo";
    QTest::newRow("size that wraps around") << "wrap"
                                            << "descrição";
    QTest::newRow("sparse file claiming 3 GB") << "huge"
                                               << "maior do que qualquer registo";
}

// Writes a sound backup, spoils it as the row says, then expects stage to throw and to leave
// neither a staging folder nor any changed stored byte.
void TestDataBackup::refusedBackupChangesNothing()
{
    QFETCH(QString, damage);
    QFETCH(QString, reason);
    QVector<dataBackup::Entry> sources = storedSources();
    if (damage == QLatin1String("two"))
        sources.removeLast();
    // The first entry becomes 4096 unencrypted bytes, which the program's pass phrase cannot open.
    if (damage == QLatin1String("garbage")) {
        writeAll(m_dir->filePath(QStringLiteral("junk")), QByteArray(4096, 'x'));
        sources[0].source = m_dir->filePath(QStringLiteral("junk"));
    }
    // The first entry becomes a validly encrypted database without the program's tables.
    if (damage == QLatin1String("alien")) {
        storedDatabase(m_dir->filePath(QStringLiteral("alien")), QStringLiteral("x"), true);
        sources[0].source = m_dir->filePath(QStringLiteral("alien"));
    }
    dataBackup::write(backupPath(), sources);
    QByteArray bytes = readAll(backupPath());
    if (damage == QLatin1String("wrap")) {
        // The first size near 2^64: with the others it would add up to the
        // length of the file once wrapped.
        const int at = bytes.indexOf("\"size\":") + 7;
        const int end = bytes.indexOf('}', at);
        bytes.replace(at, end - at, "18446744073709551000");
    }
    // truncate drops the last 100 bytes and append adds four. flip toggles the low bit of the
    // tenth byte from the end. foreign replaces everything with another archive's header. manifest
    // puts non-hex characters in front of every checksum.
    if (damage == QLatin1String("truncate"))
        bytes.chop(100);
    else if (damage == QLatin1String("append"))
        bytes += "more";
    else if (damage == QLatin1String("flip"))
        bytes[bytes.size() - 10] = char(bytes.at(bytes.size() - 10) ^ 0x01);
    else if (damage == QLatin1String("foreign"))
        bytes = "PK\x03\x04 some other archive";
    else if (damage == QLatin1String("manifest"))
        bytes.replace("\"sha256\":\"", "\"sha256\":\"zz");
    qint64 sparse = 0;
    if (damage == QLatin1String("huge")) {
        // The first file claimed 3 GB long, and the backup as long as that
        // makes it, without a byte of it on the disk.
        const int at = bytes.indexOf("\"size\":") + 7;
        const int end = bytes.indexOf('}', at);
        const qint64 first = bytes.mid(at, end - at).toLongLong();
        bytes.replace(at, end - at, "3221225472");
        // The length the manifest now implies is the current bytes minus the first file's real
        // size plus the claimed one. For example, a 5000-byte backup whose first size was 2000
        // becomes 3221228472 bytes long.
        sparse = bytes.size() - first + 3221225472;
    }
    writeAll(backupPath(), bytes);
    if (sparse > 0)
        QVERIFY(QFile::resize(backupPath(), sparse));

    const QByteArray before = storedBytes();
    try {
        dataBackup::stage(m_paths, backupPath());
        QFAIL("the backup was taken");
    } catch (const ProgramError &e) {
        // The refusal must be meant for the user and must name the row's reason; the full message
        // is printed when it does not.
        QVERIFY(e.isForUser());
        QVERIFY2(e.message().contains(reason), qPrintable(e.message()));
    }
    // A refused backup leaves nothing staged for the next start to apply.
    QVERIFY(!QDir(dataBackup::stagingFolder(m_paths)).exists());
    QVERIFY(dataBackup::applyStaged(m_paths).isEmpty());
    QCOMPARE(storedBytes(), before);
}

// A staging folder with copied files but no manifest is discarded by applyStaged: it returns
// empty, the stored files stay, and the folder goes.
void TestDataBackup::unfinishedStagingIsNotApplied()
{
    // Files copied, the manifest not yet: a staging cut short.
    const QByteArray before = storedBytes();
    QVERIFY(QDir().mkpath(dataBackup::stagingFolder(m_paths)));
    for (const QString &name : dataBackup::storedNames())
        writeAll(QDir(dataBackup::stagingFolder(m_paths)).filePath(name), "half");
    QVERIFY(dataBackup::applyStaged(m_paths).isEmpty());
    QCOMPARE(storedBytes(), before);
    QVERIFY(!QDir(dataBackup::stagingFolder(m_paths)).exists());
}

QTEST_GUILESS_MAIN(TestDataBackup)
#include "tst_databackup.moc"
