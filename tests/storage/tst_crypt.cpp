/*
 * Tests the RC4 stream and the file encryption built on it. It checks known cipher vectors, the
 * key derived from a pass phrase, encrypt-and-decrypt round trips across sizes, and agreement with
 * the openssl command line when it is installed. It also checks what CryptFile leaves on disk when
 * the source is missing, when writing fails part-way, and under different umasks. CryptFile takes
 * source, destination, phrase and an encrypt flag, and reports failure by throwing FileError. Most
 * files go in the QTemporaryDir the class keeps for the whole run.
 */
#include "CryptFile.h"
#include "PassPhrases.h"
#include "ProgramError.h"
#include "Rc4.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

class TestCrypt : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rc4Vectors_data();
    void rc4Vectors();
    void keyDerivation_data();
    void keyDerivation();
    void phrasesAgreeingInTheHashedHalfShareAKey();
    void roundTrip_data();
    void roundTrip();
    void matchesOpenSsl_data();
    void matchesOpenSsl();
    void missingSourceLeavesDestinationAlone();
    void failureHalfWayKeepsTheOldFile();
    void outputIsPrivate_data();
    void outputIsPrivate();

private:
    static QByteArray randomBytes(int size);
    QTemporaryDir m_dir;
};

// Seeded with size + 7, so a given size yields the same bytes on every run and in every test.
QByteArray TestCrypt::randomBytes(int size)
{
    QByteArray data(size, Qt::Uninitialized);
    QRandomGenerator generator(size + 7);
    for (char &c : data)
        c = char(generator.bounded(256));
    return data;
}

// A failed check returns from this helper only; the calling test carries on.
static void writeFile(const QString &path, const QByteArray &data)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(data), qint64(data.size()));
}

// An unreadable file gives "<missing>" instead of empty data, so it cannot match an empty expected
// result.
static QByteArray readFile(const QString &path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return QByteArray("<missing>");
    return f.readAll();
}

void TestCrypt::rc4Vectors_data()
{
    QTest::addColumn<QByteArray>("key");
    QTest::addColumn<QByteArray>("plain");
    QTest::addColumn<QByteArray>("cipher");
    QTest::newRow("Key") << QByteArray("Key") << QByteArray("Plaintext")
                         << QByteArray::fromHex("BBF316E8D940AF0AD3");
    QTest::newRow("Wiki") << QByteArray("Wiki") << QByteArray("pedia")
                          << QByteArray::fromHex("1021BF0420");
    QTest::newRow("Secret") << QByteArray("Secret") << QByteArray("Attack at dawn")
                            << QByteArray::fromHex("45A01F645FC35B383552544B9BF5");
}

void TestCrypt::rc4Vectors()
{
    QFETCH(QByteArray, key);
    QFETCH(QByteArray, plain);
    QFETCH(QByteArray, cipher);
    Rc4 whole(key);
    QByteArray data = plain;
    whole.apply(reinterpret_cast<std::uint8_t *>(data.data()), std::size_t(data.size()));
    QCOMPARE(data.toHex(), cipher.toHex());
    // The stream goes on across calls.
    Rc4 pieces(key);
    QByteArray split = plain;
    // The same object is used for both parts: 2 bytes first, then the rest from offset 2.
    pieces.apply(reinterpret_cast<std::uint8_t *>(split.data()), 2);
    pieces.apply(reinterpret_cast<std::uint8_t *>(split.data()) + 2, std::size_t(split.size() - 2));
    QCOMPARE(split.toHex(), cipher.toHex());
}

void TestCrypt::keyDerivation_data()
{
    // Expected keys computed outside the program: the first 16 bytes of SHA-1
    // over the first N bytes of the UTF-16LE text, N its length in characters.
    QTest::addColumn<QString>("phrase");
    QTest::addColumn<QByteArray>("key");
    QTest::newRow("settings default")
        << QStringLiteral("Sorteira:Definicoes#2026!Chave-de-Protecao*Local;7")
        << QByteArray("b4cfb31a4c6d5f4c8896b667defb0659");
    // With an odd character count, the N hashed bytes end halfway through a UTF-16 unit.
    QTest::newRow("database default, odd length")
        << QStringLiteral("Sorteira|BaseDeDados#Chaves&Boletins!2026\u00E75")
        << QByteArray("6e9c657e496a7222a3a16cdb542be535");
    QTest::newRow("abc") << QStringLiteral("abc") << QByteArray("4a3dec2d1f8245280855c42db0ee4239");
    QTest::newRow("non-ASCII in the hashed half")
        << QStringLiteral("Olá, mundo!") << QByteArray("2d3f460b63e859f402354c5843d5ba29");
}

