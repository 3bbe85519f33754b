// Start-up and exit of the real program, run as a separate process in a
// fresh program folder each time.

#include "CryptFile.h"
#include "DataBackup.h"
#include "PassPhrases.h"
#include "PidSwitch.h"
#include "ProgramSwitches.h"
#include "SorteiraApplication.h"
#include "TestDatabase.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

// Both the program and its data-file tool are started from this folder.
const QString BinDir = QStringLiteral(SORTEIRA_BIN_DIR);

QByteArray readFile(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

ino_t inodeOf(const QString &path)
{
    struct stat st;
    // 0 when the path cannot be read; the tests compare inodes to tell a file replaced by a new
    // one from one written over in place.
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_ino : 0;
}

// The permission bits, or -1 when the path does not exist.
int modeOf(const QString &path)
{
    struct stat st;
    // lstat describes a link itself; the mask keeps the permission, setuid, setgid and sticky
    // bits, so a plain file of mode 0100600 gives 0600.
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

// Runs child processes with the given umask (none when negative).
void applyUmask(QProcess &process, int mask)
{
    // The modifier runs in the child between fork and exec, so only the started process gets the
    // mask, never the test itself.
    if (mask >= 0)
        process.setChildProcessModifier([mask] { ::umask(mode_t(mask)); });
}

// Runs a statement (or a query returning one value) on a plain database file;
// a statement without rows that ran gives true.
QVariant sql(const QString &file, const QString &statement)
{
    bool ran = false;
    const QVariant value = runSql(file, statement, &ran);
    // Three outcomes: a returned value comes back as it is; no value and not run gives the invalid
    // QVariant; no value but run gives true, so isValid() on the result means the statement
    // succeeded.
    return value.isValid() || !ran ? value : QVariant(true);
}

// Waits until the program writes `text` to its error output, collecting its
// messages; false when it ends or the time runs out first.
bool waitFor(QProcess &p, QByteArray *messages, const QByteArray &text, int timeoutMs = 20000)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < timeoutMs) {
        // Each turn waits at most 100 ms, so both the end of the process and the time limit are
        // noticed within about that.
        p.waitForReadyRead(100);
        *messages += p.readAllStandardError();
        // The text is looked for before the state, so output read in the same turn the process
        // ended still counts.
        if (messages->contains(text))
            return true;
        if (p.state() == QProcess::NotRunning)
            return false;
    }
    return false;
}

// Waits until the program reports its main window, collecting its messages.
bool waitReady(QProcess &p, QByteArray *messages, int timeoutMs = 20000)
{
    return waitFor(p, messages, "Sorteira: ready", timeoutMs);
}

// One program folder with stored files made by the data-file tool; both run
// with `mask` as their umask when it is given.
class Home
{
public:
    // m_dir already exists when this body runs, so the tool writes into the fresh folder; ok is
    // true only when the tool exited with 0.
    explicit Home(int mask = -1) : m_umask(mask)
    {
        QProcess tool;
        applyUmask(tool, m_umask);
        tool.start(BinDir + QStringLiteral("/sorteira-datafile"),
                   {QStringLiteral("init"), m_dir.path()});
        tool.waitForFinished();
        ok = tool.exitCode() == 0;
    }
    QString path(const QString &name) const { return m_dir.filePath(name); }
    QString folder() const { return m_dir.path(); }

    // Decrypts a stored database to a plain file for inspection.
    QString plainCopy(const QString &stored) const
    {
        // The plain copy sits beside the stored file with ".plain" added, replacing any earlier
        // one.
        const QString out = path(stored + QStringLiteral(".plain"));
        QFile::remove(out);
        CryptFile(path(stored), out, DatabasePassPhrase(), false);
        return out;
    }

    // With `messages` "echo" the start-up messages are shown and wait for a
    // click (or a signal) after being written to the error output.
    std::unique_ptr<QProcess> start(const QStringList &arguments = {},
                                    const QString &messages = QStringLiteral("stderr")) const
    {
        auto p = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // The program is pointed at this temporary folder and run on the offscreen platform, so no
        // display is needed.
        env.insert(QStringLiteral("SORTEIRA_HOME"), m_dir.path());
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("SORTEIRA_SPLASH_MS"), QStringLiteral("0"));
        env.insert(QStringLiteral("SORTEIRA_MESSAGES"), messages);
        p->setProcessEnvironment(env);
        applyUmask(*p, m_umask);
        p->start(BinDir + QStringLiteral("/sorteira"), arguments);
        // Only the start is waited for; the caller decides when and how the process ends.
        p->waitForStarted();
        return p;
    }

    // A run that posts a draw to its working copy and is then killed, so its
    // working copies stay for the next start to recover.
    bool crashAfterPostingADraw() const
    {
        auto p = start();
        QByteArray messages;
        if (!waitReady(*p, &messages))
            return false;
        // The draw goes straight into the working copy that the running program has open.
        const bool posted = sql(path(QStringLiteral("@/eurok.mdb")),
                                QStringLiteral("insert into DrawsEuro (Chave, Data, isClosed) "
                                               "values ('5/2026', '2026-01-16', 0)"))
                                .isValid();
        ::kill(pid_t(p->processId()), SIGKILL);
        p->waitForFinished(20000);
        // SIGKILL gives no chance to store, so the work folder "@" and its copies stay for the
        // next start.
        return posted;
    }

    bool ok = false;

private:
    int m_umask = -1;
    // Removed with its contents when the Home goes out of scope at the end of each test.
    QTemporaryDir m_dir;
};

QByteArray finish(QProcess &p, int signal = 0)
{
    // A signal of 0 waits for the program to end on its own, as it does when it refuses to start.
    if (signal)
        ::kill(pid_t(p.processId()), signal);
    p.waitForFinished(20000);
    // Only error output not yet read comes back; text that waitFor already took is not repeated.
    return p.readAllStandardError();
}

} // namespace

