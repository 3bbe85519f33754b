#include "VisualStyle.h"

#include <QApplication>
#include <QFile>
#include <QFontDatabase>

namespace VisualStyle {

void apply(QApplication &app)
{
    for (const char *font :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
        if (QFile::exists(QString::fromLatin1(font)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(font));
    const QString sheet = styleSheet();
    if (!sheet.isEmpty())
        app.setStyleSheet(sheet);
}

QString styleSheet()
{
    QFile style(QStringLiteral(":/styles/cyan-night.qss"));
    return style.open(QIODevice::ReadOnly) ? QString::fromUtf8(style.readAll()) : QString();
}

} // namespace VisualStyle