void TestCrypt::keyDerivation()
{
    QFETCH(QString, phrase);
    QFETCH(QByteArray, key);
    QCOMPARE(DeriveFileKey(phrase).toHex(), key);
}

void TestCrypt::phrasesAgreeingInTheHashedHalfShareAKey()
{
    // 20 characters give 40 UTF-16 bytes, of which the first 20, the ten letters, are hashed; a
    // and b differ only after them.
    const QString a = QStringLiteral("ABCDEFGHIJ0123456789");
    const QString b = QStringLiteral("ABCDEFGHIJxxxxxxxxxx");
    QCOMPARE(DeriveFileKey(a), DeriveFileKey(b));
    // Changing the tenth character, or adding a 21st so that 21 bytes are hashed, changes the key.
    QVERIFY(DeriveFileKey(a) != DeriveFileKey(QStringLiteral("ABCDEFGHIX0123456789")));
    QVERIFY(DeriveFileKey(a) != DeriveFileKey(a + QLatin1Char('!')));
    // These lengths fix how many bytes of each phrase are hashed.
    QCOMPARE(SettingsPassPhrase().size(), 50);
    QCOMPARE(DatabasePassPhrase().size(), 43);
    QVERIFY(DatabasePassPhrase().at(41).unicode() > 127);
}

void TestCrypt::roundTrip_data()
{
    QTest::addColumn<int>("size");
    // The last size spans several of the chunks the file is read in.
    for (int size : {0, 1, 511, 512, 513, 100000, 300001})
        QTest::addRow("%d bytes", size) << size;
}

void TestCrypt::roundTrip()
{
    QFETCH(int, size);
    const QByteArray plain = randomBytes(size);
    const QString p = m_dir.filePath(QStringLiteral("plain"));
    const QString e = m_dir.filePath(QStringLiteral("enc"));
    const QString d = m_dir.filePath(QStringLiteral("dec"));
    writeFile(p, plain);
    // true encrypts and false decrypts; RC4 makes both the same operation.
    CryptFile(p, e, DatabasePassPhrase(), true);
    CryptFile(e, d, DatabasePassPhrase(), false);
    const QByteArray enc = readFile(e);
    // The output has no header or padding: it is exactly as long as the input.
    QCOMPARE(enc.size(), plain.size());
    // Short outputs can equal the input by chance, so only longer ones must differ.
    if (size > 16)
        QVERIFY(enc != plain);
    QCOMPARE(readFile(d), plain);
    // Encrypting the decrypted file gives the stored file byte for byte.
    CryptFile(d, p, DatabasePassPhrase(), true);
    QCOMPARE(readFile(p), enc);

    // One keystream for the whole file: a fresh key per block would differ
    // from the second block on.
    if (size > 512) {
        QByteArray blockwise = plain;
        for (int at = 0; at < size; at += 512) {
            Rc4 fresh(DeriveFileKey(DatabasePassPhrase()));
            fresh.apply(reinterpret_cast<std::uint8_t *>(blockwise.data()) + at,
                        std::size_t(qMin(512, size - at)));
        }
        // Both start the stream from the same key, so only the first 512 bytes agree.
        QCOMPARE(blockwise.left(512), enc.left(512));
        QVERIFY(blockwise.mid(512) != enc.mid(512));
    }
}

void TestCrypt::matchesOpenSsl_data()
{
    QTest::addColumn<int>("size");
    QTest::newRow("513 bytes") << 513;
    QTest::newRow("100000 bytes") << 100000;
    QTest::newRow("300001 bytes, several read chunks") << 300001;
}