class TestStartup : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void pidSwitch_data();
    void pidSwitch();
    void pidValue_data();
    void pidValue();
    void unknownOption_data();
    void unknownOption();
    void displayMissing_data();
    void displayMissing();
    void programIconInEverySize();

    void normalExitRewritesStoredFilesAndRemovesWorkFolder();
    void terminationSignalEncryptsPostedRows_data();
    void terminationSignalEncryptsPostedRows();
    void storedFileNamesIgnoreLetterCase();
    void dataFileTool();
    void killedRunLosesNothingItPosted();
    void killedLanguageSwitchIsFinishedAtTheNextStart();
    void damagedStoredFileStopsWithoutTouchingFiles_data();
    void damagedStoredFileStopsWithoutTouchingFiles();
    void missingDatabaseFile_data();
    void missingDatabaseFile();
    void missingSettingsUsesDefaultsAndWritesThem();
    void secondInstanceIsRefused();
    void restartWaitsForItsPredecessorBeforeLocking();
    void badPidValueEndsBeforeTouchingTheFolder();
    void failedExitStepKeepsLaterStoredFiles_data();
    void failedExitStepKeepsLaterStoredFiles();
    void interruptedPairStoreIsUndone();
    void terminationSignalDuringStartupMessage_data();
    void terminationSignalDuringStartupMessage();
    void lockFileThatCannotBeMadeIsNamed_data();
    void lockFileThatCannotBeMadeIsNamed();
    void workFolderAndFilesArePrivate_data();
    void workFolderAndFilesArePrivate();
    void unreadableSettingsAreReplacedByDefaults_data();
    void unreadableSettingsAreReplacedByDefaults();
    void stagedRestoreTakesThePlaceOfTheData();
    void damageAfterASoundStartIsStillCaught_data();
    void damageAfterASoundStartIsStillCaught();
};

void TestStartup::pidSwitch_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<bool>("present");
    QTest::addColumn<QString>("value");
    // The switch is -pid or /pid in any letter case; its value is joined to it, after at most one
    // colon, or is the next argument.
    QTest::newRow("-pid 4242") << QStringList{"-pid", "4242"} << true << "4242";
    QTest::newRow("/PID:4242") << QStringList{"/PID:4242"} << true << "4242";
    QTest::newRow("/pid4242") << QStringList{"/pid4242"} << true << "4242";
    QTest::newRow("-pid:4242") << QStringList{"-pid:4242"} << true << "4242";
    QTest::newRow("only one colon dropped") << QStringList{"/pid::5"} << true << ":5";
    // With no next argument, or a next one that starts with - or /, the switch is present with an
    // empty value.
    QTest::newRow("last argument") << QStringList{"x", "/pid"} << true << "";
    QTest::newRow("followed by a switch") << QStringList{"-pid", "-x"} << true << "";
    QTest::newRow("followed by a slash") << QStringList{"/pid", "/x"} << true << "";
    QTest::newRow("first switch wins") << QStringList{"/pid:7", "-pid:8"} << true << "7";
    // Only a single - or / in front counts; "pid:7" and "--pid=7" are no switch at all.
    QTest::newRow("no prefix") << QStringList{"pid:7"} << false << "";
    QTest::newRow("other switch") << QStringList{"--pid=7"} << false << "";
    QTest::newRow("none") << QStringList{} << false << "";
}

void TestStartup::pidSwitch()
{
    QFETCH(QStringList, args);
    const PidSwitch s = ParsePidSwitch(args);
    QTEST(s.present, "present");
    QTEST(s.value, "value");
}

void TestStartup::pidValue_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::newRow("4242") << "4242" << true;
    QTest::newRow("empty") << "" << false;
    QTest::newRow("letters") << "abc" << false;
    // Only a whole integer is a value: the ":5" that "/pid::5" leaves is refused.
    QTest::newRow("colon") << ":5" << false;
}

void TestStartup::pidValue()
{
    QFETCH(QString, text);
    QTEST(PidValue(text).has_value(), "valid");
}

// The first option that neither the program, its restart nor the toolkit
// takes; the toolkit's options with a value take the next argument with them.
void TestStartup::unknownOption_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("unknown");
    QTest::newRow("none") << QStringList{} << "";
    QTest::newRow("plain words ignored") << QStringList{"file.csv", "/tmp/x", "-"} << "";
    QTest::newRow("restart") << QStringList{"/pid:12", "-PID", "4"} << "";
    QTest::newRow("toolkit's") << QStringList{"-platform",     "offscreen",
                                              "--style",       "-q",
                                              "-reverse",      "-stylesheet=a.qss",
                                              "-qwindowtitle", "--x"}
                               << "";
    QTest::newRow("unknown") << QStringList{"-reverse", "--verbose", "-z"} << "--verbose";
    // A toolkit flag with "=value" joined to it is no longer the flag and counts as unknown.
    QTest::newRow("value joined to a flag") << QStringList{"-reverse=1"} << "-reverse=1";
    QTest::newRow("prefix of an option") << QStringList{"-plat", "x"} << "-plat";
    QTest::newRow("double-dash pid") << QStringList{"--pid=7"} << "--pid=7";
    // Nothing after "--" is checked.
    QTest::newRow("after the end of options") << QStringList{"--", "--verbose"} << "";
}

