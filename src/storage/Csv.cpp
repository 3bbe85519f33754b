/*
 * Writes fields and records with quoting where needed, and reads records back with Reader::next,
 * which scans the text one character at a time and tracks whether it is inside quotes. split wraps
 * a single line in a Reader and takes its first record.
 */
#include "Csv.h"

namespace csv {

QString field(const QString &text, QChar separator)
{
    // A field is written as is only when it has no separator, quote, CR or LF. For example, with
    // ',' the text `say "hi"` becomes `"say ""hi"""`.
    if (!text.contains(separator) && !text.contains(QLatin1Char('"')) &&
        !text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QString record(const QStringList &fields, QChar separator)
{
    QString out;
    for (int i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += separator;
        out += field(fields.at(i), separator);
    }
    return out + QLatin1Char('\n');
}

Reader::Reader(const QString &text, QChar separator, int firstLine)
    : m_text(text), m_separator(separator), m_line(firstLine)
{
}

bool Reader::next(QStringList *fields, int *line)
{
    const qsizetype size = m_text.size();
    while (m_at < size) {
        const int startLine = m_line;
        QStringList out;
        QString current;
        bool quoted = false;
        // The record as it stood at the first line break inside quotes:
        // where it ends when the quote is never closed, or when the record
        // it makes has not the expected number of fields.
        struct Break
        {
            qsizetype at = -1;
            QStringList fields;
            QString current;
        } firstBreak;
        qsizetype i = m_at;
        int lines = 0;
        for (;; ++i) {
            if (i >= size)
                break;
            const QChar c = m_text.at(i);
            if (quoted) {
                if (c == QLatin1Char('"')) {
                    // A doubled quote adds one quote, and the second one is skipped.
                    if (i + 1 < size && m_text.at(i + 1) == QLatin1Char('"')) {
                        current += c;
                        ++i;
                    } else {
                        quoted = false;
                    }
                    continue;
                }
                // Only the first break is kept, together with the fields so far, so the record can
                // be cut back to it.
                if (c == QLatin1Char('\n')) {
                    if (firstBreak.at < 0)
                        firstBreak = {i, out, current};
                    ++lines;
                }
                current += c;
            } else if (c == QLatin1Char('\n')) {
                // m_at moves past the line feed, so the next record starts on the following line.
                ++i;
                break;
            } else if (c == QLatin1Char('"') && current.trimmed().isEmpty()) {
                current.clear();
                quoted = true;
            } else if (c == m_separator) {
                // Quoted fields are trimmed as well, so spaces at the edges inside quotes are
                // lost.
                out << current.trimmed();
                current.clear();
            } else {
                current += c;
            }
        }
        out << current.trimmed();
        const bool unclosed = quoted;
        // Suppose 3 fields are expected and the text is `a,"b` LF `c,d,e`. The record becomes [a,
        // b], and reading goes on at `c,d,e`.
        if (firstBreak.at >= 0 && (unclosed || (m_expected > 0 && out.size() != m_expected))) {
            out = firstBreak.fields;
            out << firstBreak.current.trimmed();
            i = firstBreak.at + 1;
            lines = 0;
        }
        m_at = i;
        m_line += lines + 1;
        // A blank line has already moved m_line forward, so later line numbers stay right.
        if (out.size() == 1 && out.first().isEmpty())
            continue; // a blank line
        *fields = out;
        if (line)
            *line = startLine;
        return true;
    }
    return false;
}

QStringList split(const QString &line, QChar separator)
{
    QString single = line;
    // Line breaks become spaces so the Reader sees one record. Empty input gives one empty field,
    // not none.
    single.replace(QLatin1Char('\n'), QLatin1Char(' '));
    Reader reader(single, separator);
    QStringList fields;
    return reader.next(&fields) ? fields : QStringList{QString()};
}

} // namespace csv
