/*
 * Tests the settings file, kept as INI-style text. LoadSettings fills a SettingsRecord and writes
 * the defaults when the file is missing. SaveSettings writes the General keys while keeping
 * everything else. ReadUpdateSettings reads the Update section, and IsSettingsText tells settings
 * text from other bytes. Each test works on sets.dat in a fresh temporary folder made by init,
 * read and written directly without encryption.
 */
#include "IniFile.h"
#include "ProgramError.h"
#include "Settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// Stands in for the main window: the objects the settings govern.
using FakeTarget = SettingsRecord;

class TestSettings : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init();
    void missingFileGivesDefaultsAndWritesThem();
    void load_data();
    void load();
    void saveWritesInOrderAndKeepsOtherContent();
    void roundTrip();
    void updateSettings_data();
    void updateSettings();
    void unwritableFileIsAnError();
    void settingsText_data();
    void settingsText();
    void savedFileIsPrivate_data();
    void savedFileIsPrivate();

private:
    QString path() const { return m_dir->filePath(QStringLiteral("sets.dat")); }
    void write(const QByteArray &text)
    {
        QFile f(path());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text);
    }
    QByteArray read() const
    {
        QFile f(path());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestSettings::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
}

// language starts at 3, so the 1 read back shows the defaults were applied; the new file holds
// them as Lang, Left, Top, TipDay.
void TestSettings::missingFileGivesDefaultsAndWritesThem()
{
    FakeTarget t;
    t.language = 3;
    LoadSettings(path(), t);
    QCOMPARE(t.language, 1);
    QCOMPARE(t.position, QPoint(100, 100));
    QCOMPARE(t.tips, true);
    QCOMPARE(read(), QByteArray("[General]\nLang=1\nLeft=100\nTop=100\nTipDay=1\n"));
}

void TestSettings::load_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("language");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("tips");
    // The target starts in Portuguese at (0, 0), the designed position.
    QTest::newRow("section without keys") << QByteArray("[General]\n") << 1 << QPoint(0, 0) << true;
    QTest::newRow("all keys") << QByteArray("[General]\nLang=2\nLeft=340\nTop=25\nTipDay=1\n") << 2
                              << QPoint(340, 25) << true;
    // Only TipDay=1 shows tips: 2 and 0 both hide them, while a value that is not an integer
    // leaves them on.
    QTest::newRow("TipDay=2 hides the tips")
        << QByteArray("[General]\nTipDay=2\n") << 1 << QPoint(0, 0) << false;
    QTest::newRow("TipDay=0") << QByteArray("[General]\nTipDay=0\n") << 1 << QPoint(0, 0) << false;
    // Languages 1, 2, 5 and 6 are taken in these tests; 0 and 9 leave the current value.
    QTest::newRow("language out of range is ignored")
        << QByteArray("[General]\nLang=9\n") << 1 << QPoint(0, 0) << true;
    QTest::newRow("language zero is ignored")
        << QByteArray("[General]\nLang=0\n") << 1 << QPoint(0, 0) << true;
    QTest::newRow("not an integer gives the default")
        << QByteArray("[General]\nLang=abc\nLeft=1x\nTop=\nTipDay=yes\n") << 1 << QPoint(0, 0)
        << true;
    QTest::newRow("negative position is applied unchecked")
        << QByteArray("[General]\nLeft=-1200\nTop=-5\n") << 1 << QPoint(-1200, -5) << true;
    // Section and key names match in any case, blanks around keys and values are trimmed, and CRLF
    // line ends are read.
    QTest::newRow("Windows line ends, any case, blanks")
        << QByteArray("[general]\r\n lang = 6 \r\nLEFT=12\r\ntop=13\r\nTipDay=0\r\n") << 6
        << QPoint(12, 13) << false;
    QTest::newRow("keys of another section do not count")
        << QByteArray("[Other]\nLang=2\n[General]\nLeft=7\n") << 1 << QPoint(7, 0) << true;
}

void TestSettings::load()
{
    QFETCH(QByteArray, file);
    write(file);
    FakeTarget t;
    LoadSettings(path(), t);
    QTEST(t.language, "language");
    QTEST(t.position, "position");
    QTEST(t.tips, "tips");
    // Loading an existing file does not rewrite it.
    QCOMPARE(read(), file);
}

// A loaded TipDay=2 saves back as TipDay=0. Keys already in the file keep their place and missing
// ones follow them. A file without a General section keeps its comment and other section, and
// General is added after them.
void TestSettings::saveWritesInOrderAndKeepsOtherContent()
{
    write("[General]\nTipDay=2\n");
    FakeTarget t;
    LoadSettings(path(), t);
    SaveSettings(path(), t);
    QCOMPARE(read(), QByteArray("[General]\nTipDay=0\nLang=1\nLeft=0\nTop=0\n"));

    write("; note\n[Window]\nState=1\n");
    t.language = 2;
    t.position = QPoint(5, 6);
    t.tips = true;
    SaveSettings(path(), t);
    QCOMPARE(read(), QByteArray("; note\n[Window]\nState=1\n[General]\nLang=2\nLeft=5\nTop=6\n"
                                "TipDay=1\n"));
}

// Every field is set away from its default, so a field not saved or not loaded would show.
void TestSettings::roundTrip()
{
    FakeTarget out;
    out.language = 5;
    out.position = QPoint(321, 123);
    out.tips = false;
    SaveSettings(path(), out);
    FakeTarget in;
    LoadSettings(path(), in);
    QCOMPARE(in.language, 5);
    QCOMPARE(in.position, QPoint(321, 123));
    QCOMPARE(in.tips, false);
}