void TestStartup::unknownOption()
{
    QFETCH(QStringList, args);
    // argv[0] is the program name, as on a real command line; argv points into bytes, which must
    // live until the call returns.
    std::vector<QByteArray> bytes{"sorteira"};
    for (const QString &a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    const char *unknown = UnknownOption(int(argv.size()), argv.data());
    QTEST(QString::fromLocal8Bit(unknown ? unknown : ""), "unknown");
}

// A window system needs DISPLAY or WAYLAND_DISPLAY; the offscreen and other
// platforms need neither.
void TestStartup::displayMissing_data()
{
    QTest::addColumn<QString>("platformVariable");
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("wayland");
    QTest::addColumn<bool>("missing");
    // An empty cell means the variable is unset for that row.
    QTest::newRow("default, nothing") << "" << QStringList{} << ""
                                      << "" << true;
    QTest::newRow("default, X") << "" << QStringList{} << ":0"
                                << "" << false;
    QTest::newRow("default, Wayland") << "" << QStringList{} << ""
                                      << "wayland-0" << false;
    QTest::newRow("xcb") << "xcb" << QStringList{} << ""
                         << "" << true;
    QTest::newRow("xcb with options") << "xcb:nograb" << QStringList{} << ""
                                      << "" << true;
    QTest::newRow("list of window systems") << "wayland;xcb" << QStringList{} << ""
                                            << "" << true;
    QTest::newRow("offscreen") << "offscreen" << QStringList{} << ""
                               << "" << false;
    QTest::newRow("list with offscreen") << "xcb;offscreen" << QStringList{} << ""
                                         << "" << false;
    // -platform on the command line wins over QT_QPA_PLATFORM.
    QTest::newRow("option over variable") << "offscreen" << QStringList{"-platform", "xcb"} << ""
                                          << "" << true;
    QTest::newRow("option offscreen") << "" << QStringList{"-platform", "offscreen"} << ""
                                      << "" << false;
}

void TestStartup::displayMissing()
{
    QFETCH(QString, platformVariable);
    QFETCH(QStringList, args);
    QFETCH(QString, display);
    QFETCH(QString, wayland);
    // Saved before and put back after the call, so later tests see the environment they started
    // with; a null value means the variable was unset and is unset again.
    const QByteArray saved[] = {qgetenv("QT_QPA_PLATFORM"), qgetenv("DISPLAY"),
                                qgetenv("WAYLAND_DISPLAY")};
    const char *names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
    const QString values[] = {platformVariable, display, wayland};
    for (int i = 0; i < 3; ++i) {
        if (values[i].isEmpty())
            qunsetenv(names[i]);
        else
            qputenv(names[i], values[i].toLocal8Bit());
    }
    std::vector<QByteArray> bytes{"sorteira"};
    for (const QString &a : args)
        bytes.push_back(a.toLocal8Bit());
    std::vector<char *> argv;
    for (QByteArray &b : bytes)
        argv.push_back(b.data());
    const bool missing = DisplayMissing(int(argv.size()), argv.data());
    for (int i = 0; i < 3; ++i) {
        if (saved[i].isNull())
            qunsetenv(names[i]);
        else
            qputenv(names[i], saved[i]);
    }
    QTEST(missing, "missing");
}

// Where no icon theme has the program's icon, its own pictures stand in, in
// every size a desktop asks for.
void TestStartup::programIconInEverySize()
{
    const QIcon icon = SorteiraApplication::programIcon();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        QVERIFY2(icon.availableSizes().contains(QSize(size, size)),
                 qPrintable(QString::number(size)));
        // Besides being listed, each size must give a pixmap of exactly that size, not a smaller
        // one.
        QCOMPARE(icon.pixmap(QSize(size, size)).size(), QSize(size, size));
    }
}

void TestStartup::normalExitRewritesStoredFilesAndRemovesWorkFolder()
{
    Home home;
    QVERIFY(home.ok);
    // Inodes before the run, to show afterwards that each stored file was replaced by a new file.
    const ino_t before[] = {inodeOf(home.path("sets.dll")), inodeOf(home.path("eurob.dll")),
                            inodeOf(home.path("eurok.dll"))};
    const QByteArray storedB = readFile(home.path("eurob.dll"));
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    QVERIFY(QFileInfo(home.path("@/eurob.mdb")).isFile());
    QVERIFY(QFileInfo(home.path("@/eurok.mdb")).isFile());
    QVERIFY(QFileInfo(home.path("@/sets.dat")).isFile());
    // finish returns only output not yet read, so it is added to what waitReady collected.
    messages += finish(*p, SIGTERM);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY2(!messages.contains("error connecting"), messages.constData());
    QVERIFY2(!messages.contains("recovered"), messages.constData());
    // "@" is the work folder holding the working copies; a normal exit removes it.
    QVERIFY(!QFileInfo::exists(home.path("@")));
    QVERIFY(inodeOf(home.path("sets.dll")) != before[0]);
    QVERIFY(inodeOf(home.path("eurob.dll")) != before[1]);
    QVERIFY(inodeOf(home.path("eurok.dll")) != before[2]);
    // Nothing changed, so the rewritten file is the same bytes.
    QCOMPARE(readFile(home.path("eurob.dll")), storedB);
}

void TestStartup::terminationSignalEncryptsPostedRows_data()
{
    QTest::addColumn<int>("signal");
    QTest::newRow("SIGTERM") << int(SIGTERM);
    QTest::newRow("SIGINT") << int(SIGINT);
}

void TestStartup::terminationSignalEncryptsPostedRows()
{
    QFETCH(int, signal);
    Home home;
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    // A row posted while the program runs: a committed transaction in the working copy.
    QVERIFY(sql(home.path("@/eurob.mdb"),
                "insert into BoletinsEuro (Chave, Nome, Multiplas, Custo) "
                "values ('1/2026', 'Boletim 1 (1/2026)', 0, 25000)")
                .isValid());
    // The signal is taken as a request to end: a normal exit with code 0 and the posted row in the
    // stored file.
    finish(*p, signal);
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(sql(home.plainCopy("eurob.dll"), "select Nome from BoletinsEuro").toString(),
             QStringLiteral("Boletim 1 (1/2026)"));
    QVERIFY(!QFileInfo::exists(home.path("@")));
}

void TestStartup::storedFileNamesIgnoreLetterCase()
{
    Home home;
    QVERIFY(QFile::rename(home.path("eurob.dll"), home.path("EuroB.DLL")));
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    // Taken after the start, so the check below sees the file replaced at exit.
    const ino_t before = inodeOf(home.path("EuroB.DLL"));
    finish(*p, SIGTERM);
    QCOMPARE(p->exitCode(), 0);
    // Written back under the name it was found by.
    QVERIFY(inodeOf(home.path("EuroB.DLL")) != before);
    // No lower-case copy appears beside it.
    QVERIFY(!QFileInfo::exists(home.path("eurob.dll")));
}

