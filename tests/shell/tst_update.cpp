/*
 * Tests the update path end to end: signature and digest primitives, manifest parsing and version
 * comparison, UpdateCheck's check and download outcomes against a loopback HTTP server, the
 * progress dialog, the main window's update flow, the signing tool, package checks, clashes with
 * data file names and restoring another machine's backup. Release builds a signed manifest and
 * file and serves them. Folder provides a temporary program folder with the work folder "@" inside
 * it and reads WUPDATE.LOG back. Main-window tests use BuiltInKey so that the program trusts the
 * release's key, and BoxScript to answer each message box. A download needs a preceding check that
 * returned NewerVersion, since the download uses the manifest the check kept.
 */
#include "CryptFile.h"
#include "DataBackup.h"
#include "DebianPackage.h"
#include "DebianPackageMaker.h"
#include "IdleUpdates.h"
#include "LoopbackHttpServer.h"
#include "PassPhrases.h"
#include "Settings.h"
#include "ShellFixture.h"
#include "TdlgMain.h"
#include "TdlgUpdate.h"
#include "UpdateCheck.h"
#include "UpdateManifest.h"
#include "UpdateSignature.h"

#include <QAction>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

using Outcome = UpdateCheck::Outcome;
// Lets Outcome travel in QVariant, which QFETCH and QSignalSpy's recorded arguments use;
// initTestCase also registers it at run time.
Q_DECLARE_METATYPE(UpdateCheck::Outcome)

namespace {

const QString ManifestPath = QStringLiteral("/updates/manifest.json");
const QString FileName = QStringLiteral("sorteira_1.1.0-3_amd64.deb");
// The file sits beside the manifest, so the relative address FileName resolves to FilePath.
const QString FilePath = QStringLiteral("/updates/") + FileName;
// The name the program keeps release 1.1.0 build 3 under.
const QString KeptName = QStringLiteral("sorteira-1.1.0-3.deb");

// Each byte is drawn from the global generator over 0 to 255.
QByteArray randomBytes(int size)
{
    QByteArray b(size, '\0');
    for (char &c : b)
        c = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// A release signed with a key of its own, served by a loopback server as the
// maker's would: the manifest, its signature beside it, the file.
struct Release
{
    // Every Release gets a fresh key pair, so only a checker given this key, or a BuiltInKey
    // holding it, accepts its signatures.
    UpdateSignature::KeyPair key = UpdateSignature::generateKeyPair();
    // The download tests expect this package to be exactly 204800 bytes, which is 200 × 1024; half
    // of it is 102400.
    QByteArray file = DebianPackageMaker::package("sorteira", "gz", 200 * 1024);
    UpdateManifest manifest;
    LoopbackHttpServer server;

    // The manifest names the file by a relative address, its size, its SHA-256 digest and a
    // signature over the file's bytes. The constructor then publishes the manifest and serves the
    // file.
    explicit Release(const QString &version = QStringLiteral("1.1.0"), int build = 3)
    {
        manifest.version = version;
        manifest.build = build;
        manifest.date = QDate(2026, 12, 13);
        manifest.url = QUrl(FileName);
        manifest.size = file.size();
        manifest.sha256 = UpdateSignature::sha256(file);
        manifest.signature = UpdateSignature::sign(key.privatePem, file);
        publish();
        server.serve(FilePath, file);
    }
    // Signs exactly the bytes served, so a test can publish any text, even text that is not JSON,
    // with a valid signature.
    void publish(const QByteArray &text)
    {
        server.serve(ManifestPath, text);
        server.serve(ManifestPath + QStringLiteral(".sig"),
                     UpdateSignature::sign(key.privatePem, text).toBase64());
    }
    void publish() { publish(manifest.toJson()); }
    // Serves `bytes` as the release, signed as the maker would.
    void release(const QByteArray &bytes, const QString &name = FileName)
    {
        file = bytes;
        manifest.url = QUrl(name);
        manifest.size = file.size();
        manifest.sha256 = UpdateSignature::sha256(file);
        manifest.signature = UpdateSignature::sign(key.privatePem, file);
        publish();
        server.serve(QStringLiteral("/updates/") + name, file);
    }
    QUrl manifestUrl() const { return server.url(ManifestPath); }
};

// The running program checks releases with `key` while it lives, as a build
// made with that key would.
struct BuiltInKey
{
    // Sets a global testing hook for the key that the running program checks against; the
    // destructor clears it so later tests see the built-in key again.
    explicit BuiltInKey(const QByteArray &key) { updatecheck_testing::publicKey = key; }
    ~BuiltInKey() { updatecheck_testing::publicKey.clear(); }
};

struct Folder
{
    QTemporaryDir dir;
    // The program appears as 1.0.0, build 1, so any higher release counts as newer. The work
    // folder "@" lies inside the program folder, which files() also scans.
    UpdateCheck::Setup setup(const Release &r) const
    {
        UpdateCheck::Setup s;
        s.manifest = r.manifestUrl();
        s.publicKey = r.key.publicKey;
        s.programFolder = dir.path();
        s.workFolder = dir.path() + QStringLiteral("/@");
        s.version = QStringLiteral("1.0.0");
        s.build = 1;
        return s;
    }
    QStringList logLines() const
    {
        QFile f(dir.filePath(QStringLiteral("WUPDATE.LOG")));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }
    // Every file under the folder but the log.
    QStringList files() const
    {
        QStringList found;
        // Hidden files and subfolders are included, so a leftover ".part" file in "@" is caught.
        QDirIterator it(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString f = it.next();
            if (!f.endsWith(QLatin1String("/WUPDATE.LOG")))
                found << QDir(dir.path()).relativeFilePath(f);
        }
        return found;
    }
};

Outcome waitFor(QSignalSpy &spy, int ms = 10000)
{
    // A signal sent during the call is already in the spy, so there is no wait. A timeout returns
    // NotConfigured, which no test expects, so the comparison fails.
    if (spy.isEmpty() && !spy.wait(ms))
        return Outcome::NotConfigured;
    return spy.takeFirst().at(0).value<Outcome>();
}

Outcome check(UpdateCheck &u)
{
    // The spy must exist before check() in case the signal is sent synchronously.
    QSignalSpy spy(&u, &UpdateCheck::checked);
    u.check();
    return waitFor(spy);
}

Outcome download(UpdateCheck &u)
{
    QSignalSpy spy(&u, &UpdateCheck::downloaded);
    u.download();
    return waitFor(spy);
}

QFile::Permissions permissions(const QString &path)
{
    // Keeps only the nine owner, group and other bits. QFile::permissions also reports the current
    // user's bits, which would make the comparison with Private fail.
    return QFile::permissions(path) & (QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                       QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther);
}

// Read and write for the owner alone, 0600.
const QFile::Permissions Private = QFile::ReadOwner | QFile::WriteOwner;

// Answers the message boxes that come up, in turn, with the buttons given;
// records each box's caption and text.
struct BoxScript
{
    QStringList buttons;
    QStringList captions, texts, answered;
    // Used as the connection's context, so the lambda that captures this is disconnected when the
    // script is destroyed.
    QObject alive;
    QTimer timer;

    explicit BoxScript(const QStringList &answers) : buttons(answers)
    {
        // Every 10 ms, looks for a visible modal QMessageBox and answers it with the next scripted
        // button, matched by object name.
        QObject::connect(&timer, &QTimer::timeout, &alive, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Nothing is recorded while no box is up or once the answers run out, so later boxes
            // stay open.
            if (!box || !box->isVisible() || buttons.isEmpty())
                return;
            captions << box->windowTitle();
            texts << box->text();
            const QString button = buttons.takeFirst();
            for (QAbstractButton *b : box->buttons())
                if (b->objectName() == button) {
                    answered << button;
                    b->click();
                    return;
                }
            // Not the box expected: closed, so that the test goes on to fail.
            answered << QString();
            box->reject();
        });
        timer.start(10);
    }
};

QString settingsFor(const Release &r)
{
    // The [Update] section's Manifest points the program at this release's server.
    return QStringLiteral("[General]\nTipDay=0\n[Update]\nManifest=%1\n")
        .arg(r.manifestUrl().toString());
}

QByteArray readAll(const QString &path)
{
    QFile f(path);
    // A file that cannot be opened reads as an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    // QVERIFY in a void helper only returns from the helper; the failure is still recorded, but
    // the caller goes on.
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// The settings text `plain` stored (encrypted) as `path`.
void storeSettings(const QString &path, const QByteArray &plain)
{
    // The plain text is written to a side file, encrypted into path with the settings pass phrase
    // and then removed.
    writeAll(path + QStringLiteral(".plain"), plain);
    CryptFile(path + QStringLiteral(".plain"), path, SettingsPassPhrase(), true, false);
    QFile::remove(path + QStringLiteral(".plain"));
}

} // namespace

class TestUpdate : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void signatures();
    void versions_data();
    void versions();
    void manifestFields_data();
    void manifestFields();
    void checkOutcomes_data();
    void checkOutcomes();
    void serverAway_data();
    void serverAway();
    void downloadOutcomes_data();
    void downloadOutcomes();
    void cancelFromTheDialog();
    void fileChangedAfterDownloadIsNotUsed();
    void signingToolMakesWhatTheCheckAccepts();
    void commandWithoutAddress();
    void commandAnswers_data();
    void commandAnswers();
    void startupNeverWaitsAndStaysQuiet_data();
    void startupNeverWaitsAndStaysQuiet();
    void updateEndsInTheInstaller_data();
    void updateEndsInTheInstaller();
    void settingsNeverNameTheKey();
    void onlyThisProgramsPackageIsKept_data();
    void onlyThisProgramsPackageIsKept();
    void releaseNamedLikeADataFile();
    void restoreKeepsThisMachinesUpdateSection_data();
    void restoreKeepsThisMachinesUpdateSection();
};

