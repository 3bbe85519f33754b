#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// A small INI file in the Windows manner: sections and keys compared without
// regard to case, values trimmed, and every write reaching the file at once
// (each write replaces the file whole, so it is never half-written, and
// leaves it readable by the user alone).
class IniFile
{
public:
    // Reads the file if it exists; a missing file reads as empty.
    explicit IniFile(const QString &path);

    std::optional<QString> readString(const QString &section, const QString &key) const;
    // The key's integer, or `fallback` when the key is missing or not an integer.
    int readInteger(const QString &section, const QString &key, int fallback) const;

    // Throws FileError when the file cannot be written.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value)
    {
        writeString(section, key, QString::number(value));
    }

    QString path() const { return m_path; }

private:
    void save() const;
    int sectionLine(const QString &section) const;

    QString m_path;
    QStringList m_lines;
};