void TestStartup::dataFileTool()
{
    QTemporaryDir dir;
    // Runs the data-file tool and gives its exit code.
    auto tool = [](const QStringList &args) {
        QProcess p;
        p.start(BinDir + QStringLiteral("/sorteira-datafile"), args);
        p.waitForFinished();
        return p.exitCode();
    };
    QCOMPARE(tool({"init", dir.path()}), 0);
    const QByteArray stored = readFile(dir.filePath("eurok.dll"));
    // Existing stored files are not replaced unless told to.
    QCOMPARE(tool({"init", dir.path()}), 1);
    QCOMPARE(readFile(dir.filePath("eurok.dll")), stored);
    QCOMPARE(tool({"decrypt", dir.filePath("eurok.dll"), dir.filePath("k.mdb")}), 0);
    // decrypt refuses an existing output with 1, as init does.
    QCOMPARE(tool({"decrypt", dir.filePath("eurok.dll"), dir.filePath("k.mdb")}), 1);
    // In a new register no ResultsEuro row has a null Valor_Libras.
    QCOMPARE(sql(dir.filePath("k.mdb"), "select count(*) from ResultsEuro where Valor_Libras "
                                        "is null")
                 .toInt(),
             0);
    QCOMPARE(tool({"encrypt", dir.filePath("k.mdb"), dir.filePath("eurok.dll"), "--force"}), 0);
    // Encrypting the decrypted file with --force gives back the very same bytes as the stored
    // file.
    QCOMPARE(readFile(dir.filePath("eurok.dll")), stored);
    QCOMPARE(tool({"decrypt", "--settings", dir.filePath("sets.dll"), dir.filePath("s.dat")}), 0);
    // The decrypted settings of a new register are the default text.
    QCOMPARE(readFile(dir.filePath("s.dat")),
             QByteArray("[General]\nLang=1\nLeft=100\nTop=100\nTipDay=1\n"));
    QCOMPARE(tool({"init", dir.path(), "--force"}), 0);
    // An unknown command exits with 2.
    QCOMPARE(tool({"bogus"}), 2);
}

void TestStartup::killedRunLosesNothingItPosted()
{
    Home home;
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    QVERIFY(sql(home.path("@/eurok.mdb"),
                "insert into DrawsEuro (Chave, Data, isClosed) values ('5/2026', '2026-01-16', 0)")
                .isValid());
    QVERIFY(sql(home.path("@/eurob.mdb"),
                "insert into Gastos (Semana, Mes, Ano, EuroTerca, EuroSexta, Total) "
                "values (3, 1, 2026, 0, 25000, 25000)")
                .isValid());
    // SIGKILL ends the run with no chance to store: CrashExit, with both working copies left in
    // "@".
    finish(*p, SIGKILL);
    QCOMPARE(p->exitStatus(), QProcess::CrashExit);

    auto again = home.start();
    messages.clear();
    QVERIFY2(waitReady(*again, &messages), messages.constData());
    // The next start reports the recovery and works on the copies left behind, not on the older
    // stored files.
    QVERIFY2(messages.contains("recovered"), messages.constData());
    QCOMPARE(sql(home.path("@/eurok.mdb"), "select Chave from DrawsEuro").toString(),
             QStringLiteral("5/2026"));
    finish(*again, SIGTERM);
    // After a normal end the recovered rows are in the stored files too.
    QCOMPARE(sql(home.plainCopy("eurok.dll"), "select Chave from DrawsEuro").toString(),
             QStringLiteral("5/2026"));
    QCOMPARE(sql(home.plainCopy("eurob.dll"), "select Total from Gastos").toInt(), 25000);
}

// A run killed after a language switch saved its new language and before it
// rewrote the stored labels comes back in that language, labels rewritten.
void TestStartup::killedLanguageSwitchIsFinishedAtTheNextStart()
{
    Home home;
    QVERIFY(home.ok);
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    QVERIFY(sql(home.path("@/eurok.mdb"),
                "insert into ResultsEuro (Chave, Premios, Acertos, Vencedor, Lang) values "
                "('1/2026', '1. Prémio', 'Acertos 5 e 2 Estrelas', 'Portugal, Espanha', 1)")
                .isValid());
    // The switch's first step: French in the settings of the work folder.
    QFile settings(home.path("@/sets.dat"));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("[General]\nLang=3\nLeft=100\nTop=100\nTipDay=1\n");
    settings.close();
    finish(*p, SIGKILL);
    QCOMPARE(p->exitStatus(), QProcess::CrashExit);

    auto again = home.start();
    messages.clear();
    QVERIFY2(waitReady(*again, &messages), messages.constData());
    finish(*again, SIGTERM);
    // The row typed with Lang=1 comes back with French labels and Lang 3, and the month names
    // change with it.
    QCOMPARE(sql(home.plainCopy("eurok.dll"),
                 "select Premios || '|' || Acertos || '|' || Vencedor || '|' || Lang "
                 "from ResultsEuro")
                 .toString(),
             QStringLiteral("Rang 1|5 bons numéros + 2 étoiles|Portugal, Espagne|3"));
    QCOMPARE(sql(home.plainCopy("eurob.dll"), "select Nome_Mes from Meses where ID = 8").toString(),
             QStringLiteral("Aoû"));
    CryptFile(home.path("sets.dll"), home.path("s.dat"), SettingsPassPhrase(), false);
    // The new language is also kept in the stored settings.
    QVERIFY(readFile(home.path("s.dat")).contains("Lang=3\n"));
}

void TestStartup::damagedStoredFileStopsWithoutTouchingFiles_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("otherPassPhrase");
    QTest::newRow("damaged eurok.dll") << "eurok.dll" << false;
    QTest::newRow("damaged eurob.dll") << "eurob.dll" << false;
    QTest::newRow("eurob.dll of another pass phrase") << "eurob.dll" << true;
}

