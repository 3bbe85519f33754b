/*
 * Starts each built program as a child process in a controlled environment and checks how it
 * behaves on the command line. Help and version go to standard output with exit 0; usage errors go
 * to standard error in a fixed two-line shape with exit 2. When no data files exist, the program
 * prints advice on how to create them, and when no display can be reached it says so. Before each
 * row, init makes a new temporary directory, and run() passes it as SORTEIRA_HOME. After each row,
 * cleanup fails if anything appeared there, so every row also proves the data folder was left
 * alone. Each _data slot builds a table that the slot of the same name fetches and checks against
 * the captured output.
 */
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Holds the result of one child run. code stays -1 when the child did not exit normally, so a
// crash never compares equal to an expected 0, 1 or 2.
struct Run
{
    int code = -1;
    QString out;
    QString err;
};

// Runs a program of the build as a terminal user would, without a display
// and with an empty data folder; `display`, when given, is set as DISPLAY.
Run run(const QString &program, const QStringList &arguments, const QString &home,
        const QString &display = QString())
{
    // Starts from the full system environment and removes every variable that could lead the
    // program to a graphical session, so no display is seen unless one is inserted just below.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QString::fromLatin1(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    // SORTEIRA_HOME points the program's data folder at the test's temporary directory, which
    // cleanup checks afterwards.
    env.insert(QStringLiteral("SORTEIRA_HOME"), home);
    QProcess p;
    p.setProcessEnvironment(env);
    // The program is taken from the build's binary directory, fixed at compile time as
    // SORTEIRA_BIN_DIR, not looked up on PATH.
    p.start(QStringLiteral(SORTEIRA_BIN_DIR "/") + program, arguments);
    // Waits at most 30 seconds, and both outputs are read only after that wait.
    p.waitForFinished(30000);
    // Standard output and standard error are decoded as UTF-8 and kept apart, so a test can
    // require that one of them is empty.
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

// The command-line conventions of the program and its tools: help on the
// standard output with 0, the version, and usage errors named on the error
// output with 2, none of them touching the data folder.
class TestCommandLine : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // init runs before every row of a data-driven slot, so each row gets its own empty directory.
    // Assigning a new one destroys the previous directory and its contents.
    void init() { m_home = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        // Runs after every row and fails it if any entry, hidden ones included, now exists in the
        // data folder. This is how every slot checks that the command created nothing there.
        QVERIFY2(
            QDir(m_home->path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            "the data folder was touched");
    }

    void help_data();
    void help();
    void version_data();
    void version();
    void usageError_data();
    void usageError();
    void readingNeedsDataFiles_data();
    void readingNeedsDataFiles();
    void windowNeedsADisplay_data();
    void windowNeedsADisplay();

private:
    std::unique_ptr<QTemporaryDir> m_home;
};

// Each row gives the program, the help option, and one usage form that the help text must list as
// a line of its own.
void TestCommandLine::help_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("form");
    QTest::newRow("program") << "sorteira"
                             << "--help"
                             << "sorteira --help | --version";
    QTest::newRow("program -h") << "sorteira"
                                << "-h"
                                << "sorteira --help | --version";
    QTest::newRow("datafile")
        << "sorteira-datafile"
        << "--help"
        << "sorteira-datafile import-results [--replace] [--language CODE] DIR FILE";
    QTest::newRow("datafile -h") << "sorteira-datafile"
                                 << "-h"
                                 << "sorteira-datafile where";
    QTest::newRow("report")
        << "sorteira-report"
        << "--help"
        << "sorteira-report LAYOUT FORMAT OUT [--draw KEY] [--slip NAME] [--language CODE]";
    QTest::newRow("sign") << "sorteira-sign"
                          << "--help"
                          << "sorteira-sign public KEYFILE";
    QTest::newRow("wheel") << "sorteira-wheel"
                           << "--help"
                           << "sorteira-wheel NUMBERS --guarantee T-if-P [--stars STARS "
                              "--star-guarantee T-if-P] [--seconds N] [--seed N]";
}

void TestCommandLine::help()
{
    QFETCH(QString, program);
    QFETCH(QString, option);
    QFETCH(QString, form);
    // Help wins over whatever else is on the line.
    const Run r = run(program, {QStringLiteral("where"), option}, m_home->path());
    // Help must succeed with nothing at all on standard error.
    QCOMPARE(r.code, 0);
    QCOMPARE(r.err, QString());
    // The text has to begin exactly with Usage: and a newline, with nothing printed before it.
    QVERIFY2(r.out.startsWith(QStringLiteral("Usage:\n")), qPrintable(r.out));
    // The form must be a whole line indented by two spaces, for example a newline, two spaces,
    // "sorteira-datafile where" and a newline. A longer line that merely begins with the form does
    // not match.
    QVERIFY2(r.out.contains(QStringLiteral("\n  ") + form + QLatin1Char('\n')), qPrintable(r.out));
    // Every program's help also has to mention --version.
    QVERIFY2(r.out.contains(QStringLiteral("--version")), qPrintable(r.out));
}

