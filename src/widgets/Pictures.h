#pragma once

#include <QIcon>
#include <QPixmap>
#include <QSize>

class QPainter;

// The program's pictures, drawn on demand so they are crisp at any size.
namespace Pictures {

// A number ball 1 to 50 or a star 1 to 12; `marked` adds the "X" of a choice.
QPixmap ball(int number, const QSize &size, bool marked = false);
QPixmap star(int number, const QSize &size, bool marked = false);
void paintBall(QPainter &p, const QRectF &r, int number, bool marked);
void paintStar(QPainter &p, const QRectF &r, int number, bool marked);

// The game's logo for a language (1 Portuguese ... 6 Italian; the Italian
// variant is the Swiss one); its resource name, "EURO-PORTUGUESE" ...
QPixmap logo(int language, const QSize &size);
QString logoName(int language);

QPixmap banner(const QSize &size);
QPixmap aboutLogo(const QSize &size);
QPixmap splash(const QSize &size);
QPixmap hourglass(const QSize &size);

// The main window's command images, positions 0 to 16.
QIcon glyph(int position);

// Toolbar images of the working windows.
enum class Tool
{
    New,
    Save,
    Cancel,
    Delete,
    Print,
    PrintAll,
    Search,
    Random
};
QIcon tool(Tool which);

} // namespace Pictures