void TestStartup::damagedStoredFileStopsWithoutTouchingFiles()
{
    QFETCH(QString, file);
    QFETCH(bool, otherPassPhrase);
    Home home;
    if (otherPassPhrase) {
        const QString plain = home.plainCopy(file);
        QFile::remove(home.path(file));
        CryptFile(plain, home.path(file), QStringLiteral("another pass phrase of the program!"),
                  true);
    } else {
        QFile f(home.path(file));
        QVERIFY(f.open(QIODevice::ReadWrite));
        f.seek(0);
        // The first 600 bytes are overwritten in place, keeping the rest of the file.
        f.write(QByteArray(600, 'x'));
    }
    // Copies of all three stored files, to show the refused start wrote none of them.
    const QByteArray b = readFile(home.path("eurob.dll"));
    const QByteArray k = readFile(home.path("eurok.dll"));
    const QByteArray s = readFile(home.path("sets.dll"));
    auto p = home.start();
    const QByteArray messages = finish(*p);
    QCOMPARE(p->exitCode(), 1);
    // The refusal names the damaged file, ends with code 1 and makes no working copies.
    QVERIFY2(messages.contains(file.toUtf8()), messages.constData());
    QCOMPARE(readFile(home.path("eurob.dll")), b);
    QCOMPARE(readFile(home.path("eurok.dll")), k);
    QCOMPARE(readFile(home.path("sets.dll")), s);
    QVERIFY(!QFileInfo::exists(home.path("@/eurob.mdb")));
    QVERIFY(!QFileInfo::exists(home.path("@/eurok.mdb")));
}

void TestStartup::missingDatabaseFile_data()
{
    QTest::addColumn<QStringList>("removed");
    QTest::addColumn<QString>("named");
    // With both gone, the bets file is the one named.
    QTest::newRow("both missing") << QStringList{"eurob.dll", "eurok.dll"} << "eurob.dll";
    QTest::newRow("bets missing") << QStringList{"eurob.dll"} << "eurob.dll";
    QTest::newRow("draws missing") << QStringList{"eurok.dll"} << "eurok.dll";
}

void TestStartup::missingDatabaseFile()
{
    QFETCH(QStringList, removed);
    QFETCH(QString, named);
    Home home;
    for (const QString &f : removed)
        QVERIFY(QFile::remove(home.path(f)));
    auto p = home.start();
    const QByteArray messages = finish(*p);
    QCOMPARE(p->exitCode(), 1);
    QVERIFY2(messages.contains(QStringLiteral("The file %1 was not found.\nThe program will close.")
                                   .arg(named)
                                   .toUtf8()),
             messages.constData());
}

void TestStartup::missingSettingsUsesDefaultsAndWritesThem()
{
    Home home;
    QVERIFY(QFile::remove(home.path("sets.dll")));
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    // The message is matched exactly as the program writes it.
    QVERIFY2(messages.contains("File 'sets.dll' was not founded on computer."),
             messages.constData());
    messages += finish(*p, SIGTERM);
    // Defaults are written to a new sets.dll at exit.
    QVERIFY(QFileInfo::exists(home.path("sets.dll")));
    const QString plain = home.path("sets.plain");
    CryptFile(home.path("sets.dll"), plain, SettingsPassPhrase(), false);
    QCOMPARE(readFile(plain), QByteArray("[General]\nLang=1\nLeft=100\nTop=100\nTipDay=1\n"));
}

void TestStartup::secondInstanceIsRefused()
{
    Home home;
    auto first = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*first, &messages), messages.constData());
    // A row that only the first instance's working copy has, to show the second one did not
    // replace it.
    QVERIFY(sql(home.path("@/eurob.mdb"), "insert into Meses (ID, Nome_Mes) values (13, 'X')")
                .isValid());
    auto second = home.start();
    const QByteArray refused = finish(*second);
    QCOMPARE(second->exitCode(), 1);
    QVERIFY2(refused.contains("already running"), refused.constData());
    // The second instance did not replace the first one's working copy.
    QCOMPARE(sql(home.path("@/eurob.mdb"), "select Nome_Mes from Meses where ID = 13").toString(),
             QStringLiteral("X"));
    finish(*first, SIGTERM);
    QCOMPARE(first->exitCode(), 0);
}

void TestStartup::restartWaitsForItsPredecessorBeforeLocking()
{
    Home home;
    auto old = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*old, &messages), messages.constData());
    // "/pid:" with the running instance's process id asks the new start to wait for that process.
    auto fresh = home.start({QStringLiteral("/pid:%1").arg(old->processId())});
    // It waits instead of complaining about the lock.
    QByteArray freshMessages;
    // Not ready within 1.5 s and still running: it is waiting, not refused.
    QVERIFY(!waitReady(*fresh, &freshMessages, 1500));
    QCOMPARE(fresh->state(), QProcess::Running);
    QVERIFY2(!freshMessages.contains("already running"), freshMessages.constData());
    finish(*old, SIGTERM);
    // Once the old instance ends, the waiting start takes the lock and gets ready.
    QVERIFY2(waitReady(*fresh, &freshMessages), freshMessages.constData());
    finish(*fresh, SIGTERM);
    QCOMPARE(fresh->exitCode(), 0);

    // A process that has ended already is not waited for.
    auto late = home.start({QStringLiteral("-pid"), QString::number(old->processId())});
    QByteArray lateMessages;
    // The pid now belongs to an ended process, so this start goes on at once.
    QVERIFY2(waitReady(*late, &lateMessages), lateMessages.constData());
    finish(*late, SIGTERM);
}

void TestStartup::badPidValueEndsBeforeTouchingTheFolder()
{
    Home home;
    // "/pid" with nothing after it gives an empty value, which PidValue refuses.
    auto p = home.start({QStringLiteral("/pid")});
    const QByteArray messages = finish(*p);
    QCOMPARE(p->exitCode(), 1);
    QVERIFY2(messages.contains("is not a valid integer value"), messages.constData());
    // The work folder is never made.
    QVERIFY(!QFileInfo::exists(home.path("@")));
}

void TestStartup::failedExitStepKeepsLaterStoredFiles_data()
{
    QTest::addColumn<QString>("failing");
    QTest::addColumn<QString>("working");
    QTest::newRow("bets database") << "eurob.dll"
                                   << "eurob.mdb";
    QTest::newRow("settings") << "sets.dll"
                              << "sets.dat";
}

