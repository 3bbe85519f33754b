#pragma once

#include <QString>

class ReportDocument;

// The exports of a prepared report. Each writes the whole report to
// `fileName` and returns false with the reason in `error` when it cannot.
namespace ReportExport {

// One PDF document of all pages with real text.
bool toPdf(const ReportDocument &report, const QString &fileName, QString *error = nullptr);
// A BIFF8 workbook of one sheet: one row per printed line, each text in the
// column of its place on the page; numbers and money as numbers.
bool toXls(const ReportDocument &report, const QString &fileName, QString *error = nullptr);
// One HTML document: one table per page, one row per printed line.
bool toHtml(const ReportDocument &report, const QString &fileName, QString *error = nullptr);
// Comma-separated text, one line per printed line; a report's machine text
// when it has one.
bool toText(const ReportDocument &report, const QString &fileName, QString *error = nullptr);

// `fileName` with `extension` (".pdf") appended unless the name already
// holds it somewhere, letter case distinguished.
QString withExtension(const QString &fileName, const QString &extension);

} // namespace ReportExport