void TestUpdate::initTestCase()
{
    // Queued and spied signals that carry Outcome need the type registered at run time.
    qRegisterMetaType<UpdateCheck::Outcome>();
}

void TestUpdate::signatures()
{
    // Published vectors: SHA-256 of "abc", and RFC 8032's first Ed25519 case
    // (the empty message).
    QCOMPARE(UpdateSignature::sha256("abc").toHex(),
             QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    const QByteArray rfcKey =
        QByteArray::fromHex("d75a980182b10ab7d54bfed3c964073a0ee172f3daa62325af021a68f707511a");
    const QByteArray rfcSignature =
        QByteArray::fromHex("e5564300c360ac729086e2cc806e828a84877f1eb8e5d974d873e065224901555fb"
                            "8821590a33bacc61e39701cf9b46bd25bf5f0595bbe24655141438e7a100b");
    QVERIFY(UpdateSignature::verify(rfcKey, QByteArray(), rfcSignature));
    QVERIFY(!UpdateSignature::verify(rfcKey, QByteArray("x"), rfcSignature));

    // Public keys are 32 bytes, and publicKeyOf derives the same one from the private PEM.
    const auto pair = UpdateSignature::generateKeyPair();
    QCOMPARE(pair.publicKey.size(), 32);
    QCOMPARE(UpdateSignature::publicKeyOf(pair.privatePem), pair.publicKey);
    const QByteArray data = randomBytes(5000);
    const QByteArray signature = UpdateSignature::sign(pair.privatePem, data);
    QVERIFY(UpdateSignature::verify(pair.publicKey, data, signature));
    QByteArray changed = data;
    // Flipping a single bit in the middle of 5000 bytes must break the signature.
    changed[2500] = char(changed[2500] ^ 1);
    QVERIFY(!UpdateSignature::verify(pair.publicKey, changed, signature));
    QVERIFY(
        !UpdateSignature::verify(UpdateSignature::generateKeyPair().publicKey, data, signature));
    // A signature truncated to 63 bytes, an empty key and a PEM that does not parse are all
    // refused.
    QVERIFY(!UpdateSignature::verify(pair.publicKey, data, signature.left(63)));
    QVERIFY(!UpdateSignature::verify(QByteArray(), data, signature));
    QVERIFY(UpdateSignature::sign("not a key", data).isEmpty());
    QCOMPARE(UpdateSignature::builtInPublicKey().size(), 32);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("f"));
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(data);
    f.close();
    // The file variants must agree with the in-memory ones; a file that does not exist gives an
    // empty digest and fails verification.
    QCOMPARE(UpdateSignature::sha256OfFile(path), UpdateSignature::sha256(data));
    QVERIFY(UpdateSignature::verifyFile(pair.publicKey, path, signature));
    QVERIFY(UpdateSignature::sha256OfFile(dir.filePath(QStringLiteral("none"))).isEmpty());
    QVERIFY(!UpdateSignature::verifyFile(pair.publicKey, dir.filePath(QStringLiteral("none")),
                                         signature));
}

void TestUpdate::versions_data()
{
    QTest::addColumn<QString>("offered");
    QTest::addColumn<int>("build");
    QTest::addColumn<bool>("newer");
    // Against the running 1.9.0, build 5.
    QTest::newRow("next minor, numbers not text") << "1.10.0" << 1 << true;
    QTest::newRow("older minor") << "1.8.9" << 99 << false;
    QTest::newRow("same, later build") << "1.9.0" << 6 << true;
    QTest::newRow("same, same build") << "1.9.0" << 5 << false;
    QTest::newRow("missing part counts as 0") << "1.9" << 5 << false;
    QTest::newRow("more parts") << "1.9.0.1" << 0 << true;
    QTest::newRow("next major") << "2" << 0 << true;
}

void TestUpdate::versions()
{
    QFETCH(QString, offered);
    QFETCH(int, build);
    UpdateManifest m;
    m.version = offered;
    m.build = build;
    QTEST(m.isNewerThan(QStringLiteral("1.9.0"), 5), "newer");
}

