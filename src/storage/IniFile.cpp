/*
 * Keeps the file as a list of lines, read once in the constructor. Every writeString edits that
 * list and rewrites the whole file through save() at once. Lookups scan the lines in order: the
 * first matching section header, then its key lines up to the next header.
 */
#include "IniFile.h"

#include "ProgramError.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

// An unreadable or missing file leaves m_lines empty; the first write then creates the file.
IniFile::IniFile(const QString &path) : m_path(path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = QString::fromUtf8(file.readAll());
    // Splitting "a\n" yields "a" and a trailing empty string. Dropping trailing empty lines keeps
    // save(), which ends every line with '\n', from adding a blank line on each write.
    m_lines = text.split(QLatin1Char('\n'));
    for (QString &line : m_lines)
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    while (!m_lines.isEmpty() && m_lines.last().isEmpty())
        m_lines.removeLast();
}

// For example, "  [Main] " is a section named "Main".
static bool isSection(const QString &line, QString *name = nullptr)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')) || !t.endsWith(QLatin1Char(']')))
        return false;
    if (name)
        *name = t.mid(1, t.size() - 2).trimmed();
    return true;
}

// Only the first '=' splits, so "Path = a=b " gives key "Path" and value "a=b". A line without '='
// or starting with it has no key.
static bool keyOf(const QString &line, QString *key, QString *value)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')))
        return false;
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq <= 0)
        return false;
    *key = t.left(eq).trimmed();
    *value = t.mid(eq + 1).trimmed();
    return true;
}

// When a section appears twice, only the first one is read or written.
int IniFile::sectionLine(const QString &section) const
{
    for (int i = 0; i < m_lines.size(); ++i) {
        QString name;
        if (isSection(m_lines.at(i), &name) && name.compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::readString(const QString &section, const QString &key) const
{
    const int start = sectionLine(section);
    if (start < 0)
        return std::nullopt;
    for (int i = start + 1; i < m_lines.size() && !isSection(m_lines.at(i)); ++i) {
        QString k, v;
        if (keyOf(m_lines.at(i), &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0)
            return v;
    }
    return std::nullopt;
}

int IniFile::readInteger(const QString &section, const QString &key, int fallback) const
{
    const auto text = readString(section, key);
    if (!text)
        return fallback;
    QString s = *text;
    bool ok = false;
    int value = 0;
    // Decimal, or hexadecimal written $1F or 0x1F.
    if (s.startsWith(QLatin1Char('$')))
        value = s.mid(1).toInt(&ok, 16);
    else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = s.mid(2).toInt(&ok, 16);
    else
        value = s.toInt(&ok, 10);
    return ok ? value : fallback;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    const QString entry = key + QLatin1Char('=') + value;
    const int start = sectionLine(section);
    if (start < 0) {
        m_lines << QLatin1Char('[') + section + QLatin1Char(']') << entry;
    } else {
        // insertAt follows the last key line. In "[A]", "x=1", ";note", a new key lands after
        // "x=1" and before the comment.
        int insertAt = start + 1;
        bool replaced = false;
        for (int i = start + 1; i < m_lines.size() && !isSection(m_lines.at(i)); ++i) {
            QString k, v;
            if (keyOf(m_lines.at(i), &k, &v)) {
                if (k.compare(key, Qt::CaseInsensitive) == 0) {
                    m_lines[i] = entry;
                    replaced = true;
                    break;
                }
                insertAt = i + 1;
            }
        }
        if (!replaced)
            m_lines.insert(insertAt, entry);
    }
    // If save throws FileError, m_lines already holds the change.
    save();
}

void IniFile::save() const
{
    // QSaveFile writes a temporary file and renames it on commit. Permissions are set on that file
    // before any data is written.
    QSaveFile file(m_path);
    QByteArray data;
    for (const QString &line : m_lines)
        data += line.toUtf8() + '\n';
    // The settings are the user's alone, whatever the umask.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) ||
        file.write(data) != data.size() || !file.commit())
        throw FileError(QStringLiteral("Unable to write to \"%1\". %2")
                            .arg(QDir::toNativeSeparators(m_path), file.errorString()));
}
