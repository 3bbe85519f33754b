#pragma once

#include <QList>
#include <QPair>
#include <QString>

class QWidget;

// Facts about this computer for the about window, each after its English label.
namespace SystemInfo {

QList<QPair<QString, QString>> entries(const QWidget *window);

// Kilobytes as megabytes rounded to four significant digits, with thousands
// separators and no decimals: 16303412 kB -> "15,920 MBytes" (English).
QString megabytes(qint64 kilobytes);

} // namespace SystemInfo