void TestUpdate::manifestFields_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QJsonValue>("value");
    QTest::addColumn<QString>("url"); // resolved address, empty when refused
    const QString base = QStringLiteral("https://example.org/updates/");
    QTest::newRow("relative address")
        << "url" << QJsonValue(QStringLiteral("s.deb")) << base + QStringLiteral("s.deb");
    QTest::newRow("absolute address")
        << "url" << QJsonValue(QStringLiteral("https://cdn.example.org/a/s.deb"))
        << "https://cdn.example.org/a/s.deb";
    QTest::newRow("local file address")
        << "url" << QJsonValue(QStringLiteral("file:///bin/sh")) << QString();
    QTest::newRow("address naming no file")
        << "url" << QJsonValue(QStringLiteral("dir/")) << QString();
    // The server's name for the file is not the name it is kept under.
    QTest::newRow("hidden file name")
        << "url" << QJsonValue(QStringLiteral(".bashrc")) << base + QStringLiteral(".bashrc");
    QTest::newRow("a data file's name") << "url" << QJsonValue(QStringLiteral("../eurob.dll"))
                                        << QStringLiteral("https://example.org/eurob.dll");
    QTest::newRow("version with letters")
        << "version" << QJsonValue(QStringLiteral("1.1b")) << QString();
    QTest::newRow("build as text") << "build" << QJsonValue(QStringLiteral("3")) << QString();
    QTest::newRow("size zero") << "size" << QJsonValue(0) << QString();
    QTest::newRow("size with fraction") << "size" << QJsonValue(10.5) << QString();
    QTest::newRow("short digest") << "sha256" << QJsonValue(QStringLiteral("abcd")) << QString();
    QTest::newRow("signature not base64")
        << "signature" << QJsonValue(QStringLiteral("!!")) << QString();
    QTest::newRow("date not a date")
        << "date" << QJsonValue(QStringLiteral("13/12/2026")) << QString();
    QTest::newRow("missing version") << "version" << QJsonValue() << QString();
}

void TestUpdate::manifestFields()
{
    QFETCH(QString, field);
    QFETCH(QJsonValue, value);
    QFETCH(QString, url);
    Release r;
    QJsonObject o = QJsonDocument::fromJson(r.manifest.toJson()).object();
    // A null value in a row means the field is removed rather than replaced.
    if (value.isNull())
        o.remove(field);
    else
        o.insert(field, value);
    QString error;
    const auto m =
        UpdateManifest::parse(QJsonDocument(o).toJson(),
                              QUrl(QStringLiteral("https://example.org/updates/m.json")), &error);
    // A refused manifest gives nothing and must fill error.
    QCOMPARE(bool(m), !url.isEmpty());
    if (m) {
        QCOMPARE(m->url.toString(), url);
        // The kept name comes from the version and build, never from the address.
        QCOMPARE(m->fileName(), KeptName);
        QCOMPARE(m->sha256, r.manifest.sha256);
        QCOMPARE(m->size, r.manifest.size);
    } else {
        QVERIFY(!error.isEmpty());
    }
}

void TestUpdate::checkOutcomes_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<int>("build");
    QTest::addColumn<QString>("fault");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");
    // The program runs 1.0.0, build 1.
    QTest::newRow("newer version")
        << "1.1.0" << 3 << "" << Outcome::NewerVersion << "Versão 1.1.0, build 3, de 13/12/2026."
        << "newer version (1.1.0 build 3 of 2026-12-13)";
    // The program runs 1.0.0 build 1, so 1.0.0 build 2 is already newer.
    QTest::newRow("newer build") << "1.0.0" << 2 << "" << Outcome::NewerVersion
                                 << "Versão 1.0.0, build 2, de 13/12/2026."
                                 << "newer version (1.0.0 build 2 of 2026-12-13)";
    QTest::newRow("same version") << "1.0.0" << 1 << "" << Outcome::UpToDate
                                  << "O programa está actualizado."
                                  << "up to date (1.0.0 build 1 offered)";
    QTest::newRow("older version")
        << "0.9.9" << 50 << "" << Outcome::UpToDate << "O programa está actualizado."
        << "up to date (0.9.9 build 50 offered)";
    const QString badSignature =
        QStringLiteral("A descrição da nova versão não tem uma assinatura válida e foi ignorada.");
    QTest::newRow("manifest changed after signing")
        << "1.1.0" << 3 << "changed" << Outcome::BadSignature << badSignature
        << "bad signature (manifest)";
    QTest::newRow("manifest signed with another key")
        << "1.1.0" << 3 << "other key" << Outcome::BadSignature << badSignature
        << "bad signature (manifest)";
    QTest::newRow("signature file missing")
        << "1.1.0" << 3 << "no signature" << Outcome::BadSignature << badSignature
        << "bad signature (no signature file)";
    QTest::newRow("signature file garbled")
        << "1.1.0" << 3 << "garbled signature" << Outcome::BadSignature << badSignature
        << "bad signature (manifest)";
    QTest::newRow("server error") << "1.1.0" << 3 << "500" << Outcome::ServerError
                                  << "O servidor de actualizações respondeu com um erro (HTTP 500)."
                                  << "server error (HTTP 500)";
    QTest::newRow("manifest missing") << "1.1.0" << 3 << "404" << Outcome::ServerError
                                      << "O servidor de actualizações respondeu com um erro (HTTP "
                                         "404)."
                                      << "server error (HTTP 404)";
    // Only the start of the log text is fixed, because the parser's detail follows the
    // parenthesis.
    QTest::newRow("signed, but not a manifest")
        << "1.1.0" << 3 << "not json" << Outcome::BadManifest
        << "A descrição da nova versão está incompleta ou danificada."
        << "bad manifest (";
}

