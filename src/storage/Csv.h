#pragma once

#include <QString>
#include <QStringList>

// Comma- or semicolon-separated text, as the program writes it (exports,
// report text) and reads it (official results files). A field holding the
// separator, a double quote or a line break is written in double quotes,
// with its quotes doubled; the reader takes such a field back whole, line
// breaks included.
namespace csv {

// One field as written.
QString field(const QString &text, QChar separator);

// One record as written: its fields, quoted where needed, and a line feed.
QString record(const QStringList &fields, QChar separator);

// Reads records one at a time. Outside quotes, fields are trimmed and blank
// lines are skipped. A quote opens a quoted field only at the start of a
// field; a doubled quote inside stands for one. A quoted field that is never
// closed ends at its first line break, so one stray quote cannot swallow the
// rest of a file; nor, when the number of fields is known, can a quoted
// line break join lines into a record of another number of fields.
class Reader
{
public:
    // `firstLine`: the number of the text's first line, for messages.
    Reader(const QString &text, QChar separator, int firstLine = 1);

    // Records are expected to have `count` fields (0: any number).
    void setExpectedFields(int count) { m_expected = count; }

    // The next record and the number of its first line; false at the end.
    bool next(QStringList *fields, int *line = nullptr);

    // How far the reader is, in characters of the text.
    qsizetype position() const { return m_at; }
    qsizetype size() const { return m_text.size(); }

private:
    const QString m_text;
    const QChar m_separator;
    qsizetype m_at = 0;
    int m_line;
    int m_expected = 0;
};

// The fields of a single line.
QStringList split(const QString &line, QChar separator);

} // namespace csv
