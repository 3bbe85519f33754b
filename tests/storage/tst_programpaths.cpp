// Where the program looks for its data files and its component libraries, in
// a build tree, an unpacked copy and an installed layout.

#include "ComponentFolder.h"
#include "ProgramPaths.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

namespace {

void touch(const QString &path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
}

} // namespace

class TestProgramPaths : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void cleanup();
    void programFolder_data();
    void programFolder();
    void componentPath_data();
    void componentPath();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QString m_exe;      // the executable's folder, bin/ of a prefix
    QString m_userData; // XDG_DATA_HOME
};

void TestProgramPaths::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    m_exe = m_dir->filePath(QStringLiteral("prefix/bin"));
    m_userData = m_dir->filePath(QStringLiteral("xdg"));
    QVERIFY(QDir().mkpath(m_exe));
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_userData));
}

void TestProgramPaths::cleanup()
{
    QFile::setPermissions(m_exe, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qunsetenv("XDG_DATA_HOME");
}

void TestProgramPaths::programFolder_data()
{
    QTest::addColumn<bool>("home");
    QTest::addColumn<bool>("installed");
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<QString>("expected"); // "home", "exe" or "user"

    QTest::newRow("build tree") << false << false << false << "exe";
    QTest::newRow("installed") << false << true << false << "user";
    QTest::newRow("read-only copy") << false << false << true << "user";
    QTest::newRow("home over build tree") << true << false << false << "home";
    QTest::newRow("home over installed") << true << true << true << "home";
}

void TestProgramPaths::programFolder()
{
    QFETCH(bool, home);
    QFETCH(bool, installed);
    QFETCH(bool, readOnly);
    QFETCH(QString, expected);
    if (readOnly && ::geteuid() == 0 && !home)
        QSKIP("every folder is writable for root");

    if (installed)
        QVERIFY(QDir().mkpath(Components::installedFolder(m_exe)));
    if (readOnly)
        QVERIFY(QFile::setPermissions(m_exe, QFile::ReadOwner | QFile::ExeOwner));
    const QString homeFolder = m_dir->filePath(QStringLiteral("home"));

    bool perUser = !home; // the opposite of what is expected in most rows
    const QString folder =
        ProgramPaths::programFolderFor(home ? homeFolder : QString(), m_exe, &perUser);
    const QString wanted = expected == QLatin1String("home") ? homeFolder
                           : expected == QLatin1String("exe")
                               ? m_exe
                               : m_userData + QStringLiteral("/Sorteira");
    QCOMPARE(folder, wanted);
    QCOMPARE(perUser, expected == QLatin1String("user"));
}

void TestProgramPaths::componentPath_data()
{
    QTest::addColumn<bool>("beside");
    QTest::addColumn<bool>("inLibraryFolder");
    QTest::addColumn<bool>("expectInstalled");

    // The copy beside the executable wins, as in a build tree.
    QTest::newRow("beside only") << true << false << false;
    QTest::newRow("library folder only") << false << true << true;
    QTest::newRow("both") << true << true << false;
    // A missing component is looked for (and reported) beside the executable.
    QTest::newRow("neither") << false << false << false;
}

void TestProgramPaths::componentPath()
{
    QFETCH(bool, beside);
    QFETCH(bool, inLibraryFolder);
    QFETCH(bool, expectInstalled);

    const QString suffix = QStringLiteral(".so");
    const QString installed = Components::installedFolder(m_exe);
    if (beside)
        touch(m_exe + QStringLiteral("/Tavorin") + suffix);
    if (inLibraryFolder)
        touch(installed + QStringLiteral("/Tavorin") + suffix);
    // The installed folder sits inside the prefix, relative to bin/.
    QVERIFY(QDir::cleanPath(installed).startsWith(m_dir->filePath(QStringLiteral("prefix/"))));

    QCOMPARE(Components::libraryPath(QStringLiteral("Tavorin"), m_exe),
             (expectInstalled ? installed : m_exe) + QStringLiteral("/Tavorin"));
}

QTEST_GUILESS_MAIN(TestProgramPaths)
#include "tst_programpaths.moc"