void TestUpdate::checkOutcomes()
{
    QFETCH(QString, version);
    QFETCH(int, build);
    QFETCH(QString, fault);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    QFETCH(QString, logged);
    Release r(version, build);
    const QString sig = ManifestPath + QStringLiteral(".sig");
    // "changed" serves an altered manifest under the old signature. "other key" signs with a fresh
    // key. "no signature", "500" and "404" serve HTTP errors. "not json" publishes signed HTML,
    // which passes the signature but not the parser.
    if (fault == QLatin1String("changed"))
        r.server.serve(ManifestPath, r.manifest.toJson().replace("1.1.0", "1.1.1"));
    else if (fault == QLatin1String("other key"))
        r.server.serve(sig, UpdateSignature::sign(UpdateSignature::generateKeyPair().privatePem,
                                                  r.manifest.toJson())
                                .toBase64());
    else if (fault == QLatin1String("no signature"))
        r.server.serve(sig, LoopbackHttpServer::Answer{404, "gone"});
    else if (fault == QLatin1String("garbled signature"))
        r.server.serve(sig, "%%% not base64 %%%");
    else if (fault == QLatin1String("500"))
        r.server.serve(ManifestPath, LoopbackHttpServer::Answer{500, "oops"});
    else if (fault == QLatin1String("404"))
        r.server.serve(ManifestPath, LoopbackHttpServer::Answer{404, "no"});
    else if (fault == QLatin1String("not json"))
        r.publish("<html>moved</html>");

    Folder folder;
    UpdateCheck u(folder.setup(r));
    QCOMPARE(check(u), outcome);
    QCOMPARE(u.describe(outcome), message);
    // The manifest is kept only when a newer version is offered.
    QCOMPARE(u.manifest().version.isEmpty(), outcome != Outcome::NewerVersion);
    QVERIFY(!u.isBusy());

    const QStringList log = folder.logLines();
    // Each check writes exactly one log line.
    QCOMPARE(log.size(), 1);
    const QString head =
        QStringLiteral("check ") + r.manifestUrl().toString() + QStringLiteral(": ") + logged;
    // The line starts with "dd/dd/dddd dd:dd ", which is 10 + 1 + 5 + 1 = 17 characters, hence
    // mid(17) before the URL and result.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d "))
                     .match(log.at(0))
                     .hasMatch() &&
                 log.at(0).mid(17).startsWith(head),
             qPrintable(log.at(0)));
    QCOMPARE(permissions(folder.dir.filePath(QStringLiteral("WUPDATE.LOG"))), Private);
    // A check downloads nothing: apart from the log, the folder stays empty.
    QVERIFY(folder.files().isEmpty());
}

void TestUpdate::serverAway_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");
    QTest::newRow("nobody listens")
        << false << Outcome::NoNetwork
        << "Não foi possível contactar o servidor de actualizações. Verifique a ligação à "
           "Internet."
        << "no network";
    QTest::newRow("server never answers")
        << true << Outcome::NoAnswer << "O servidor de actualizações não respondeu a tempo."
        << "no answer";
}

void TestUpdate::serverAway()
{
    QFETCH(bool, listening);
    Release r;
    Folder folder;
    const UpdateCheck::Setup setup = folder.setup(r);
    // Holding the manifest keeps the connection open without any answer, which leads to NoAnswer;
    // stopping the server leads to NoNetwork.
    if (listening)
        r.server.hold(ManifestPath);
    else
        r.server.stop();
    UpdateCheck u(setup);
    QSignalSpy spy(&u, &UpdateCheck::checked);
    QElapsedTimer clock;
    clock.start();
    u.check();
    // The call itself never waits for the network.
    QVERIFY(clock.elapsed() < 500);
    QVERIFY(u.isBusy());
    QVERIFY(spy.wait(5000));
    const qint64 took = clock.elapsed();
    // Either way the result arrives within 3700 ms, and a held request takes at least 2900 ms
    // before the check gives up.
    QVERIFY2(took <= 3700, qPrintable(QString::number(took)));
    if (listening)
        QVERIFY2(took >= 2900, qPrintable(QString::number(took)));
    QTEST(spy.at(0).at(0).value<Outcome>(), "outcome");
    QTEST(u.describe(spy.at(0).at(0).value<Outcome>()), "message");
    QFETCH(QString, logged);
    QCOMPARE(folder.logLines().size(), 1);
    QVERIFY2(folder.logLines().at(0).contains(QStringLiteral(": ") + logged),
             qPrintable(folder.logLines().at(0)));
}

void TestUpdate::downloadOutcomes_data()
{
    QTest::addColumn<QString>("fault");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("logged");
    QTest::newRow("good") << "" << Outcome::Downloaded << ""
                          << "verified and kept";
    QTest::newRow("wrong hash")
        << "wrong hash" << Outcome::WrongHash
        << "O ficheiro transferido não corresponde ao anunciado (SHA-256) e foi apagado."
        << "wrong SHA-256";
    // The server cuts the body at 102400 of the 204800 bytes; the log line goes on past the
    // counts, so only its start is fixed.
    QTest::newRow("cut half-way")
        << "cut" << Outcome::Interrupted
        << "A transferência foi interrompida antes do fim. O ficheiro incompleto foi apagado."
        << "interrupted (102400 of 204800 bytes";
    QTest::newRow("shorter than announced")
        << "short" << Outcome::WrongSize
        << "O ficheiro transferido não tem o tamanho anunciado e foi apagado."
        << "wrong size (102400 of 204800 bytes)";
    QTest::newRow("longer than announced")
        << "long" << Outcome::WrongSize
        << "O ficheiro transferido não tem o tamanho anunciado e foi apagado."
        << "wrong size (more than 204800 bytes sent)";
    QTest::newRow("signature of another file")
        << "bad signature" << Outcome::BadFileSignature
        << "O ficheiro transferido não tem uma assinatura válida e foi apagado."
        << "bad signature";
    QTest::newRow("file missing on the server")
        << "404" << Outcome::ServerError
        << "O servidor de actualizações respondeu com um erro (HTTP 404)."
        << "server error (HTTP 404)";
}

void TestUpdate::downloadOutcomes()
{
    QFETCH(QString, fault);
    QFETCH(Outcome, outcome);
    QFETCH(QString, message);
    QFETCH(QString, logged);
    Release r;
    if (fault == QLatin1String("wrong hash")) {
        QByteArray other = r.file;
        // Flipping bit 6 of byte 1000 keeps the size but changes the digest.
        other[1000] = char(other[1000] ^ 0x40);
        r.server.serve(FilePath, other);
    } else if (fault == QLatin1String("cut")) {
        r.server.serve(FilePath, {200, r.file, LoopbackHttpServer::Mode::CutHalfWay});
    } else if (fault == QLatin1String("short")) {
        r.server.serve(FilePath, r.file.left(r.file.size() / 2));
    } else if (fault == QLatin1String("long")) {
        // Four extra bytes make the body longer than the announced size.
        r.server.serve(FilePath, r.file + "more");
    } else if (fault == QLatin1String("bad signature")) {
        // The digest is right; the signature belongs to something else.
        r.manifest.signature = UpdateSignature::sign(r.key.privatePem, "another file");
        r.publish();
    } else if (fault == QLatin1String("404")) {
        r.server.serve(FilePath, LoopbackHttpServer::Answer{404, "no"});
    }
    Folder folder;
    UpdateCheck u(folder.setup(r));
    QCOMPARE(check(u), Outcome::NewerVersion);
    // The spy starts after the check so it records only the download's progress.
    QSignalSpy progress(&u, &UpdateCheck::progress);
    QCOMPARE(download(u), outcome);
    QVERIFY(!u.isBusy());

    const QString kept = folder.dir.filePath(KeptName);
    // A good download is kept in the program folder under KeptName with mode 0600, and the last
    // progress reports the full size as both received and total.
    if (outcome == Outcome::Downloaded) {
        QCOMPARE(u.downloadedFile(), kept);
        QCOMPARE(folder.files(), QStringList{KeptName});
        QFile f(kept);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), r.file);
        QCOMPARE(permissions(kept), Private);
        QVERIFY(u.isVerified(kept));
        QCOMPARE(progress.last().at(0).toLongLong(), qint64(r.file.size()));
        QCOMPARE(progress.last().at(1).toLongLong(), qint64(r.file.size()));
        // This description separates the text from the path with "\r".
        QCOMPARE(u.describe(outcome),
                 QStringLiteral("A nova versão foi transferida e verificada:\r") + kept);
    } else {
        // Nothing of it is left, neither in the work area nor beside the program.
        QVERIFY2(folder.files().isEmpty(), qPrintable(folder.files().join(QLatin1Char(' '))));
        QVERIFY(u.downloadedFile().isEmpty());
        QCOMPARE(u.describe(outcome), message);
    }
    const QStringList log = folder.logLines();
    // One line for the check and one for the download, each with the 17-character timestamp.
    QCOMPARE(log.size(), 2);
    const QString head = QStringLiteral("download ") + r.server.url(FilePath).toString() +
                         QStringLiteral(": ") + logged;
    QVERIFY2(log.at(1).mid(17).startsWith(head), qPrintable(log.at(1)));
}

