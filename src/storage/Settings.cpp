/*
 * Reads and writes the settings file through IniFile and works on its raw text. LoadSettings,
 * DefaultSettings and SaveSettings carry the language, window position and tips option between the
 * file and a SettingsTarget. The Read functions only read [Update], [Results] and [Checked].
 * IsSettingsText judges decrypted bytes, and WithUpdateSectionOf puts the current [Update] section
 * into a restored text.
 */
#include "Settings.h"

#include "IniFile.h"

#include <QFileInfo>
#include <QStringDecoder>

namespace {
const QString General = QStringLiteral("General");
const QString Lang = QStringLiteral("Lang");
const QString Left = QStringLiteral("Left");
const QString Top = QStringLiteral("Top");
const QString TipDay = QStringLiteral("TipDay");
const QString Update = QStringLiteral("Update");
const QString Manifest = QStringLiteral("Manifest");
} // namespace

bool IsSettingsText(const QByteArray &data)
{
    // The whole buffer is decoded at once, so any invalid UTF-8 sequence shows up in hasError and
    // the text is refused.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(data);
    if (decoder.hasError())
        return false;
    // A leading byte order mark would otherwise stop the first line from starting with '[' or with
    // a key.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    bool section = false;
    for (QString line : text.split(QLatin1Char('\n'))) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        // Tab is the only control character allowed; a CRLF line's '\r' has already been chopped.
        for (const QChar c : line)
            if (c.category() == QChar::Other_Control && c != QLatin1Char('\t'))
                return false;
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')) ||
            line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            section = true;
            continue;
        }
        // A line needs '=' after at least one character: both "=5" and "Lang" fail.
        if (line.indexOf(QLatin1Char('=')) <= 0)
            return false;
    }
    // An empty text, or one with only blanks and comments, has no section and is refused.
    return section;
}

void LoadSettings(const QString &setsDat, SettingsTarget &target)
{
    // A missing file gives the defaults, which are saved at once so the next start finds a file.
    if (!QFileInfo(setsDat).isFile()) {
        DefaultSettings(target);
        SaveSettings(setsDat, target);
        return;
    }
    const IniFile ini(setsDat);
    // The target's own language is the fallback, and a value outside 1 to 6 is ignored, so the
    // target keeps what it had.
    const int language = ini.readInteger(General, Lang, target.activeLanguage());
    if (language >= 1 && language <= 6)
        target.setActiveLanguage(language);
    QPoint position = target.windowPosition();
    // The target receives the position twice: first with the new x and the old y, then with both
    // new values.
    position.setX(ini.readInteger(General, Left, position.x()));
    target.setWindowPosition(position);
    position.setY(ini.readInteger(General, Top, position.y()));
    target.setWindowPosition(position);
    // A missing key reads as 1, so tips are shown; any number other than 1 turns them off.
    target.setShowTipsAtStartup(ini.readInteger(General, TipDay, 1) == 1);
}

void DefaultSettings(SettingsTarget &target)
{
    target.setActiveLanguage(1);
    target.setWindowPosition(QPoint(100, 100));
    target.setShowTipsAtStartup(true);
}

void SaveSettings(const QString &setsDat, const SettingsTarget &target)
{
    IniFile ini(setsDat);
    ini.writeInteger(General, Lang, target.activeLanguage());
    ini.writeInteger(General, Left, target.windowPosition().x());
    ini.writeInteger(General, Top, target.windowPosition().y());
    ini.writeInteger(General, TipDay, target.showTipsAtStartup() ? 1 : 0);
}

UpdateSettings ReadUpdateSettings(const QString &setsDat)
{
    const IniFile ini(setsDat);
    UpdateSettings s;
    // A missing key gives an empty manifest, which stands for the one built into the program.
    s.manifest = ini.readString(Update, Manifest).value_or(QString());
    return s;
}

ResultsSettings ReadResultsSettings(const QString &setsDat)
{
    const IniFile ini(setsDat);
    ResultsSettings s;
    s.source =
        ini.readString(QStringLiteral("Results"), QStringLiteral("Source")).value_or(QString());
    // Only exactly 1 turns the check on; a missing key reads as 0.
    s.checkAtStart =
        ini.readInteger(QStringLiteral("Results"), QStringLiteral("CheckAtStart"), 0) == 1;
    return s;
}

QString SoundFileDigest(const QString &setsDat, const QString &storedName)
{
    return IniFile(setsDat).readString(QStringLiteral("Checked"), storedName).value_or(QString());
}

void KeepSoundFileDigest(const QString &setsDat, const QString &storedName, const QString &digest)
{
    IniFile ini(setsDat);
    ini.writeString(QStringLiteral("Checked"), storedName, digest);
}

namespace {

// The lines of `text` split into what lies outside [Update] sections and
// what lies inside them (their headers included).
void splitUpdateSection(const QByteArray &text, QList<QByteArray> *outside,
                        QList<QByteArray> *inside)
{
    // Lines before the first section header count as outside.
    bool inUpdate = false;
    const QList<QByteArray> lines = text.split('\n');
    for (int i = 0; i < lines.size(); ++i) {
        const QByteArray &line = lines.at(i);
        // The piece after the last line end is no line of its own.
        if (i == lines.size() - 1 && line.isEmpty())
            break;
        const QByteArray t = line.trimmed();
        // The state changes on each header line, and the header goes to the side it opens: "[
        // update ]" counts as [Update].
        if (t.startsWith('[') && t.endsWith(']'))
            inUpdate = QString::fromUtf8(t.mid(1, t.size() - 2))
                           .trimmed()
                           .compare(Update, Qt::CaseInsensitive) == 0;
        (inUpdate ? inside : outside)->append(line);
    }
}

} // namespace

QByteArray WithUpdateSectionOf(const QByteArray &restored, const QByteArray &current)
{
    QList<QByteArray> kept, restoredUpdate, unused, currentUpdate;
    splitUpdateSection(restored, &kept, &restoredUpdate);
    splitUpdateSection(current, &unused, &currentUpdate);
    // Equal sections, including both absent, return `restored` unchanged, byte for byte.
    if (restoredUpdate == currentUpdate)
        return restored;
    // One CRLF anywhere makes every output line end in CRLF, and each line loses its '\r' first so
    // none is doubled. The current [Update] lines come after all kept lines.
    const bool crlf = restored.contains("\r\n");
    QByteArray out;
    for (const QList<QByteArray> *part : {&kept, &currentUpdate})
        for (QByteArray line : *part) {
            if (line.endsWith('\r'))
                line.chop(1);
            out += line + (crlf ? "\r\n" : "\n");
        }
    return out;
}
