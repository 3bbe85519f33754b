/*
 * Writes a prepared report to PDF, a BIFF8 workbook, HTML or comma-separated text. The PDF replays
 * the pages through `render`; the other three read only the texts recorded line by line. The
 * workbook and the HTML put each text in a column that `columnsOf` picks from its left edge. Every
 * export writes through a QSaveFile, so the target file changes only when the whole output
 * commits.
 */
#include "ReportExport.h"

#include "Biff8Workbook.h"
#include "Csv.h"
#include "ReportDocument.h"

#include "OutputFile.h"
#include <QCoreApplication>
#include <QMap>

#include <QPdfWriter>
#include <QSaveFile>
#include <QSet>

#include <cmath>

namespace {

// A free function has no class context, so texts are translated under the "ReportExport" context
// by hand.
QString tr(const char *text)
{
    return QCoreApplication::translate("ReportExport", text);
}

bool writeFile(const QString &fileName, const QByteArray &data, QString *error)
{
    // The data goes to a temporary file, and `commit` moves it into place. On a short write or a
    // failed commit, the uncommitted file is discarded when `file` goes out of scope.
    QSaveFile file(fileName);
    if (!outputFile::open(file, error))
        return false;
    if (file.write(data) != data.size() || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// A column for every distinct left edge of a text in the report, left to right.
QMap<qint64, int> columnsOf(const ReportDocument &report)
{
    // The key is the left edge in tenths of a millimetre, rounded, so edges closer than that share
    // a column. For example, 12.31 mm and 12.34 mm both give 123.
    QMap<qint64, int> columns;
    for (int p = 0; p < report.pageCount(); ++p)
        for (const ReportLine &line : report.lines(p))
            for (const ReportText &t : line)
                columns.insert(std::llround(t.box.left() * 10), 0);
    // QMap walks its keys in ascending order, so numbering them gives columns from left to right.
    // Edges 123, 450 and 800 become columns 0, 1 and 2.
    int i = 0;
    for (auto it = columns.begin(); it != columns.end(); ++it)
        it.value() = i++;
    return columns;
}

} // namespace

QString ReportExport::withExtension(const QString &fileName, const QString &extension)
{
    // The test is `contains`, not a suffix check, so "a.pdf.bak" is returned unchanged for ".pdf".
    return fileName.contains(extension, Qt::CaseSensitive) ? fileName : fileName + extension;
}

bool ReportExport::toPdf(const ReportDocument &report, const QString &fileName, QString *error)
{
    QSaveFile file(fileName);
    if (!outputFile::open(file, error))
        return false;
    {
        // The writer lives only in this block, so it is finished and gone before the file is
        // committed below.
        QPdfWriter pdf(&file);
        pdf.setTitle(report.title);
        pdf.setCreator(QStringLiteral("Sorteira"));
        pdf.setResolution(600);
        // Zero margins make the PDF page exactly the report's paper, so drawing units map
        // one-to-one onto it.
        pdf.setPageLayout(QPageLayout(report.pageSize, report.orientation, QMarginsF()));
        if (!report.render(&pdf)) {
            // This discards the partly written output; the existing target file stays as it was.
            file.cancelWriting();
            if (error)
                *error = tr("O documento PDF não pôde ser escrito.");
            return false;
        }
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool ReportExport::toXls(const ReportDocument &report, const QString &fileName, QString *error)
{
    const QMap<qint64, int> columns = columnsOf(report);
    // The check runs before any sheet is built, so no file is written at all.
    if (columns.size() > Biff8Workbook::MaxColumns) {
        if (error)
            *error = tr("O relatório tem colunas demais para uma folha de cálculo.");
        return false;
    }
    // A report longer than a sheet goes on over further sheets, named after
    // the first with their number: "Sorteira (2)".
    const QString name = report.title.isEmpty() ? QStringLiteral("Sorteira") : report.title;
    Biff8Workbook book(name);
    QMap<int, int> widths;
    int row = 0;
    for (int p = 0; p < report.pageCount(); ++p) {
        for (const ReportLine &line : report.lines(p)) {
            // A full sheet starts a new one. The title is trimmed so the name with its suffix
            // stays within 31 characters: " (2)" is 4 characters, which leaves 27 for the title.
            if (row == Biff8Workbook::MaxRows) {
                const QString number = QStringLiteral(" (%1)").arg(book.sheetCount() + 1);
                book.addSheet(name.left(31 - int(number.size())) + number);
                row = 0;
            }
            for (const ReportText &t : line) {
                // This uses the same rounding as `columnsOf`, so every text finds its column.
                const int column = columns.value(std::llround(t.box.left() * 10));
                switch (t.kind) {
                case ReportText::Kind::Number:
                    book.setNumber(row, column, double(t.value));
                    break;
                case ReportText::Kind::Money:
                    // Money is kept in ten-thousandths of a euro, so 123450 becomes 12.345.
                    book.setMoney(row, column, double(t.value) / 10000.0);
                    break;
                case ReportText::Kind::Text:
                    book.setText(row, column, t.text);
                    break;
                }
                // The column width, in characters, is one more than the longest text in that
                // column and at least 4. It is capped at 40 below.
                widths[column] = qMax(widths.value(column, 4), int(t.text.size()) + 1);
            }
            ++row;
        }
    }
    for (auto it = widths.cbegin(); it != widths.cend(); ++it)
        book.setColumnWidth(it.key(), qMin(it.value(), 40));
    return writeFile(fileName, book.file(), error);
}

bool ReportExport::toHtml(const ReportDocument &report, const QString &fileName, QString *error)
{
    const QMap<qint64, int> columns = columnsOf(report);
    QString html;
    html += QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>") +
            report.title.toHtmlEscaped() +
            QStringLiteral("</title>\n<style>\n"
                           "body { font-family: 'Liberation Sans', Arial, sans-serif; }\n"
                           "table.page { border-collapse: collapse; margin-bottom: 2em; }\n"
                           "td { padding: 1px 6px; white-space: nowrap; }\n"
                           "td.number, td.money { text-align: right; }\n"
                           "</style>\n</head>\n<body>\n");
    for (int p = 0; p < report.pageCount(); ++p) {
        html += QStringLiteral("<table class=\"page\" id=\"page-%1\">\n").arg(p + 1);
        for (const ReportLine &line : report.lines(p)) {
            html += QStringLiteral("<tr>");
            // `next` is the first column not yet written in this row. Empty cells fill the gap, so
            // a text in column 3 after one in column 0 adds two empty cells.
            int next = 0;
            for (const ReportText &t : line) {
                const int column = columns.value(std::llround(t.box.left() * 10));
                for (; next < column; ++next)
                    html += QStringLiteral("<td></td>");
                // The class lets the stylesheet right-align numbers and money.
                const char *kind = t.kind == ReportText::Kind::Money    ? "money"
                                   : t.kind == ReportText::Kind::Number ? "number"
                                                                        : "text";
                html += QStringLiteral("<td class=\"%1\">").arg(QLatin1String(kind)) +
                        t.text.toHtmlEscaped() + QStringLiteral("</td>");
                next = column + 1;
            }
            html += QStringLiteral("</tr>\n");
        }
        html += QStringLiteral("</table>\n");
    }
    html += QStringLiteral("</body>\n</html>\n");
    return writeFile(fileName, html.toUtf8(), error);
}

bool ReportExport::toText(const ReportDocument &report, const QString &fileName, QString *error)
{
    // A machine text replaces the printed lines entirely; no page is read.
    if (!report.machineText.isEmpty())
        return writeFile(fileName, report.machineText.toUtf8(), error);
    QString text;
    for (int p = 0; p < report.pageCount(); ++p) {
        for (const ReportLine &line : report.lines(p)) {
            QStringList fields;
            for (const ReportText &t : line)
                fields << t.text;
            // Each printed line becomes one record, with its texts in the line's left-to-right
            // order.
            text += csv::record(fields, QLatin1Char(','));
        }
    }
    return writeFile(fileName, text.toUtf8(), error);
}