void TestUpdate::cancelFromTheDialog()
{
    Release r;
    // The server sends half the file and then holds the connection, so the download stays in
    // progress.
    r.server.serve(FilePath, {200, r.file, LoopbackHttpServer::Mode::HalfThenHold});
    Folder folder;
    UpdateCheck u(folder.setup(r));
    QCOMPARE(check(u), Outcome::NewerVersion);
    TdlgUpdate dialog(u, QStringLiteral("Actualização"));
    bool sawPart = false;
    connect(&u, &UpdateCheck::progress, &dialog, [&](qint64 received, qint64) {
        // Runs once, on the first progress report of at least half the file.
        if (received < r.file.size() / 2 || sawPart)
            return;
        // Half the file sits in the work area, readable by the user alone,
        // and the bar shows half.
        const QString part =
            folder.dir.filePath(QStringLiteral("@/") + KeptName + QStringLiteral(".part"));
        sawPart = QFileInfo::exists(part) && permissions(part) == Private;
        // The click is queued so that it happens after this progress slot returns rather than
        // inside it.
        QTimer::singleShot(0, &dialog, [&dialog] { dialog.cancelButton()->click(); });
    });
    QCOMPARE(dialog.run(), Outcome::Cancelled);
    QVERIFY(sawPart);
    // Half of the 204800 bytes shows as 50 on the bar and as the text "50%".
    QCOMPARE(dialog.progressBar()->value(), 50);
    QCOMPARE(dialog.progressBar()->text(), QStringLiteral("50%"));
    QVERIFY(!dialog.progressBar()->accessibleName().isEmpty());
    QVERIFY(dialog.progressBar()->accessibleDescription().contains(
        QLocale().formattedDataSize(r.file.size())));
    QVERIFY(!u.isBusy());
    // Cancelling deletes the ".part" file and logs "cancelled".
    QVERIFY(folder.files().isEmpty());
    QVERIFY(folder.logLines().last().contains(QStringLiteral(": cancelled")));
}

void TestUpdate::fileChangedAfterDownloadIsNotUsed()
{
    Release r;
    const BuiltInKey builtIn(r.key.publicKey);
    ShellFixture f(settingsFor(r).toUtf8());
    TdlgMain main(*f.dm, f.paths);
    QStringList installed;
    // Records the file instead of installing it, and reports success.
    main.setInstallFunction([&installed](const QString &file) {
        installed << file;
        return true;
    });
    main.show();
    // The start-up check finds the new version: download it, then let the
    // file change before the player agrees to install it.
    QString kept;
    // Once the download is verified, byte 10 is overwritten, so the file no longer matches what
    // was checked.
    connect(main.updateCheck(), &UpdateCheck::downloaded, &main, [&] {
        kept = main.updateCheck()->downloadedFile();
        QFile file(kept);
        if (file.open(QIODevice::ReadWrite)) {
            file.seek(10);
            file.write("x");
        }
    });
    // The answers agree to update, agree to install and then close the box that reports the
    // changed file.
    BoxScript boxes({QStringLiteral("Sim"), QStringLiteral("Sim"), QStringLiteral("Ok")});
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 3, 10000);
    // The changed file is deleted, the installer is never called and the program keeps running.
    QVERIFY(installed.isEmpty());
    QVERIFY(!kept.isEmpty());
    QVERIFY(!QFileInfo::exists(kept));
    QCOMPARE(boxes.texts.at(2), QStringLiteral("O ficheiro da nova versão foi alterado depois de "
                                               "transferido e foi apagado."));
    QVERIFY(main.isVisible());
}

void TestUpdate::signingToolMakesWhatTheCheckAccepts()
{
    QTemporaryDir dir;
    // SORTEIRA_BIN_DIR is a compile-time definition pointing at the built tools.
    const QString tool = QStringLiteral(SORTEIRA_BIN_DIR "/sorteira-sign");
    const QString key = dir.filePath(QStringLiteral("maker.pem"));
    QProcess p;
    p.start(tool, {QStringLiteral("keygen"), key});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);
    // keygen prints the public key in base64 and writes the private key readable by the owner
    // alone.
    const QByteArray publicKey = QByteArray::fromBase64(p.readAllStandardOutput().trimmed());
    QCOMPARE(publicKey.size(), 32);
    QCOMPARE(permissions(key), Private);
    // A key is never replaced.
    QFile keyFile(key);
    QVERIFY(keyFile.open(QIODevice::ReadOnly));
    const QByteArray pem = keyFile.readAll();
    // A second keygen on an existing key file exits with 1 and leaves the file byte for byte as it
    // was.
    p.start(tool, {QStringLiteral("keygen"), key});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 1);
    QVERIFY(keyFile.seek(0));
    QCOMPARE(keyFile.readAll(), pem);
    p.start(tool, {QStringLiteral("public"), key});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(QByteArray::fromBase64(p.readAllStandardOutput().trimmed()), publicKey);

    const QByteArray release = DebianPackageMaker::package("sorteira", "gz", 70000);
    const QString file = dir.filePath(FileName);
    QFile out(file);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(release);
    out.close();
    const QString site = dir.filePath(QStringLiteral("site"));
    // release writes manifest.json and manifest.json.sig into the --out folder for version 1.2.0,
    // build 7. The later call with "1.x" is refused with exit code 1.
    p.start(tool, {QStringLiteral("release"), key, file, QStringLiteral("1.2.0"),
                   QStringLiteral("7"), QStringLiteral("--date"), QStringLiteral("2027-01-02"),
                   QStringLiteral("--out"), site});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 0);
    p.start(tool,
            {QStringLiteral("release"), key, file, QStringLiteral("1.x"), QStringLiteral("7")});
    QVERIFY(p.waitForFinished(10000));
    QCOMPARE(p.exitCode(), 1);

    // Served as the tool wrote it, the program takes it.
    LoopbackHttpServer server;
    for (const QString &name :
         {QStringLiteral("manifest.json"), QStringLiteral("manifest.json.sig")}) {
        QFile f(site + QLatin1Char('/') + name);
        QVERIFY(f.open(QIODevice::ReadOnly));
        server.serve(QStringLiteral("/updates/") + name, f.readAll());
    }
    server.serve(FilePath, release);
    Folder folder;
    UpdateCheck::Setup setup;
    setup.manifest = server.url(ManifestPath);
    setup.publicKey = publicKey;
    setup.programFolder = folder.dir.path();
    setup.workFolder = folder.dir.filePath(QStringLiteral("@"));
    setup.version = QStringLiteral("1.0.0");
    setup.build = 1;
    UpdateCheck u(setup);
    QCOMPARE(check(u), Outcome::NewerVersion);
    QCOMPARE(u.manifest().version, QStringLiteral("1.2.0"));
    QCOMPARE(u.manifest().build, 7);
    QCOMPARE(u.manifest().date, QDate(2027, 1, 2));
    QCOMPARE(download(u), Outcome::Downloaded);
    // The program's own key refuses it.
    setup.publicKey = UpdateSignature::builtInPublicKey();
    UpdateCheck builtIn(setup);
    QCOMPARE(check(builtIn), Outcome::BadSignature);
}