// Each stored file is written on its own: the one that cannot be replaced
// keeps its contents and its working copy, the others are stored.
void TestStartup::failedExitStepKeepsLaterStoredFiles()
{
    QFETCH(QString, failing);
    QFETCH(QString, working);
    Home home;
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    // The file cannot be replaced: a folder stands in its place.
    QVERIFY(QFile::rename(home.path(failing), home.path("moved")));
    // A folder now stands at the stored file's path, so storing it at exit fails.
    QVERIFY(QDir().mkdir(home.path(failing)));
    QMap<QString, ino_t> before;
    // Inodes of the other two stored files, which must still be replaced.
    for (const QString &stored : QStringList{"sets.dll", "eurob.dll", "eurok.dll"})
        if (stored != failing)
            before[stored] = inodeOf(home.path(stored));
    messages += finish(*p, SIGTERM);
    // The refusal names the file and the work folder where its copy stays.
    QVERIFY2(messages.contains(failing.toUtf8() + " não pôde ser guardado"), messages.constData());
    QVERIFY2(messages.contains("pasta de trabalho"), messages.constData());
    // Each of the other stored files was replaced by a new one.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        QVERIFY2(inodeOf(home.path(it.key())) != it.value(), qPrintable(it.key()));
    // Only the failing file's working copy stays in "@".
    QVERIFY(QFileInfo(home.path("@/" + working)).isFile());
    for (const QString &copy : QStringList{"sets.dat", "eurob.mdb", "eurok.mdb"})
        if (copy != working)
            QVERIFY2(!QFileInfo::exists(home.path("@/" + copy)), qPrintable(copy));
    // No temporary file is left beside the stored files.
    const QStringList left =
        QDir(home.folder()).entryList({QStringLiteral("*.tmp-*")}, QDir::Files | QDir::Hidden);
    // No temporary file is left beside the stored files.
    QVERIFY2(left.isEmpty(), qPrintable(left.join(QLatin1Char(' '))));

    // The next start says what happened: the store was refused, the program
    // did not crash.
    QVERIFY(QDir().rmdir(home.path(failing)));
    // The stored file is put back before the next start.
    QVERIFY(QFile::rename(home.path("moved"), home.path(failing)));
    auto next = home.start();
    QByteArray again;
    QVERIFY2(waitReady(*next, &again), again.constData());
    again += finish(*next, SIGTERM);
    // (Settings kept from a refused store are taken silently.)
    if (working.endsWith(QLatin1String(".mdb")))
        QVERIFY2(again.contains("não puderam ser guardados"), again.constData());
    // A refused store is not reported as an abnormal end.
    QVERIFY2(!again.contains("did not end normally"), again.constData());
    // The next start clears the store-refused entry in "@".
    QVERIFY(!QFileInfo::exists(home.path("@/store-refused")));
}

// A store of both data files cut before it was complete leaves the stored
// pair as it was, and the next start says so and clears what it left.
void TestStartup::interruptedPairStoreIsUndone()
{
    Home home;
    QVERIFY(home.ok);
    // A ".new" file beside one stored file and a hidden temporary beside the other: what a
    // cut-short pair store leaves.
    for (const QString &left :
         {QStringLiteral("eurob.dll.new"), QStringLiteral(".eurok.dll.new.tmp-x")}) {
        QFile f(home.path(left));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("half of a store");
    }
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    messages += finish(*p, SIGTERM);
    // The start says the store was cut short and removes both leftovers.
    QVERIFY2(messages.contains("interrompida"), messages.constData());
    QVERIFY(!QFileInfo::exists(home.path("eurob.dll.new")));
    QVERIFY(!QFileInfo::exists(home.path(".eurok.dll.new.tmp-x")));
}

void TestStartup::terminationSignalDuringStartupMessage_data()
{
    QTest::addColumn<int>("signal");
    QTest::addColumn<bool>("crashFirst");
    QTest::addColumn<QString>("settings"); // "kept", "missing" or "damaged"
    QTest::addColumn<QByteArray>("message");
    QTest::newRow("recovered, SIGTERM")
        << int(SIGTERM) << true << "kept" << QByteArray("was recovered");
    QTest::newRow("recovered, SIGINT")
        << int(SIGINT) << true << "kept" << QByteArray("was recovered");
    // The databases are not prepared yet when the settings message is up.
    QTest::newRow("settings missing after a crash")
        << int(SIGTERM) << true << "missing" << QByteArray("was not founded");
    // Without a crash first, only the settings message is up when the signal comes.
    QTest::newRow("settings damaged")
        << int(SIGTERM) << false << "damaged" << QByteArray("could not be read");
}