void TestCommandLine::version_data()
{
    // One row per program, each named after the program it runs.
    QTest::addColumn<QString>("program");
    for (const char *program :
         {"sorteira", "sorteira-datafile", "sorteira-report", "sorteira-sign", "sorteira-wheel"})
        QTest::newRow(program) << QString::fromLatin1(program);
}

void TestCommandLine::version()
{
    QFETCH(QString, program);
    const Run r = run(program, {QStringLiteral("--version")}, m_home->path());
    QCOMPARE(r.code, 0);
    // The two-argument arg fills %1 with the program and %2 with SORTEIRA_VERSION. The remaining
    // %3 is then the lowest marker, so the second arg puts SORTEIRA_BUILD there. The whole output
    // must be exactly that one line.
    QCOMPARE(r.out, QStringLiteral("%1 %2 (build %3)\n")
                        .arg(program, QStringLiteral(SORTEIRA_VERSION))
                        .arg(SORTEIRA_BUILD));
    QCOMPARE(r.err, QString());
}

void TestCommandLine::usageError_data()
{
    // Each row gives a program, its arguments, and the problem text that must follow "program: "
    // on the error output.
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("problem");
    const QString datafile = QStringLiteral("sorteira-datafile");
    const QString report = QStringLiteral("sorteira-report");
    const QString sign = QStringLiteral("sorteira-sign");
    const QString wheel = QStringLiteral("sorteira-wheel");
    // With no arguments at all, the data tool reports a missing command instead of printing help.
    QTest::newRow("no command") << datafile << QStringList() << "no command given.";
    QTest::newRow("unknown command")
        << datafile << QStringList{"frobnicate"} << "unknown command 'frobnicate'.";
    // Here the unknown option is named without its dashes and with a capital letter, unlike the
    // row for the main program further down.
    QTest::newRow("unknown option")
        << datafile << QStringList{"where", "--quiet"} << "Unknown option 'quiet'.";
    QTest::newRow("too many") << datafile << QStringList{"init", "a", "b"}
                              << "too many arguments for init: 'b'.";
    QTest::newRow("too few") << datafile << QStringList{"decrypt", "in"}
                             << "decrypt needs more arguments.";
    // Options are matched against the command even when they come before it, as with --force here
    // and --replace below.
    QTest::newRow("force where") << datafile << QStringList{"--force", "where"}
                                 << "where takes no --force.";
    QTest::newRow("replace export")
        << datafile << QStringList{"--replace", "export", "a", "b"} << "export takes no --replace.";
    QTest::newRow("settings export") << datafile << QStringList{"export", "a", "b", "--settings"}
                                     << "export takes no --settings.";
    QTest::newRow("language export")
        << datafile << QStringList{"export", "a", "b", "--language", "es"}
        << "export takes no --language.";
    // pt_BR is refused although pt is accepted, so the code must match one of the six listed
    // exactly.
    QTest::newRow("datafile language")
        << datafile << QStringList{"import-results", "a", "b", "--language", "pt_BR"}
        << "--language 'pt_BR' is none of pt, en, fr, es, de, it.";
    QTest::newRow("report language")
        << report << QStringList{"all-keys", "pdf", "out.pdf", "--language", "Klingon"}
        << "--language 'Klingon' is none of pt, en, fr, es, de, it.";
    // With no arguments the report tool names all three required operands in one sentence.
    QTest::newRow("report nothing")
        << report << QStringList() << "LAYOUT, FORMAT and OUT are needed.";
    QTest::newRow("report layout")
        << report << QStringList{"page", "pdf", "out.pdf"} << "unknown layout 'page'.";
    QTest::newRow("report format")
        << report << QStringList{"key", "doc", "out.doc"} << "unknown format 'doc'.";
    // The bet layout needs --slip NAME, and its absence is a usage error with exit 2.
    QTest::newRow("report slip") << report << QStringList{"bet", "pdf", "out.pdf"}
                                 << "the layout bet needs --slip NAME.";
    // --draw is the last argument, so it has no value to take.
    QTest::newRow("report value") << report << QStringList{"key", "pdf", "out.pdf", "--draw"}
                                  << "Missing value after '--draw'.";
    QTest::newRow("report extra") << report << QStringList{"key", "pdf", "a.pdf", "b.pdf"}
                                  << "too many arguments: 'b.pdf'.";
    // The program names an option it does not know, past the toolkit's own
    // and the switch of a restart.
    QTest::newRow("program option") << QStringLiteral("sorteira") << QStringList{"--frobnicate"}
                                    << "unknown option '--frobnicate'.";
    // Everything before -q must be accepted, including fusion as the value of -style and the bare
    // word file, so that -q is the option reported.
    QTest::newRow("program after toolkit's")
        << QStringLiteral("sorteira")
        << QStringList{"-style", "fusion", "--reverse", "-session=abc", "/pid:1", "file", "-q"}
        << "unknown option '-q'.";
    // key.pem and file need not exist, because the count of arguments is what is refused here.
    QTest::newRow("sign release") << sign << QStringList{"release", "key.pem", "file", "1.0"}
                                  << "release needs more arguments.";
    // --out is refused on public, and the message names all three options that belong to release.
    QTest::newRow("sign out") << sign << QStringList{"public", "key.pem", "--out", "site"}
                              << "--url, --date and --out belong to release.";
    QTest::newRow("sign command") << sign << QStringList{"sign", "key.pem"}
                                  << "unknown command 'sign'.";
    QTest::newRow("wheel nothing") << wheel << QStringList() << "NUMBERS is needed.";
    QTest::newRow("wheel no guarantee")
        << wheel << QStringList{"1,2,3,4,5,6"} << "--guarantee T-if-P is needed.";
    // Main numbers must lie from 1 to 50, so 51 is refused by value.
    QTest::newRow("wheel number 51")
        << wheel << QStringList{"1,2,3,4,5,51", "--guarantee", "2-if-2"}
        << "NUMBERS: '51' is not a value from 1 to 50.";
    // A repeated number is reported once, by its value.
    QTest::newRow("wheel twice") << wheel << QStringList{"1,2,3,4,5,5", "--guarantee", "2-if-2"}
                                 << "NUMBERS: 5 appears twice.";
    // Five numbers are one fewer than the minimum of six.
    QTest::newRow("wheel few") << wheel << QStringList{"1,2,3,4,5", "--guarantee", "2-if-2"}
                               << "NUMBERS: 6 to 50 numbers.";
    // T must not exceed P, and P is at most 5. In 4-if-3, T is 4 and P is 3.
    QTest::newRow("wheel guarantee")
        << wheel << QStringList{"1,2,3,4,5,6", "--guarantee", "4-if-3"}
        << "--guarantee: '4-if-3' is not T-if-P with 1 <= T <= P <= 5.";
    QTest::newRow("wheel star guarantee alone")
        << wheel
        << QStringList{"1,2,3,4,5,6", "--guarantee", "2-if-2", "--star-guarantee", "1-if-2"}
        << "--star-guarantee needs --stars.";
    // Stars are checked against 1 to 12, a narrower range than the main numbers.
    QTest::newRow("wheel star 13")
        << wheel << QStringList{"1,2,3,4,5,6", "--guarantee", "2-if-2", "--stars", "1,13"}
        << "--stars: '13' is not a value from 1 to 12.";
    // -1 lies below the allowed range of 0 to 86400 seconds.
    QTest::newRow("wheel seconds")
        << wheel << QStringList{"1,2,3,4,5,6", "--guarantee", "2-if-2", "--seconds", "-1"}
        << "--seconds: a number from 0 to 86400.";
}