void TestUpdate::commandWithoutAddress()
{
    // The default fixture's settings give no manifest address.
    ShellFixture f;
    TdlgMain main(*f.dm, f.paths);
    main.show();
    // Runs the pending idle updates that enable actions.
    IdleUpdates::runAll();
    QVERIFY(main.ActionUpdates->isEnabled());
    MessageBoxAnswer box;
    box.with(QStringLiteral("Ok"));
    main.ActionUpdates->trigger();
    QCOMPARE(box.shown, 1);
    QCOMPARE(box.caption, QStringLiteral("Actualizações"));
    QCOMPARE(box.text, QStringLiteral("As actualizações não estão configuradas: as definições não "
                                      "indicam o endereço do servidor."));
    // Without an address no check runs, so no log is created.
    QVERIFY(!QFileInfo::exists(f.paths.programFolder + QStringLiteral("/WUPDATE.LOG")));
}

void TestUpdate::commandAnswers_data()
{
    QTest::addColumn<QString>("version");
    QTest::addColumn<bool>("tampered");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("button");
    QTest::newRow("up to date") << "1.0.0" << false << "Actualizações"
                                << "Não existe nova versão.\n\nO programa está actualizado." << 1
                                << "Ok";
    QTest::newRow("up to date, english")
        << "1.0.0" << false << "Updates"
        << "There is no new version.\n\nThe program is up to date." << 2 << "Ok";
    QTest::newRow("newer version")
        << "1.1.0" << false << "Atenção"
        << "Está disponível uma nova versão.\nVersão 1.1.0, build 3, de 13/12/2026.\n\n"
           "Actualizar agora?"
        << 1 << "Não";
    QTest::newRow("newer version, english")
        << "1.1.0" << false << "Please note"
        << "A new version is available.\nVersion 1.1.0, build 3, of 13/12/2026.\n\n"
           "Update now?"
        << 2 << "Não";
    QTest::newRow("bad signature")
        << "1.1.0" << true << "Actualizações"
        << "A descrição da nova versão não tem uma assinatura válida e foi ignorada." << 1 << "Ok";
}

void TestUpdate::commandAnswers()
{
    QFETCH(QString, version);
    QFETCH(bool, tampered);
    QFETCH(int, language);
    QFETCH(QString, button);
    // Version 1.0.0 uses build 1 so that it is up to date; 1.1.0 uses build 3.
    Release r(version, version == QLatin1String("1.0.0") ? 1 : 3);
    // Changing the version after signing breaks the manifest's signature.
    if (tampered)
        r.server.serve(ManifestPath, r.manifest.toJson().replace("1.1.0", "9.9.9"));
    const BuiltInKey builtIn(r.key.publicKey);
    // The language line goes right after TipDay, inside [General].
    ShellFixture f(
        settingsFor(r)
            .replace(QStringLiteral("TipDay=0"), QStringLiteral("TipDay=0\nLang=%1").arg(language))
            .toUtf8());
    TdlgMain main(*f.dm, f.paths);
    // Not shown, so only the command asks.
    BoxScript boxes({button});
    main.ActionUpdates->trigger();
    IdleUpdates::runAll();
    // While the check runs, the command stays disabled.
    QVERIFY(!main.ActionUpdates->isEnabled()); // one check at a time
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 5000);
    QTEST(boxes.captions.at(0), "caption");
    QTEST(boxes.texts.at(0), "text");
    QCOMPARE(boxes.answered, QStringList{button});
    IdleUpdates::runAll();
    QVERIFY(main.ActionUpdates->isEnabled());
    // "No" fetches nothing.
    QCOMPARE(r.server.requests(FilePath), 0);
}

void TestUpdate::startupNeverWaitsAndStaysQuiet_data()
{
    QTest::addColumn<QString>("server");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<int>("boxes");
    QTest::newRow("server away") << "silent"
                                 << "no answer" << 0;
    QTest::newRow("same version") << "same"
                                  << "up to date" << 0;
    QTest::newRow("bad signature") << "tampered"
                                   << "bad signature" << 0;
    QTest::newRow("newer version") << "newer"
                                   << "newer version" << 1;
}

