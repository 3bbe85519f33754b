#pragma once

#include <QString>
#include <QStringList>

class Connection;

// Writes the registers as CSV files any spreadsheet reads: UTF-8, a header
// row of column names, ";" between fields, dates as YYYY-MM-DD and amounts
// in euros with a dot and two decimals.
namespace dataExport {

// The files written, in order: the draws, their result rows, the slips,
// their bets, the prizes ledger and the expenses ledger.
QStringList fileNames();

// Writes every file of fileNames() into `folder` (which must exist), each
// one complete or not at all. Throws FileError naming the file at fault, or
// DataError when a table cannot be read.
void exportData(const Connection &keys, const Connection &bets, const QString &folder);

} // namespace dataExport
