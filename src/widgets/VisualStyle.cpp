/*
 * Sets the application's look: Tahoma from Wine's font folder when present, the style sheet from a
 * resource, and an event filter that holds a field's placeholder colour at Placeholder.
 */
#include "VisualStyle.h"

#include <QApplication>
#include <QEvent>
#include <QFile>
#include <QFontDatabase>
#include <QPalette>
#include <QWidget>

namespace VisualStyle {

namespace {

// Stands out from the fields' surface (#F4FBFD) by 5.7 to 1, lighter than
// what is typed (#0B2029).
const QColor Placeholder(0x56, 0x67, 0x6E);

class PlaceholderColour : public QObject
{
public:
    using QObject::QObject;

protected:
    // The placeholder colour is checked again on each Show and Paint. The palette is set only when
    // it differs, so there is no extra update on every paint. Returning false lets the field
    // handle the event as usual.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Before each paint, after whatever polish came before it.
        if (event->type() == QEvent::Paint || event->type() == QEvent::Show) {
            auto *field = static_cast<QWidget *>(watched);
            if (field->palette().color(QPalette::PlaceholderText) != Placeholder) {
                QPalette palette = field->palette();
                palette.setColor(QPalette::PlaceholderText, Placeholder);
                field->setPalette(palette);
            }
        }
        return false;
    }
};

} // namespace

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

void keepPlaceholderReadable(QWidget *field)
{
    // The filter is a child of the field and is deleted with it; eventFilter casts `watched` to
    // QWidget because it is installed only on the widget passed here.
    field->installEventFilter(new PlaceholderColour(field));
}

} // namespace VisualStyle