void TestUpdate::startupNeverWaitsAndStaysQuiet()
{
    QFETCH(QString, server);
    QFETCH(int, boxes);
    const bool same = server == QLatin1String("same");
    // Same version means 1.0.0 build 1; otherwise 1.1.0 build 3.
    Release r(same ? QStringLiteral("1.0.0") : QStringLiteral("1.1.0"), same ? 1 : 3);
    if (server == QLatin1String("silent"))
        r.server.hold(ManifestPath);
    if (server == QLatin1String("tampered"))
        r.server.serve(ManifestPath, r.manifest.toJson().replace("1.1.0", "9.9.9"));
    const BuiltInKey builtIn(r.key.publicKey);
    ShellFixture f(settingsFor(r).toUtf8());
    BoxScript script({QStringLiteral("Não")});
    QElapsedTimer clock;
    clock.start();
    TdlgMain main(*f.dm, f.paths);
    main.show();
    QCoreApplication::processEvents();
    // Building and showing the window must not wait for the network.
    QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    // The check runs behind the shown window.
    QVERIFY(main.isVisible());
    QVERIFY(main.updateCheck()->isBusy());
    // The start-up check asks for the manifest exactly once, within 1 s.
    QTRY_COMPARE_WITH_TIMEOUT(r.server.requests(ManifestPath), 1, 1000);

    QTRY_VERIFY_WITH_TIMEOUT(!main.updateCheck()->isBusy(), 4000);
    QVERIFY2(clock.elapsed() < 4500, qPrintable(QString::number(clock.elapsed())));
    // The short wait lets any late box appear before the boxes are counted; only a newer version
    // asks.
    QTest::qWait(100);
    QCOMPARE(script.texts.size(), boxes);
    QFile file(f.paths.programFolder + QStringLiteral("/WUPDATE.LOG"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QFETCH(QString, logged);
    QVERIFY(QString::fromUtf8(file.readAll()).contains(QStringLiteral(": ") + logged));
}

void TestUpdate::updateEndsInTheInstaller_data()
{
    QTest::addColumn<QString>("lastAnswer");
    QTest::newRow("install now") << "Sim";
    QTest::newRow("install later") << "Não";
}

void TestUpdate::updateEndsInTheInstaller()
{
    QFETCH(QString, lastAnswer);
    Release r;
    const BuiltInKey builtIn(r.key.publicKey);
    ShellFixture f(settingsFor(r).toUtf8());
    TdlgMain main(*f.dm, f.paths);
    QStringList installed;
    main.setInstallFunction([&installed](const QString &file) {
        installed << file;
        return true;
    });
    main.show();
    // The first answer agrees to update; the second decides whether to install now.
    BoxScript boxes({QStringLiteral("Sim"), lastAnswer});
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 2, 10000);
    const QString kept = f.paths.programFolder + QLatin1Char('/') + KeptName;
    QCOMPARE(boxes.captions.at(1), QStringLiteral("Actualização"));
    // The second box shows the kept path in the program folder, separated by "\n".
    QCOMPARE(boxes.texts.at(1), QStringLiteral("A nova versão foi transferida e verificada:\n") +
                                    kept +
                                    QStringLiteral("\n\nFechar o programa e instalar a nova "
                                                   "versão agora?"));
    QVERIFY(QFileInfo::exists(kept));
    // Agreeing passes the kept path to the install function, and the main window closes; refusing
    // leaves it open.
    if (lastAnswer == QLatin1String("Sim")) {
        QCOMPARE(installed, QStringList{kept});
        QTRY_VERIFY(!main.isVisible());
    } else {
        QVERIFY(installed.isEmpty());
        QVERIFY(main.isVisible());
    }
}

void TestUpdate::settingsNeverNameTheKey()
{
    // A manifest signed by another party, whose key the settings name.
    Release r;
    // Empty settings still give the built-in key.
    QCOMPARE(UpdateCheck::programSetup(QString(), QString(), QString()).publicKey,
             UpdateSignature::builtInPublicKey());
    // The settings name the release's key in PublicKey, but the check still uses the built-in one,
    // so the release's signature is refused.
    ShellFixture f(
        (settingsFor(r) +
         QStringLiteral("PublicKey=%1\n").arg(QString::fromLatin1(r.key.publicKey.toBase64())))
            .toUtf8());
    TdlgMain main(*f.dm, f.paths);
    QCOMPARE(main.updateCheck()->setup().publicKey, UpdateSignature::builtInPublicKey());
    BoxScript boxes({QStringLiteral("Ok")});
    main.ActionUpdates->trigger();
    QTRY_COMPARE_WITH_TIMEOUT(boxes.texts.size(), 1, 5000);
    QCOMPARE(boxes.texts.at(0),
             QStringLiteral("A descrição da nova versão não tem uma assinatura válida e foi "
                            "ignorada."));
    // A refused manifest never leads to a request for the file.
    QCOMPARE(r.server.requests(FilePath), 0);
}

void TestUpdate::onlyThisProgramsPackageIsKept_data()
{
    using namespace DebianPackageMaker;
    QTest::addColumn<QByteArray>("release");
    QTest::addColumn<QString>("logged"); // empty: kept
    // The three control compressions are kept; each refused case is logged with the detail given.
    QTest::newRow("package, control.tar.gz") << package("sorteira") << "";
    QTest::newRow("package, control.tar.xz") << package("sorteira", "xz") << "";
    QTest::newRow("package, control.tar") << package("sorteira", "") << "";
    QTest::newRow("shell script") << QByteArray("#!/bin/sh\necho owned > /tmp/owned\n")
                                  << "not an ar archive";
    QTest::newRow("another program's package") << package("othertool") << "package othertool";
    QTest::newRow("a name that only begins like this one")
        << package("sorteira-tools") << "package sorteira-tools";
    const QByteArray good = package("sorteira");
    QByteArray controlFirst = good;
    // Overwrites 13 characters of the first member's name, just after the 8-byte "!<arch>\n"
    // magic, so the first member is no longer debian-binary.
    controlFirst.replace(8, 13, "control.tar.g");
    QTest::newRow("no debian-binary first") << controlFirst << "no debian-binary first";
    QTest::newRow("ar archive of other files")
        << QByteArray("!<arch>\n" + arMember("debian-binary", "2.0\n") +
                      arMember("notes.txt", "hello"))
        << "no control archive second";
    // Changing the format member's text to 3.0 makes the format unknown.
    QTest::newRow("format 3") << QByteArray(good).replace("2.0\n", "3.0\n")
                              << "unknown package format";
    QTest::newRow("no data archive")
        << QByteArray("!<arch>\n" + arMember("debian-binary", "2.0\n") +
                      arMember("control.tar.gz", gzip(tar("./control", "Package: sorteira\n"))))
        << "no data archive third";
    // Dropping the last 20 bytes leaves a damaged gzip.
    QTest::newRow("damaged control archive")
        << QByteArray("!<arch>\n" + arMember("debian-binary", "2.0\n") +
                      arMember("control.tar.gz",
                               gzip(tar("./control", "Package: sorteira\n")).chopped(20)) +
                      arMember("data.tar.gz", "x"))
        << "damaged control archive";
    QTest::newRow("control archive without a control file")
        << QByteArray("!<arch>\n" + arMember("debian-binary", "2.0\n") +
                      arMember("control.tar.gz", gzip(tar("./postinst", "Package: sorteira\n"))) +
                      arMember("data.tar.gz", "x"))
        << "no control file";
    // In an ar header the size field starts 48 bytes after the name (16 name, 12 time, 6 uid, 6
    // gid, 8 mode). 9999999999 there makes the control member run past the end of the file.
    QTest::newRow("a member longer than the file")
        << QByteArray(good).replace(good.indexOf("control.tar.gz") + 48, 10, "9999999999")
        << "no control archive second";
}

void TestUpdate::onlyThisProgramsPackageIsKept()
{
    QFETCH(QByteArray, release);
    QFETCH(QString, logged);
    // Signed with the trusted key: the signature alone does not make a
    // release this program's.
    Release r;
    // The release is signed with the key that the check trusts, so only the package checks refuse
    // it.
    r.release(release);
    Folder folder;
    UpdateCheck u(folder.setup(r));
    QCOMPARE(check(u), Outcome::NewerVersion);
    const Outcome outcome = download(u);
    if (logged.isEmpty()) {
        QCOMPARE(outcome, Outcome::Downloaded);
        QCOMPARE(folder.files(), QStringList{KeptName});
        QVERIFY(u.isVerified(u.downloadedFile()));
        // DebianPackage::read takes the package name from the kept file's control file.
        QCOMPARE(DebianPackage::read(u.downloadedFile())->package, QStringLiteral("sorteira"));
        return;
    }
    QCOMPARE(outcome, Outcome::NotThisProgram);
    QVERIFY2(folder.files().isEmpty(), qPrintable(folder.files().join(QLatin1Char(' '))));
    QVERIFY(u.downloadedFile().isEmpty());
    QCOMPARE(u.describe(outcome), QStringLiteral("O ficheiro transferido não é um pacote de "
                                                 "instalação deste programa e foi apagado."));
    // The log names the detail in parentheses after "not a package of this program".
    QVERIFY2(folder.logLines().last().contains(QStringLiteral(": not a package of this program (") +
                                               logged + QLatin1Char(')')),
             qPrintable(folder.logLines().last()));
}

void TestUpdate::releaseNamedLikeADataFile()
{
    Release r;
    // The release is also served under the data file's name and its ".part" name.
    for (const QString &name : {QStringLiteral("eurob.dll"), QStringLiteral("eurob.dll.part")})
        r.server.serve(QStringLiteral("/updates/") + name, r.file);
    r.release(r.file, QStringLiteral("eurob.dll"));
    Folder folder;
    // "@" is created here so that a data-file copy can sit in the work folder before the download.
    QVERIFY(QDir().mkpath(folder.dir.filePath(QStringLiteral("@"))));
    const QStringList stored = {QStringLiteral("eurob.dll"), QStringLiteral("@/eurob.dll")};
    for (const QString &file : stored)
        writeAll(folder.dir.filePath(file), "the register of bets");
    UpdateCheck u(folder.setup(r));
    QCOMPARE(check(u), Outcome::NewerVersion);
    QCOMPARE(download(u), Outcome::Downloaded);
    QCOMPARE(u.downloadedFile(), folder.dir.filePath(KeptName));
    // Both data files keep their content, because the release is kept under KeptName and not under
    // the server's name.
    for (const QString &file : stored)
        QCOMPARE(readAll(folder.dir.filePath(file)), QByteArray("the register of bets"));
    QStringList expected = stored + QStringList{KeptName};
    QStringList found = folder.files();
    expected.sort();
    found.sort();
    QCOMPARE(found, expected);
}

void TestUpdate::restoreKeepsThisMachinesUpdateSection_data()
{
    QTest::addColumn<QByteArray>("current");
    QTest::addColumn<QByteArray>("backup");
    QTest::addColumn<QByteArray>("restored");
    const QByteArray ours = "[Update]\nManifest=https://maker.example/manifest.json\n";
    const QByteArray theirs =
        "[update]\nManifest=https://other.example/m.json\nPublicKey=QUFBQUFB\n";
    // The backup's [Update] section is matched case-insensitively and dropped, and this machine's
    // section is added at the end. CRLF lines stay CRLF. With no section here nothing is added,
    // and identical sections leave the backup as it was.
    QTest::newRow("the backup names another source")
        << QByteArray("[General]\nLang=1\n" + ours) << QByteArray("[General]\nLang=4\n" + theirs)
        << QByteArray("[General]\nLang=4\n" + ours);
    QTest::newRow("the backup's section in the middle, in Windows lines")
        << QByteArray("[General]\r\nLang=1\r\n" + QByteArray(ours).replace("\n", "\r\n"))
        << QByteArray("[General]\r\nLang=4\r\n" + QByteArray(theirs).replace("\n", "\r\n") +
                      "[Other]\r\nX=1\r\n")
        << QByteArray("[General]\r\nLang=4\r\n[Other]\r\nX=1\r\n" +
                      QByteArray(ours).replace("\n", "\r\n"));
    QTest::newRow("this machine has none")
        << QByteArray("[General]\nLang=1\n") << QByteArray("[General]\nLang=4\n" + theirs)
        << QByteArray("[General]\nLang=4\n");
    QTest::newRow("the backup has none")
        << QByteArray("[General]\nLang=1\n" + ours) << QByteArray("[General]\nLang=4\n")
        << QByteArray("[General]\nLang=4\n" + ours);
    QTest::newRow("both the same: the file as it was")
        << QByteArray("[General]\nLang=1\n" + ours) << QByteArray(ours + "[General]\nLang=4\n")
        << QByteArray(ours + "[General]\nLang=4\n");
}

void TestUpdate::restoreKeepsThisMachinesUpdateSection()
{
    QFETCH(QByteArray, current);
    QFETCH(QByteArray, backup);
    QFETCH(QByteArray, restored);
    ShellFixture f;
    // The fixture's data manager is released before its database files are encrypted into the
    // backup's data files.
    f.dm.reset();
    CryptFile(f.paths.eurokMdb, f.paths.eurokDll, DatabasePassPhrase(), true, false);
    CryptFile(f.paths.eurobMdb, f.paths.eurobDll, DatabasePassPhrase(), true, false);
    // Another machine's backup, restored here.
    const QString theirSettings = f.dir.filePath(QStringLiteral("their-sets.dll"));
    storeSettings(theirSettings, backup);
    const QString file = f.dir.filePath(QStringLiteral("their.sorteira-backup"));
    // The backup holds three entries: the two databases and the other machine's encrypted
    // settings.
    dataBackup::write(file, {{QStringLiteral("eurok.dll"), f.paths.eurokDll, 0, {}},
                             {QStringLiteral("eurob.dll"), f.paths.eurobDll, 0, {}},
                             {QStringLiteral("sets.dll"), theirSettings, 0, {}}});
    storeSettings(f.paths.setsDll, current);
    dataBackup::stage(f.paths, file);
    // applyStaged must return a non-empty result.
    QVERIFY(!dataBackup::applyStaged(f.paths).isEmpty());

    const QString plain = f.dir.filePath(QStringLiteral("restored.dat"));
    // Decrypts the restored settings to compare them as plain text.
    CryptFile(f.paths.setsDll, plain, SettingsPassPhrase(), false, false);
    QCOMPARE(readAll(plain), restored);
    // When nothing needed changing, the encrypted settings file is byte for byte the backup's
    // file.
    if (restored == backup)
        QCOMPARE(readAll(f.paths.setsDll), readAll(theirSettings));
    // The update address read back is this machine's, or empty when this machine had none.
    QCOMPARE(ReadUpdateSettings(plain).manifest,
             current.contains("maker.example")
                 ? QStringLiteral("https://maker.example/manifest.json")
                 : QString());
    // Nothing of the work is left in the staging folder.
    QVERIFY(!QDir(dataBackup::stagingFolder(f.paths)).exists());
}

// QTEST_MAIN builds the application and runs the slots; the moc include is needed for the Q_OBJECT
// class in this .cpp file.
QTEST_MAIN(TestUpdate)
#include "tst_update.moc"