void TestStartup::terminationSignalDuringStartupMessage()
{
    QFETCH(int, signal);
    QFETCH(bool, crashFirst);
    QFETCH(QString, settings);
    QFETCH(QByteArray, message);
    Home home;
    QVERIFY(home.ok);
    if (crashFirst)
        QVERIFY(home.crashAfterPostingADraw());
    if (settings == QLatin1String("missing"))
        QVERIFY(QFile::remove(home.path("sets.dll")));
    if (settings == QLatin1String("damaged")) {
        QFile f(home.path("sets.dll"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Bytes written over sets.dll that the program is expected to report as unreadable.
        f.write(QByteArray::fromHex("8f02e1c4b1007d3a99fe11"));
    }

    // With "echo" each start-up message is shown and waits for a click, so the signal arrives
    // while the program is waiting.
    auto p = home.start({}, QStringLiteral("echo"));
    QByteArray messages;
    QVERIFY2(waitFor(*p, &messages, message), messages.constData());
    // The message waits for a click.
    QTest::qWait(300);
    // Still running 300 ms after the message: it is waiting, not going on.
    QCOMPARE(p->state(), QProcess::Running);
    messages += finish(*p, signal);
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QVERIFY(!QFileInfo::exists(home.path("@")));
    // The draw posted before the crash was recovered and stored despite the signal.
    if (crashFirst)
        QCOMPARE(sql(home.plainCopy("eurok.dll"), "select Chave from DrawsEuro").toString(),
                 QStringLiteral("5/2026"));

    // The next start is a normal one.
    auto again = home.start();
    QByteArray next;
    QVERIFY2(waitReady(*again, &next), next.constData());
    // The first start cleared everything, so the next start has nothing to recover or report.
    QVERIFY2(!next.contains("recovered"), next.constData());
    QVERIFY2(!next.contains("could not be read"), next.constData());
    if (crashFirst)
        QCOMPARE(sql(home.path("@/eurok.mdb"), "select Chave from DrawsEuro").toString(),
                 QStringLiteral("5/2026"));
    finish(*again, SIGTERM);
    QCOMPARE(again->exitCode(), 0);
}

void TestStartup::lockFileThatCannotBeMadeIsNamed_data()
{
    QTest::addColumn<QString>("obstacle"); // "folder" or "read-only"
    QTest::addColumn<int>("error");
    QTest::newRow("a folder stands in its place") << "folder" << EISDIR;
    QTest::newRow("program folder not writable") << "read-only" << EACCES;
}

void TestStartup::lockFileThatCannotBeMadeIsNamed()
{
    QFETCH(QString, obstacle);
    QFETCH(int, error);
    Home home;
    QVERIFY(home.ok);
    if (obstacle == QLatin1String("folder")) {
        // A folder with the lock file's name cannot be opened as a file, so the error is EISDIR.
        QVERIFY(QDir().mkdir(home.path(".sorteira.lock")));
    } else {
        // Skipped for the superuser, who can write into a read-only folder.
        if (::geteuid() == 0)
            QSKIP("The superuser writes into any folder.");
        // Read and search only: no file can be made in the program folder, so the error is EACCES.
        QVERIFY(QFile::setPermissions(home.folder(), QFile::ReadOwner | QFile::ExeOwner));
    }
    auto p = home.start();
    const QByteArray messages = finish(*p);
    // Rights are given back before any check, so a failing QCOMPARE still leaves a folder
    // QTemporaryDir can delete.
    QFile::setPermissions(home.folder(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QCOMPARE(p->exitCode(), 1);
    // Such an error is not taken for a running instance: the message names the folder and the
    // system's error text.
    QVERIFY2(!messages.contains("already running"), messages.constData());
    QVERIFY2(messages.contains(home.folder().toUtf8()), messages.constData());
    QVERIFY2(messages.contains(std::strerror(error)), messages.constData());
    QVERIFY(!QFileInfo::exists(home.path("@")));
}

void TestStartup::workFolderAndFilesArePrivate_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("leftover");
    QTest::newRow("umask 022") << 0022 << false;
    QTest::newRow("umask 000") << 0000 << false;
    // A work folder and copies left with wide rights by a run that did not end.
    QTest::newRow("wide leftover, umask 000") << 0000 << true;
}

void TestStartup::workFolderAndFilesArePrivate()
{
    QFETCH(int, mask);
    QFETCH(bool, leftover);
    Home home(mask);
    QVERIFY(home.ok);
    for (const QString &stored : QStringList{"sets.dll", "eurob.dll", "eurok.dll"})
        QCOMPARE(modeOf(home.path(stored)), 0600);
    if (leftover) {
        QVERIFY(home.crashAfterPostingADraw());
        // Qt's permission flags use one hex digit per class, so 0x7777 gives read, write and run
        // to owner, user, group and others, which is mode 0777; 0x6666 below gives 0666.
        QVERIFY(QFile::setPermissions(home.path("@"), QFileDevice::Permissions(0x7777)));
        for (const char *copy : {"@/eurob.mdb", "@/eurok.mdb", "@/sets.dat"})
            QVERIFY(QFile::setPermissions(home.path(copy), QFileDevice::Permissions(0x6666)));
        QCOMPARE(modeOf(home.path("@")), 0777);
    }

    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    QCOMPARE(messages.contains("recovered"), leftover);
    // 0700 for the folder and 0600 for each file in it, whatever the umask and whatever rights an
    // earlier run left.
    QCOMPARE(modeOf(home.path("@")), 0700);
    const QStringList inside = QDir(home.path("@")).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(inside.contains(QStringLiteral("eurob.mdb")));
    for (const QString &file : inside)
        QVERIFY2(modeOf(home.path(QStringLiteral("@/") + file)) == 0600, qPrintable(file));
    finish(*p, SIGTERM);
    QCOMPARE(p->exitCode(), 0);
    for (const QString &stored : QStringList{"sets.dll", "eurob.dll", "eurok.dll"})
        QCOMPARE(modeOf(home.path(stored)), 0600);

    // The data-file tool's own outputs.
    QProcess tool;
    applyUmask(tool, mask);
    tool.start(BinDir + QStringLiteral("/sorteira-datafile"),
               {QStringLiteral("decrypt"), home.path("eurob.dll"), home.path("b.mdb")});
    QVERIFY(tool.waitForFinished());
    QCOMPARE(tool.exitCode(), 0);
    // The tool's decrypted output is private too.
    QCOMPARE(modeOf(home.path("b.mdb")), 0600);
}

void TestStartup::unreadableSettingsAreReplacedByDefaults_data()
{
    QTest::addColumn<bool>("otherPassPhrase");
    QTest::newRow("damaged") << false;
    QTest::newRow("another pass phrase") << true;
}

void TestStartup::unreadableSettingsAreReplacedByDefaults()
{
    QFETCH(bool, otherPassPhrase);
    Home home;
    QVERIFY(home.ok);
    const QString plain = home.path("sets.plain");
    if (otherPassPhrase) {
        QFile f(plain);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("[General]\nLang=2\nLeft=5\nTop=6\nTipDay=0\n");
        f.close();
        CryptFile(plain, home.path("sets.dll"), QStringLiteral("not the settings pass phrase"),
                  true);
    } else {
        QFile f(home.path("sets.dll"));
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Five bytes are overwritten at offset 3, in place, keeping the length of the file.
        f.seek(3);
        f.write(QByteArray(5, '\x81'));
    }
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    // Reported exactly once, and not as a missing file.
    QCOMPARE(messages.count("File 'sets.dll' could not be read"), 1);
    QVERIFY2(messages.contains("The default settings will be used."), messages.constData());
    QVERIFY2(!messages.contains("was not founded"), messages.constData());
    finish(*p, SIGTERM);
    QCOMPARE(p->exitCode(), 0);
    // Only the defaults are carried forward, nothing of the unreadable file;
    // the start adds the digests of the data files it found sound.
    CryptFile(home.path("sets.dll"), plain, SettingsPassPhrase(), false);
    const QByteArray defaults("[General]\nLang=1\nLeft=100\nTop=100\nTipDay=1\n");
    const QByteArray carried = readFile(plain);
    QCOMPARE(carried.left(defaults.size()), defaults);
    // After the defaults comes a [Checked] section of exactly two lines, each naming eurob.dll or
    // eurok.dll with a 64-digit hex digest, the length of a SHA-256.
    QVERIFY2(
        QRegularExpression(QStringLiteral("^\\[Checked\\]\n(euro[bk]\\.dll=[0-9a-f]{64}\n){2}$"))
            .match(QString::fromLatin1(carried.mid(defaults.size())))
            .hasMatch(),
        carried.constData());

    auto again = home.start();
    messages.clear();
    QVERIFY2(waitReady(*again, &messages), messages.constData());
    // The defaults written at the last exit read back without a word about sets.dll.
    QVERIFY2(!messages.contains("sets.dll"), messages.constData());
    finish(*again, SIGTERM);
}

void TestStartup::stagedRestoreTakesThePlaceOfTheData()
{
    Home home;
    QVERIFY(home.ok);
    // A backup of the empty register; then a run registers a draw.
    QVector<dataBackup::Entry> sources;
    // Each stored name paired with its file in the program folder, as dataBackup::write takes
    // them.
    for (const QString &name : dataBackup::storedNames())
        sources.append({name, home.path(name), 0, {}});
    dataBackup::write(home.path("empty.sorteira-backup"), sources);
    auto p = home.start();
    QByteArray messages;
    QVERIFY2(waitReady(*p, &messages), messages.constData());
    QVERIFY(sql(home.path("@/eurok.mdb"),
                "insert into DrawsEuro (Chave, Data, isClosed) values ('5/2026', '2026-01-16', 0)")
                .isValid());
    finish(*p, SIGTERM);

    // Staged only: the backup takes the place of the data at the next start.
    dataBackup::stage(ProgramPaths::forFolder(home.folder()), home.path("empty.sorteira-backup"));
    auto again = home.start();
    messages.clear();
    QVERIFY2(waitReady(*again, &messages), messages.constData());
    QVERIFY2(messages.contains("foi reposta"), messages.constData());
    // The draw posted after the backup is gone from the data now in use.
    QCOMPARE(sql(home.path("@/eurok.mdb"), "select count(*) from DrawsEuro").toInt(), 0);
    finish(*again, SIGTERM);
    // The data it replaced is kept aside, the draw with it.
    const QStringList aside =
        QDir(home.folder()).entryList({QStringLiteral("before-restore-*")}, QDir::Dirs);
    // Exactly one before-restore-* folder keeps the stored files that were replaced.
    QCOMPARE(aside.size(), 1);
    const QString kept = home.path(aside.at(0) + QStringLiteral("/eurok.dll"));
    const QString plain = home.path(QStringLiteral("kept.mdb"));
    CryptFile(kept, plain, DatabasePassPhrase(), false);
    QCOMPARE(sql(plain, "select Chave from DrawsEuro").toString(), QStringLiteral("5/2026"));
}

void TestStartup::damageAfterASoundStartIsStillCaught_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("eurok.dll") << "eurok.dll";
    QTest::newRow("eurob.dll") << "eurob.dll";
}

// A start that finds a stored file sound keeps its digest in the settings,
// and the next start trusts only the very same bytes: a file damaged in
// place since, with its size and time kept, is checked again, named, and
// nothing is stored over the data.
void TestStartup::damageAfterASoundStartIsStillCaught()
{
    QFETCH(QString, file);
    Home home;
    QVERIFY(home.ok);
    {
        auto p = home.start();
        QByteArray messages;
        QVERIFY2(waitReady(*p, &messages), messages.constData());
        finish(*p, SIGTERM);
        QCOMPARE(p->exitCode(), 0);
    }
    const QString stored = home.path(file);
    CryptFile(home.path("sets.dll"), home.path("sets.txt"), SettingsPassPhrase(), false);
    // SHA-256 of the stored bytes in hex, the form the settings keep under [Checked].
    const QByteArray digest =
        QCryptographicHash::hash(readFile(stored), QCryptographicHash::Sha256).toHex();
    QVERIFY(readFile(home.path("sets.txt")).contains(file.toUtf8() + '=' + digest));

    // The cipher is a stream: flipping stored bytes flips the same bytes of
    // the database, here the head of its second page.
    const QDateTime modified = QFileInfo(stored).lastModified();
    const qint64 size = QFileInfo(stored).size();
    // Over 8192 bytes, so the 16 bytes at offset 4096 lie well inside the file.
    QVERIFY(size > 8192);
    {
        QFile f(stored);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.seek(4096));
        QByteArray head = f.read(16);
        // Every bit of the 16 bytes is inverted.
        for (char &c : head)
            c = char(~c);
        QVERIFY(f.seek(4096));
        QCOMPARE(f.write(head), qint64(16));
        // Closing flushes the written bytes; the time is then set on the reopened file, so no
        // later write moves it.
        f.close();
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(modified, QFileDevice::FileModificationTime));
    }
    // Size and modification time are as before, so only the content shows the damage.
    QCOMPARE(QFileInfo(stored).size(), size);
    QCOMPARE(QFileInfo(stored).lastModified(), modified);

    const QByteArray b = readFile(home.path("eurob.dll"));
    const QByteArray k = readFile(home.path("eurok.dll"));
    const QByteArray s = readFile(home.path("sets.dll"));
    auto p = home.start();
    const QByteArray messages = finish(*p);
    QCOMPARE(p->exitCode(), 1);
    // The start reads the file again, names it as unreadable and ends with code 1.
    QVERIFY2(messages.contains(file.toUtf8() + " could not be read as a database"),
             messages.constData());
    // No stored file was written and no working copy was made.
    QCOMPARE(readFile(home.path("eurob.dll")), b);
    QCOMPARE(readFile(home.path("eurok.dll")), k);
    QCOMPARE(readFile(home.path("sets.dll")), s);
    QVERIFY(!QFileInfo::exists(home.path("@/eurob.mdb")));
    QVERIFY(!QFileInfo::exists(home.path("@/eurok.mdb")));
}

QTEST_MAIN(TestStartup)
#include "tst_startup.moc"