void TestCommandLine::usageError()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(QString, problem);
    const Run r = run(program, arguments, m_home->path());
    // Every usage error exits with 2 and prints nothing on standard output.
    QCOMPARE(r.code, 2);
    QCOMPARE(r.out, QString());
    // For example, sorteira-wheel with no arguments must print exactly "sorteira-wheel: NUMBERS is
    // needed.", a newline, "Try 'sorteira-wheel --help' for more information." and a newline.
    QCOMPARE(
        r.err,
        QStringLiteral("%1: %2\nTry '%1 --help' for more information.\n").arg(program, problem));
}

// A command that only reads, on a data folder without data files, creates
// nothing (the folder, a lock file) and says how to start; the folder is
// either missing or empty.
void TestCommandLine::readingNeedsDataFiles_data()
{
    QTest::addColumn<QString>("program");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("advice");
    const QString datafile = QStringLiteral("sorteira-datafile");
    const QString report = QStringLiteral("sorteira-report");
    // This advice is used where the folder is the program's own, taken from SORTEIRA_HOME.
    const QString start = QStringLiteral("Start Sorteira once, which creates them, or run "
                                         "'sorteira-datafile init'.");
    // The report target lies in the system temporary folder. The body requires it never to exist,
    // which proves the report stopped before writing.
    const QString out = QDir::temp().filePath(QStringLiteral("sorteira-never-written.pdf"));
    // where only shows the location, so it still ends with 0, while reports end with 1.
    QTest::newRow("where, missing") << datafile << QStringList{"where"} << false << 0 << start;
    QTest::newRow("where, empty") << datafile << QStringList{"where"} << true << 0 << start;
    QTest::newRow("report, missing")
        << report << QStringList{"key", "pdf", out} << false << 1 << start;
    QTest::newRow("report, empty")
        << report << QStringList{"all-bets", "pdf", out} << true << 1 << start;
    // A folder named on the line gets the data tool's init with that folder.
    QTest::newRow("export, empty") << datafile << QStringList{"export", "HOME", "OUT"} << true << 1
                                   << "Run 'sorteira-datafile init HOME' to create them";
    // The sample file exists, so the missing data folder is what the import stops on.
    QTest::newRow("import, missing")
        << datafile
        << QStringList{"import-results", "HOME",
                       QStringLiteral(SORTEIRA_SOURCE_DIR "/tests/draws/data/results-sample.csv")}
        << false << 1 << "Run 'sorteira-datafile init HOME' to create them";
}

