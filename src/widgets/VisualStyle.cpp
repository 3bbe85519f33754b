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
    QFile style(QStringLiteral(":/styles/cyan-night.qss"));
    if (style.open(QIODevice::ReadOnly))
        app.setStyleSheet(QString::fromUtf8(style.readAll()));
}

} // namespace VisualStyle