void TestCrypt::matchesOpenSsl()
{
    QFETCH(int, size);
    const QString openssl = QStandardPaths::findExecutable(QStringLiteral("openssl"));
    if (openssl.isEmpty())
        QSKIP("openssl is not installed");
    const QString p = m_dir.filePath(QStringLiteral("ossl-plain"));
    const QString mine = m_dir.filePath(QStringLiteral("ossl-mine"));
    const QString theirs = m_dir.filePath(QStringLiteral("ossl-theirs"));
    writeFile(p, randomBytes(size));
    CryptFile(p, mine, SettingsPassPhrase(), true);
    QProcess process;
    // -K passes the derived key as raw hex, so openssl does no key derivation of its own. The
    // legacy provider is loaded for RC4 and the default one is kept alongside it.
    process.start(openssl, {QStringLiteral("enc"), QStringLiteral("-rc4"), QStringLiteral("-K"),
                            QString::fromLatin1(DeriveFileKey(SettingsPassPhrase()).toHex()),
                            QStringLiteral("-provider"), QStringLiteral("legacy"),
                            QStringLiteral("-provider"), QStringLiteral("default"),
                            QStringLiteral("-in"), p, QStringLiteral("-out"), theirs});
    QVERIFY(process.waitForFinished());
    // A nonzero exit is taken to mean that this openssl cannot do RC4, and the test is skipped.
    if (process.exitCode() != 0)
        QSKIP("this openssl has no RC4");
    QCOMPARE(readFile(mine), readFile(theirs));
}

void TestCrypt::missingSourceLeavesDestinationAlone()
{
    const QString dest = m_dir.filePath(QStringLiteral("kept"));
    writeFile(dest, "old contents");
    // The source is checked before the destination is touched.
    QVERIFY_THROWS_EXCEPTION(FileError, CryptFile(m_dir.filePath(QStringLiteral("nothing")), dest,
                                                  DatabasePassPhrase(), true));
    QCOMPARE(readFile(dest), QByteArray("old contents"));
    const QString never = m_dir.filePath(QStringLiteral("never"));
    try {
        CryptFile(m_dir.filePath(QStringLiteral("nothing")), never, DatabasePassPhrase(), true);
        QFAIL("no error");
    } catch (const FileError &e) {
        // The error message names the missing source.
        QVERIFY2(e.message().contains(QStringLiteral("nothing")), qPrintable(e.message()));
    }
    QVERIFY(!QFile::exists(never));
}

void TestCrypt::failureHalfWayKeepsTheOldFile()
{
    // A directory of its own, so the file count below sees only this test's files.
    QTemporaryDir dir;
    const QString source = dir.filePath(QStringLiteral("eurob.mdb"));
    const QString dest = dir.filePath(QStringLiteral("eurob.dll"));
    writeFile(source, randomBytes(300000));
    writeFile(dest, "the stored file of the last exit");
    // The hook gets the bytes done so far; throwing at 200000 of 300000 stops the write part-way.
    cryptfile_testing::blockHook = [](qint64 done) {
        if (done >= 200000)
            throw FileError(QStringLiteral("disk full"));
    };
    QVERIFY_THROWS_EXCEPTION(FileError, CryptFile(source, dest, DatabasePassPhrase(), true));
    cryptfile_testing::blockHook = nullptr;
    QCOMPARE(readFile(dest), QByteArray("the stored file of the last exit"));
    // No temporary file is left behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    // Without the failure the file is replaced whole.
    CryptFile(source, dest, DatabasePassPhrase(), true);
    QCOMPARE(readFile(dest).size(), 300000);
}

void TestCrypt::outputIsPrivate_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("existing");
    // Masks are octal; each row runs CryptFile under a different process umask.
    QTest::newRow("umask 022") << 0022 << false;
    QTest::newRow("umask 000") << 0000 << false;
    QTest::newRow("umask 000 over a 0644 file") << 0000 << true;
    // A umask that would leave the user no rights at all.
    QTest::newRow("umask 777") << 0777 << false;
}

void TestCrypt::outputIsPrivate()
{
    QFETCH(int, mask);
    QFETCH(bool, existing);
    const QString source = m_dir.filePath(QStringLiteral("private.plain"));
    const QString destination = m_dir.filePath(QStringLiteral("private.enc"));
    writeFile(source, randomBytes(700));
    QFile::remove(destination);
    if (existing) {
        writeFile(destination, "old");
        QVERIFY(QFile::setPermissions(destination, QFileDevice::Permissions(0x6644)));
    }
    // The umask is process-wide, so it is restored both on success and when CryptFile throws.
    const mode_t before = ::umask(mode_t(mask));
    try {
        CryptFile(source, destination, DatabasePassPhrase(), true);
    } catch (...) {
        ::umask(before);
        throw;
    }
    ::umask(before);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(destination).constData(), &st), 0);
    // The result is 0600 whatever the umask or the old file's mode, and holds all 700 bytes.
    QCOMPARE(int(st.st_mode & 07777), 0600);
    QCOMPARE(st.st_size, 700);
}

QTEST_GUILESS_MAIN(TestCrypt)
#include "tst_crypt.moc"