void TestCommandLine::readingNeedsDataFiles()
{
    QFETCH(QString, program);
    QFETCH(QStringList, arguments);
    QFETCH(bool, folderExists);
    QFETCH(int, code);
    QFETCH(QString, advice);
    // When the folder should be missing, a Sorteira subfolder is used that is never created. Since
    // it lies inside the checked directory, cleanup catches it if the tool makes it.
    const QString home =
        folderExists ? m_home->path() : m_home->filePath(QStringLiteral("Sorteira"));
    // The export target lies outside the temporary directory, so only the check below can see
    // whether it was made.
    const QString exportFolder = QDir::temp().filePath(QStringLiteral("sorteira-never-made"));
    // HOME and OUT in the row's arguments, and HOME in the advice, are replaced by the real paths
    // before the run.
    arguments.replaceInStrings(QStringLiteral("HOME"), home);
    arguments.replaceInStrings(QStringLiteral("OUT"), exportFolder);
    advice.replace(QStringLiteral("HOME"), home);
    // A folder on the line is not the program's own.
    const bool named = arguments.contains(home);
    // A folder named on the line gets SORTEIRA_HOME pointed at a different, nonexistent subfolder
    // named elsewhere. The message must then name the folder from the arguments, not the one from
    // the environment.
    const Run r =
        run(program, arguments, named ? m_home->filePath(QStringLiteral("elsewhere")) : home);
    QCOMPARE(r.code, code);
    // The message names the exact folder that was checked, even when that folder does not exist.
    QVERIFY2(r.err.contains(QStringLiteral("There are no data files in %1 yet.").arg(home)),
             qPrintable(r.err));
    QVERIFY2(r.err.contains(advice), qPrintable(r.err));
    // Both outside paths are checked in every row, even rows that never name them.
    QVERIFY(!QFileInfo::exists(exportFolder));
    QVERIFY(
        !QFileInfo::exists(QDir::temp().filePath(QStringLiteral("sorteira-never-written.pdf"))));
}

// Without a display, or with one that does not answer, the program says so in
// words and ends with 1 before it touches the data folder.
void TestCommandLine::windowNeedsADisplay_data()
{
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("words");
    // An empty display means run() inserts no DISPLAY, having already removed DISPLAY,
    // WAYLAND_DISPLAY and QT_QPA_PLATFORM.
    QTest::newRow("none") << QString()
                          << "sorteira: there is no display to open the window on (neither "
                             "DISPLAY nor WAYLAND_DISPLAY is set).\nStart Sorteira from a "
                             "desktop session.";
    // A display number no server listens on.
    QTest::newRow("not answering") << QStringLiteral(":917")
                                   << "sorteira: the display \":917\" cannot be reached, so "
                                      "the window cannot be opened.\nStart Sorteira from a "
                                      "desktop session, or set DISPLAY to a display that runs.";
}

void TestCommandLine::windowNeedsADisplay()
{
    QFETCH(QString, display);
    QFETCH(QString, words);
    // No arguments are given, and the temporary directory serves as home, so cleanup confirms the
    // program ended before creating anything there.
    const Run r = run(QStringLiteral("sorteira"), {}, m_home->path(), display);
    // This ends with 1, unlike the 2 of a usage error.
    QCOMPARE(r.code, 1);
    QCOMPARE(r.out, QString());
    // Only the start of the error output is compared, so anything printed after these words is
    // allowed.
    QVERIFY2(r.err.startsWith(words), qPrintable(r.err));
}

// A guiless main is enough, because the tests only start processes and never open windows of their
// own.
QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