void TestSettings::updateSettings_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("manifest");
    QTest::newRow("no file") << QByteArray() << QString();
    QTest::newRow("no section") << QByteArray("[General]\nLang=1\n") << QString();
    // The section name matches in any case, the value is trimmed of blanks, and an unknown key
    // beside it is ignored.
    QTest::newRow("any case, beside a key that names nothing")
        << QByteArray("[General]\nLang=2\n[update]\nmanifest = https://example.org/m.json \n"
                      "PUBLICKEY=abc=\n")
        << "https://example.org/m.json";
    QTest::newRow("address only") << QByteArray("[Update]\nManifest=http://127.0.0.1:8/x\n")
                                  << "http://127.0.0.1:8/x";
}

void TestSettings::updateSettings()
{
    QFETCH(QByteArray, file);
    // The no file row's null array leaves the file absent; an empty but non-null array would still
    // create it.
    if (!file.isNull())
        write(file);
    const UpdateSettings s = ReadUpdateSettings(path());
    QTEST(s.manifest, "manifest");
    // The program never writes them, and saving the others keeps them.
    FakeTarget t;
    LoadSettings(path(), t);
    SaveSettings(path(), t);
    const UpdateSettings after = ReadUpdateSettings(path());
    QTEST(after.manifest, "manifest");
}

// Load throws too, since a missing file makes it write the defaults and the folder is missing.
void TestSettings::unwritableFileIsAnError()
{
    FakeTarget t;
    const QString nowhere = m_dir->filePath(QStringLiteral("no-such-folder/sets.dat"));
    QVERIFY_THROWS_EXCEPTION(FileError, SaveSettings(nowhere, t));
    QVERIFY_THROWS_EXCEPTION(FileError, LoadSettings(nowhere, t));
}

// Accepted: text with at least one section, with comments, blanks, CRLF, a UTF-8 byte order mark
// or non-ASCII UTF-8. Refused: empty input, keys before any section, a line without '=' or with an
// empty key, NUL or control bytes, and bytes that are not UTF-8 or are cut inside a character.
void TestSettings::settingsText_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<bool>("settings");
    QTest::newRow("as the program writes it")
        << QByteArray("[General]\nLang=1\nLeft=100\nTop=100\nTipDay=1\n") << true;
    QTest::newRow("section without keys") << QByteArray("[General]") << true;
    QTest::newRow("comments, other sections, blanks, Windows line ends")
        << QByteArray("; note\r\n\r\n[Window]\r\n  State = 1\t\r\n[General]\r\nLang=2\r\n") << true;
    QTest::newRow("byte order mark") << QByteArray("\xEF\xBB\xBF[General]\nLeft=-5\n") << true;
    QTest::newRow("non-ASCII value") << QByteArray("[General]\nNome=Jo\xC3\xA3o\n") << true;
    QTest::newRow("empty") << QByteArray() << false;
    QTest::newRow("only a comment") << QByteArray("; nothing here\n") << false;
    QTest::newRow("keys without a section") << QByteArray("Lang=2\nLeft=4\n") << false;
    QTest::newRow("line that is no key") << QByteArray("[General]\nLang 2\n") << false;
    QTest::newRow("line with an empty key") << QByteArray("[General]\n=2\n") << false;
    // The explicit length 18 keeps the NUL byte, where the literal alone would stop before it.
    QTest::newRow("NUL byte") << QByteArray("[General]\nLang=1\0\n", 18) << false;
    QTest::newRow("control character") << QByteArray("[General]\nLa\x07ng=1\n") << false;
    QTest::newRow("not UTF-8") << QByteArray("[General]\nLang=\xFF\xFE\n") << false;
    QTest::newRow("cut inside a character") << QByteArray("[General]\nN=\xC3") << false;
    // Valid lines followed by binary bytes are refused, so the whole input is checked, not only
    // its start.
    QTest::newRow("valid start, garbage after")
        << QByteArray("[General]\nLang=1\n\x9C\x11\xD0\x02\xE7") << false;
}

void TestSettings::settingsText()
{
    QFETCH(QByteArray, data);
    QTEST(IsSettingsText(data), "settings");
}

void TestSettings::savedFileIsPrivate_data()
{
    QTest::addColumn<int>("mask");
    QTest::addColumn<bool>("existing");
    QTest::newRow("new file, umask 022") << 0022 << false;
    QTest::newRow("new file, umask 000") << 0000 << false;
    QTest::newRow("existing 0666 file, umask 000") << 0000 << true;
}

// The saved file must end up 0600 whatever the umask, even when it existed before as 0666.
void TestSettings::savedFileIsPrivate()
{
    QFETCH(int, mask);
    QFETCH(bool, existing);
    if (existing) {
        write("[General]\nLang=2\n");
        // 0x6666 gives read and write to owner, user, group and others, the 0666 of the row name.
        QVERIFY(QFile::setPermissions(path(), QFileDevice::Permissions(0x6666)));
    }
    // umask is process-wide, so it is restored on both paths, also when SaveSettings throws.
    const mode_t before = ::umask(mode_t(mask));
    FakeTarget t;
    try {
        SaveSettings(path(), t);
    } catch (...) {
        ::umask(before);
        throw;
    }
    ::umask(before);
    struct stat st;
    QCOMPARE(::stat(QFile::encodeName(path()).constData(), &st), 0);
    QCOMPARE(int(st.st_mode & 07777), 0600);
}

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
