/*
 * Draws every picture of the program with QPainter rather than from image files: balls and stars
 * for the buttons, pixmaps for the logo, banner, about box, splash and hourglass, and icons for
 * tools and menu glyphs. Each public pixmap function goes through render, which makes a
 * transparent antialiased pixmap and passes its painter and whole rect to a drawing lambda. Icons
 * instead wrap a lambda in PaintedIconEngine, so they are drawn at whatever size is asked for.
 * paintBall and paintStar split each picture into a body that depends only on its rect, which
 * paintKept caches, and a number and cross that are drawn fresh on every call.
 */
#include "Pictures.h"

#include <QFontMetricsF>
#include <QIconEngine>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QRadialGradient>
#include <QRandomGenerator>

#include <cmath>
#include <functional>

namespace Pictures {
namespace {

// Shared colours, used by the glyphs, the banner, the about logo, the splash and the logo.
const QColor Cyan(0x00, 0x85, 0xAA);
const QColor Night(0x02, 0x1B, 0x33);
const QColor Gold(0xF2, 0xB8, 0x1C);

// The pixel size is truncated and held at 1 or more, so a zero or tiny height still gives a usable
// font; for example, 11.7 becomes 11.
QFont boldFont(qreal pixels)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(qMax(1, int(pixels)));
    f.setBold(true);
    return f;
}

// Alternates the outer and inner radius over 2*points vertices, starting straight up at -π/2 and
// stepping π/points each time. With 5 points that gives ten vertices 36 degrees apart, with the
// even indices on the outer radius.
QPainterPath starPath(const QPointF &c, qreal outer, qreal inner, int points = 5)
{
    QPainterPath path;
    for (int i = 0; i < points * 2; ++i) {
        const qreal radius = i % 2 ? inner : outer;
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const QPointF pt = c + QPointF(std::cos(angle) * radius, std::sin(angle) * radius);
        if (i == 0)
            path.moveTo(pt);
        else
            path.lineTo(pt);
    }
    path.closeSubpath();
    return path;
}

// Draws what `paint` draws, which depends on `r` alone: a ball or a star
// without its number, the same on every button of a grid. Where the painter
// only moves by whole pixels (a window, at one device pixel per point) it is
// drawn once into a picture kept for the size and place, and copied after.
void paintKept(QPainter &p, const QString &kind, const QRectF &r,
               const std::function<void(QPainter &)> &paint)
{
    // Caching is used only for a pure translation by whole device pixels, on a device at ratio 1,
    // in SourceOver mode. A scale, rotation, fractional offset, denser device or other composition
    // mode would make a copied pixmap differ from direct drawing, so those cases paint directly.
    const QTransform t = p.deviceTransform();
    const bool wholePixels = t.type() <= QTransform::TxTranslate && t.dx() == std::floor(t.dx()) &&
                             t.dy() == std::floor(t.dy()) && p.device() &&
                             p.device()->devicePixelRatioF() == 1.0 &&
                             p.compositionMode() == QPainter::CompositionMode_SourceOver;
    // An empty rect also paints directly, so no zero-sized pixmap is made.
    if (!wholePixels || r.isEmpty()) {
        paint(p);
        return;
    }
    // The picture starts at the painter's origin, so every stroke falls on
    // the same pixels as it would on the button.
    const QString key = QStringLiteral("sorteira-%1-%2,%3,%4,%5")
                            .arg(kind)
                            .arg(r.x())
                            .arg(r.y())
                            .arg(r.width())
                            .arg(r.height());
    QPixmap kept;
    if (!QPixmapCache::find(key, &kept)) {
        // The pixmap spans from the origin to the rect's far edges, rounded up, plus 2 pixels for
        // the outline pen. For example, a right edge of 29.4 gives a width of 32.
        kept = QPixmap(QSize(int(std::ceil(r.right())) + 2, int(std::ceil(r.bottom())) + 2));
        kept.fill(Qt::transparent);
        QPainter on(&kept);
        // Copying the caller's render hints keeps the cached antialiasing the same as direct
        // drawing.
        on.setRenderHints(p.renderHints());
        paint(on);
        on.end();
        // If the cache drops the entry, the next call only draws it again.
        QPixmapCache::insert(key, kept);
    }
    // The pixmap goes at (0,0), not at r, because its contents were painted at r's own coordinates
    // measured from the origin.
    p.drawPixmap(0, 0, kept);
}

void paintCross(QPainter &p, const QRectF &r)
{
    // The pen is 9% of the width, at least 1.5, and the two strokes join the corners of the rect
    // inset by 18% on every side. On a ball 26 wide the pen is 2.34 and the inset is 4.68.
    QPen pen(QColor(200, 0, 0, 230), qMax(1.5, r.width() * 0.09), Qt::SolidLine, Qt::RoundCap);
    p.setPen(pen);
    const QRectF in =
        r.adjusted(r.width() * 0.18, r.height() * 0.18, -r.width() * 0.18, -r.height() * 0.18);
    p.drawLine(in.topLeft(), in.bottomRight());
    p.drawLine(in.topRight(), in.bottomLeft());
}

// A ball's or star's number, centred in `box`; over a cross, ringed in white
// so that the cross does not hide it.
void paintNumber(QPainter &p, const QRectF &box, int number, qreal pixels, const QColor &colour,
                 bool overCross)
{
    const QString text = QString::number(number);
    p.setFont(boldFont(pixels));
    if (overCross) {
        p.setPen(QColor(255, 255, 255, 170));
        // Four copies, each shifted one pixel left, right, up or down, make the pale ring before
        // the coloured text is drawn on top.
        for (const QPointF &step : {QPointF(-1, 0), QPointF(1, 0), QPointF(0, -1), QPointF(0, 1)})
            p.drawText(box.translated(step), Qt::AlignCenter, text);
    }
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, text);
}

QPixmap render(const QSize &size, const std::function<void(QPainter &, const QRectF &)> &paint)
{
    // An invalid size, such as a default QSize, is replaced by 1 by 1 so that there is always
    // something to paint on.
    QPixmap pixmap(size.isValid() ? size : QSize(1, 1));
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The drawing lambda receives the pixmap's whole area, starting at the origin.
    paint(p, QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    return pixmap;
}

// An icon drawn at whatever size it is asked for.
class PaintedIconEngine : public QIconEngine
{
public:
    explicit PaintedIconEngine(std::function<void(QPainter &, const QRectF &)> paint)
        : m_paint(std::move(paint))
    {
    }
    // save and restore keep the caller's painter state. The Disabled mode dims to 35% opacity, and
    // every other mode and both states draw the same.
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State) override
    {
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (mode == QIcon::Disabled)
            painter->setOpacity(0.35);
        m_paint(*painter, QRectF(rect));
        painter->restore();
    }
    // Draws through paint into a transparent pixmap of exactly the requested size, so pixmaps and
    // direct painting share one drawing.
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paint(&p, QRect(QPoint(0, 0), size), mode, state);
        return pm;
    }
    // The copy holds the same drawing function, so every clone of an icon looks alike.
    QIconEngine *clone() const override { return new PaintedIconEngine(m_paint); }

private:
    std::function<void(QPainter &, const QRectF &)> m_paint;
};

// Insets the rect by 6% across and 20% down and divides it into equal stripes in list order: left
// to right when vertical, top to bottom otherwise. A dark 1-pixel outline goes on last. A repeated
// colour makes a wider band; four stripes whose middle two match give a centre band half the
// flag's height.
void flag(QPainter &p, const QRectF &r, const QVector<QColor> &stripes, bool vertical)
{
    const QRectF f =
        r.adjusted(r.width() * 0.06, r.height() * 0.2, -r.width() * 0.06, -r.height() * 0.2);
    const int n = int(stripes.size());
    for (int i = 0; i < n; ++i) {
        QRectF s = vertical
                       ? QRectF(f.left() + f.width() * i / n, f.top(), f.width() / n, f.height())
                       : QRectF(f.left(), f.top() + f.height() * i / n, f.width(), f.height() / n);
        p.fillRect(s, stripes.at(i));
    }
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
}

// Each position draws a different glyph into r. The pen is cleared first, so any case that sets no
// pen fills its shapes without an outline.
void paintGlyph(QPainter &p, const QRectF &r, int position)
{
    const qreal w = r.width(), h = r.height();
    const QPointF c = r.center();
    p.setPen(Qt::NoPen);
    switch (position) {
    case 0: { // information
        p.setBrush(Cyan);
        p.drawEllipse(r.adjusted(w * 0.08, h * 0.08, -w * 0.08, -h * 0.08));
        p.setPen(Qt::white);
        p.setFont(QFont(QStringLiteral("DejaVu Serif"), -1, QFont::Bold));
        QFont f = p.font();
        // The pixel size, 62% of the height, replaces the default size of the font set just
        // before.
        f.setPixelSize(int(h * 0.62));
        p.setFont(f);
        p.drawText(r, Qt::AlignCenter, QStringLiteral("i"));
        break;
    }
    case 1: { // a bet slip
        const QRectF s = r.adjusted(w * 0.2, h * 0.08, -w * 0.2, -h * 0.08);
        p.setBrush(QColor(0xFF, 0xF6, 0xD8));
        p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), qMax(1.0, w * 0.05)));
        p.drawRoundedRect(s, w * 0.06, w * 0.06);
        p.setPen(QPen(QColor(0xC0, 0x20, 0x20), qMax(1.0, w * 0.06)));
        for (int i = 0; i < 3; ++i) {
            // The three lines sit at 25%, 50% and 75% of the slip's height.
            const qreal y = s.top() + s.height() * (0.25 + 0.25 * i);
            p.drawLine(QPointF(s.left() + s.width() * 0.2, y),
                       QPointF(s.right() - s.width() * 0.2, y));
        }
        break;
    }
    case 2: // the draws: two balls
        // Two overlapping balls from paintBall; both show their numbers because the numbers are
        // above zero.
        paintBall(p, QRectF(r.left(), r.top() + h * 0.3, w * 0.6, h * 0.6), 7, false);
        paintBall(p, QRectF(r.left() + w * 0.4, r.top() + h * 0.08, w * 0.6, h * 0.6), 23, false);
        break;
    case 3: { // prizes: a coin with the euro sign
        QRadialGradient g(c - QPointF(w * 0.15, h * 0.15), w * 0.6);
        g.setColorAt(0, QColor(255, 240, 160));
        g.setColorAt(1, QColor(200, 140, 0));
        p.setBrush(g);
        p.setPen(QPen(QColor(130, 90, 0), qMax(1.0, w * 0.05)));
        p.drawEllipse(r.adjusted(w * 0.1, h * 0.1, -w * 0.1, -h * 0.1));
        p.setPen(QColor(110, 70, 0));
        p.setFont(boldFont(h * 0.5));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("€"));
        break;
    }
    case 4: { // exit: a door and an arrow
        p.setBrush(QColor(0x6B, 0x3E, 0x1E));
        p.drawRect(QRectF(r.left() + w * 0.15, r.top() + h * 0.1, w * 0.4, h * 0.8));
        p.setPen(QPen(QColor(0xD0, 0x20, 0x20), qMax(1.5, w * 0.1), Qt::SolidLine, Qt::RoundCap,
                      Qt::RoundJoin));
        p.drawLine(QPointF(r.left() + w * 0.45, c.y()), QPointF(r.right() - w * 0.08, c.y()));
        p.drawLine(QPointF(r.right() - w * 0.08, c.y()),
                   QPointF(r.right() - w * 0.28, c.y() - h * 0.18));
        p.drawLine(QPointF(r.right() - w * 0.08, c.y()),
                   QPointF(r.right() - w * 0.28, c.y() + h * 0.18));
        break;
    }
    case 5: { // about
        p.setBrush(QColor(0x2E, 0x6D, 0xD0));
        p.drawEllipse(r.adjusted(w * 0.08, h * 0.08, -w * 0.08, -h * 0.08));
        p.setPen(Qt::white);
        p.setFont(boldFont(h * 0.6));
        p.drawText(r, Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    case 6: // Deutsch
        flag(p, r, {QColor(0, 0, 0), QColor(221, 0, 0), QColor(255, 206, 0)}, false);
        break;
    case 7: { // English
        // Drawn in layers, each over the last: wide white diagonals, narrow red diagonals, a wide
        // white cross, then a narrow red cross, and finally the same outline that flag draws.
        const QRectF f = r.adjusted(w * 0.06, h * 0.2, -w * 0.06, -h * 0.2);
        p.fillRect(f, QColor(1, 33, 105));
        p.setPen(QPen(Qt::white, f.height() * 0.28));
        p.drawLine(f.topLeft(), f.bottomRight());
        p.drawLine(f.topRight(), f.bottomLeft());
        p.setPen(QPen(QColor(200, 16, 46), f.height() * 0.1));
        p.drawLine(f.topLeft(), f.bottomRight());
        p.drawLine(f.topRight(), f.bottomLeft());
        p.setPen(QPen(Qt::white, f.height() * 0.34));
        p.drawLine(QPointF(f.center().x(), f.top()), QPointF(f.center().x(), f.bottom()));
        p.drawLine(QPointF(f.left(), f.center().y()), QPointF(f.right(), f.center().y()));
        p.setPen(QPen(QColor(200, 16, 46), f.height() * 0.2));
        p.drawLine(QPointF(f.center().x(), f.top()), QPointF(f.center().x(), f.bottom()));
        p.drawLine(QPointF(f.left(), f.center().y()), QPointF(f.right(), f.center().y()));
        p.setPen(QPen(QColor(40, 40, 40), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRect(f);
        break;
    }
    case 8: // Español
        flag(p, r,
             {QColor(170, 21, 27), QColor(241, 191, 0), QColor(241, 191, 0), QColor(170, 21, 27)},
             false);
        break;
    case 9: // Français
        flag(p, r, {QColor(0, 35, 149), Qt::white, QColor(237, 41, 57)}, true);
        break;
    case 10: // Italiano
        flag(p, r, {QColor(0, 146, 70), Qt::white, QColor(206, 43, 55)}, true);
        break;
    case 11: // Português
        flag(p, r,
             {QColor(0, 102, 0), QColor(0, 102, 0), QColor(255, 0, 0), QColor(255, 0, 0),
              QColor(255, 0, 0)},
             true);
        // The disc sits at 40% of the width, where the two green stripes of the five end.
        p.setBrush(QColor(255, 220, 0));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(r.left() + w * 0.4, c.y()), w * 0.11, w * 0.11);
        break;
    case 12: { // tips: a light bulb
        QRadialGradient g(c - QPointF(0, h * 0.12), w * 0.4);
        g.setColorAt(0, QColor(255, 255, 210));
        g.setColorAt(1, QColor(250, 200, 40));
        p.setBrush(g);
        p.setPen(QPen(QColor(150, 110, 0), qMax(1.0, w * 0.04)));
        p.drawEllipse(QPointF(c.x(), r.top() + h * 0.4), w * 0.3, h * 0.3);
        p.setBrush(QColor(120, 120, 120));
        p.drawRect(QRectF(c.x() - w * 0.12, r.top() + h * 0.68, w * 0.24, h * 0.2));
        break;
    }
    case 13: { // statistics: bars
        const qreal base = r.bottom() - h * 0.1;
        const qreal heights[] = {0.35, 0.6, 0.45, 0.8};
        const QColor colors[] = {Cyan, Gold, QColor(0xD0, 0x40, 0x40), QColor(0x30, 0xA0, 0x50)};
        for (int i = 0; i < 4; ++i) {
            p.setBrush(colors[i]);
            p.drawRect(QRectF(r.left() + w * (0.1 + i * 0.21), base - h * heights[i], w * 0.17,
                              h * heights[i]));
        }
        p.setPen(QPen(QColor(60, 60, 60), qMax(1.0, w * 0.04)));
        p.drawLine(QPointF(r.left() + w * 0.05, base), QPointF(r.right() - w * 0.05, base));
        break;
    }
    default: { // 14 to 16: updates, two turning arrows
        p.setPen(QPen(QColor(0x20, 0x90, 0x30), qMax(1.5, w * 0.1), Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        const QRectF a = r.adjusted(w * 0.18, h * 0.18, -w * 0.18, -h * 0.18);
        // Arc angles count sixteenths of a degree. Arcs from 30 to 180 and from 210 to 360 degrees
        // leave two 30-degree gaps, and the dots drawn next mark the arrow ends.
        p.drawArc(a, 30 * 16, 150 * 16);
        p.drawArc(a, 210 * 16, 150 * 16);
        p.setBrush(QColor(0x20, 0x90, 0x30));
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(a.right() - w * 0.04, a.top() + h * 0.18), w * 0.08, w * 0.08);
        p.drawEllipse(QPointF(a.left() + w * 0.04, a.bottom() - h * 0.18), w * 0.08, w * 0.08);
        break;
    }
    }
}

} // namespace

void paintBall(QPainter &p, const QRectF &r, int number, bool marked)
{
    p.save();
    // The ball is 94% of the shorter side and centred; a 28 by 28 rect gives a diameter of 26.32.
    const qreal d = qMin(r.width(), r.height()) * 0.94;
    const QRectF b(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
    // Only the gradient body is cached. Its lambda uses only b and d, and d is fixed by b, as
    // paintKept requires.
    paintKept(p, QStringLiteral("ball"), b, [&b, d](QPainter &on) {
        QRadialGradient g(b.center() - QPointF(d / 6, d / 6), d * 0.65);
        g.setColorAt(0, QColor(255, 255, 255));
        g.setColorAt(0.55, QColor(0x8F, 0xDA, 0xEE));
        g.setColorAt(1, QColor(0x00, 0x5F, 0x80));
        on.setPen(QPen(QColor(0, 45, 65), qMax(1.0, d * 0.03)));
        on.setBrush(g);
        on.drawEllipse(b);
    });
    // The cross goes under the number, which stays readable on a mark.
    if (marked)
        paintCross(p, b);
    // A number of 0 or below leaves a bare ball. The text is 50% of d for one digit and 42% for
    // two, but never under the smaller of 8 and 55% of d. For d 15, 6.3 is raised to 8.
    if (number > 0)
        paintNumber(p, b, number, qMax(d * (number > 9 ? 0.42 : 0.5), qMin(8.0, d * 0.55)),
                    QColor(0, 35, 60), marked);
    p.restore();
}

void paintStar(QPainter &p, const QRectF &r, int number, bool marked)
{
    p.save();
    // The star's outer radius is half the shorter side, with its centre moved down by 4% of that
    // side. The cache key uses r, which also fixes c and d.
    const qreal d = qMin(r.width(), r.height());
    const QPointF c = r.center() + QPointF(0, d * 0.04);
    paintKept(p, QStringLiteral("star"), r, [&c, d](QPainter &on) {
        QRadialGradient g(c, d * 0.5);
        g.setColorAt(0, QColor(255, 250, 190));
        g.setColorAt(1, QColor(232, 168, 0));
        on.setPen(QPen(QColor(120, 80, 0), qMax(1.0, d * 0.03)));
        on.setBrush(g);
        on.drawPath(starPath(c, d * 0.5, d * 0.23));
    });
    if (marked)
        paintCross(p, QRectF(r.center() - QPointF(d / 2.6, d / 2.6), QSizeF(d / 1.3, d / 1.3)));
    if (number > 0)
        paintNumber(p, QRectF(c.x() - d / 2, c.y() - d / 2, d, d), number,
                    qMax(d * (number > 9 ? 0.27 : 0.32), qMin(8.0, d * 0.45)), QColor(80, 45, 0),
                    marked);
    p.restore();
}

QPixmap ball(int number, const QSize &size, bool marked)
{
    // The ball fills the whole pixmap, at 94% of its shorter side.
    return render(size, [&](QPainter &p, const QRectF &r) { paintBall(p, r, number, marked); });
}

QPixmap star(int number, const QSize &size, bool marked)
{
    return render(size, [&](QPainter &p, const QRectF &r) { paintStar(p, r, number, marked); });
}

QString logoName(int language)
{
    static const char *names[] = {"EURO-PORTUGUESE", "EURO-ENGLISH", "EURO-FRENCH",
                                  "EURO-SPANISH",    "EURO-GERMAN",  "EURO-SUISSE"};
    // Languages 1 to 6 pick a name; any other value gives an empty string.
    return language >= 1 && language <= 6 ? QString::fromLatin1(names[language - 1]) : QString();
}

QPixmap logo(int language, const QSize &size)
{
    static const char *words[] = {"EuroMilhões",  "EuroMillions",  "Euro Millions",
                                  "EuroMillones", "EuroMillionen", "Euro Millions"};
    const QString word =
        QString::fromUtf8(words[language >= 1 && language <= 6 ? language - 1 : 0]);
    return render(size, [&](QPainter &p, const QRectF &r) {
        const qreal h = r.height();
        // A ring of twelve stars at the left, the name at the right, sized to fit.
        const qreal d = qMin(h * 0.9, r.width() * 0.32);
        const QPointF ring(r.left() + d * 0.55, r.center().y());
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x00, 0x33, 0x99));
        p.drawEllipse(ring, d * 0.5, d * 0.5);
        p.setBrush(Gold);
        for (int i = 0; i < 12; ++i) {
            // Twelve stars at 30-degree steps on a circle of radius 0.34 d around the ring's
            // centre.
            const qreal a = i * M_PI / 6;
            p.drawPath(starPath(ring + QPointF(std::cos(a) * d * 0.34, std::sin(a) * d * 0.34),
                                d * 0.075, d * 0.032));
        }
        // The text box starts just past the ring, at 1.18 d, and ends 0.04 d before the right
        // edge.
        const QRectF text(r.left() + d * 1.18, r.top(), r.width() - d * 1.22, r.height());
        QFont f = boldFont(h * 0.4);
        f.setItalic(true);
        // Shrinks the font one pixel at a time until the word fits the box, stopping at 6 pixels
        // even if the word is still wider.
        while (f.pixelSize() > 6 && QFontMetricsF(f).horizontalAdvance(word) > text.width())
            f.setPixelSize(f.pixelSize() - 1);
        p.setFont(f);
        p.setPen(QColor(0x00, 0x33, 0x99));
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft, word);
    });
}

QPixmap banner(const QSize &size)
{
    return render(size, [&](QPainter &p, const QRectF &r) {
        QLinearGradient g(r.topLeft(), r.topRight());
        g.setColorAt(0, Night);
        g.setColorAt(1, Cyan);
        p.fillRect(r, g);
        // A fixed seed draws the same star field on every call, so banners of one size match.
        QRandomGenerator stars(41);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 40; ++i) {
            // Star opacity ranges from 60 to 219.
            p.setBrush(QColor(255, 255, 255, 60 + stars.bounded(160)));
            p.drawEllipse(QPointF(stars.bounded(r.width()), stars.bounded(r.height())), 1.0, 1.0);
        }
        const qreal h = r.height();
        for (int i = 0; i < 5; ++i)
            paintBall(p,
                      QRectF(r.right() - h * (4.0 - i * 0.68), r.top() + h * 0.2, h * 0.6, h * 0.6),
                      (i * 11) % 50 + 1, false);
        p.setPen(QColor(0xE8, 0xFB, 0xFF));
        p.setFont(boldFont(h * 0.42));
        p.drawText(r.adjusted(h * 0.3, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft,
                   QStringLiteral("Sorteira"));
    });
}

QPixmap aboutLogo(const QSize &size)
{
    return render(size, [&](QPainter &p, const QRectF &r) {
        const qreal d = qMin(r.width(), r.height());
        // A rounded square with the shorter side's length, centred in the pixmap.
        const QRectF sq(r.center() - QPointF(d / 2, d / 2), QSizeF(d, d));
        QLinearGradient g(sq.topLeft(), sq.bottomRight());
        g.setColorAt(0, Cyan);
        g.setColorAt(1, Night);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(sq, d * 0.16, d * 0.16);
        paintBall(p, QRectF(sq.left() + d * 0.12, sq.top() + d * 0.3, d * 0.45, d * 0.45), 7,
                  false);
        paintStar(p, QRectF(sq.left() + d * 0.48, sq.top() + d * 0.16, d * 0.42, d * 0.42), 3,
                  false);
        p.setPen(Qt::white);
        p.setFont(boldFont(d * 0.15));
        p.drawText(QRectF(sq.left(), sq.bottom() - d * 0.26, d, d * 0.22), Qt::AlignCenter,
                   QStringLiteral("Sorteira"));
    });
}

QPixmap splash(const QSize &size)
{
    return render(size, [&](QPainter &p, const QRectF &r) {
        const qreal w = r.width(), h = r.height();
        QLinearGradient sky(0, 0, 0, h);
        sky.setColorAt(0.0, Night);
        sky.setColorAt(0.55, QColor(0x00, 0x55, 0x77));
        sky.setColorAt(1.0, Cyan);
        p.fillRect(r, sky);
        // Another fixed seed, so the splash is the same each time, with its stars kept to the top
        // 60% of the height.
        QRandomGenerator stars(20040213);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 90; ++i) {
            const qreal radius = 0.6 + stars.bounded(1.4);
            p.setBrush(QColor(255, 255, 255, 90 + stars.bounded(150)));
            p.drawEllipse(QPointF(stars.bounded(w), stars.bounded(h * 0.6)), radius, radius);
        }
        const int numbers[] = {7, 14, 23, 38, 49};
        const qreal d = w * 0.09;
        const qreal gap = d * 1.25;
        // left centres a row of five ball steps of 1.25 d and two stars of 1.3 d. For w 400: d is
        // 36, the row is 225 + 93.6 = 318.6, and left is 40.7.
        const qreal left = (w - (5 * gap + 2 * d * 1.3)) / 2;
        for (int i = 0; i < 5; ++i)
            paintBall(p, QRectF(left + i * gap, h * 0.62 - d / 2, d, d), numbers[i], false);
        paintStar(p, QRectF(left + 5 * gap, h * 0.62 - d * 0.65, d * 1.3, d * 1.3), 3, false);
        paintStar(p, QRectF(left + 5 * gap + d * 1.3, h * 0.62 - d * 0.65, d * 1.3, d * 1.3), 11,
                  false);
        p.setFont(boldFont(h * 0.16));
        // A translucent dark copy offset by 3 pixels, drawn first, acts as a shadow under the
        // light title.
        p.setPen(QColor(0, 0, 0, 110));
        p.drawText(QRectF(3, h * 0.12 + 3, w, h * 0.22), Qt::AlignCenter,
                   QStringLiteral("Sorteira"));
        p.setPen(QColor(0xE8, 0xFB, 0xFF));
        p.drawText(QRectF(0, h * 0.12, w, h * 0.22), Qt::AlignCenter, QStringLiteral("Sorteira"));
        QFont sub(QStringLiteral("DejaVu Sans"));
        sub.setPixelSize(int(h * 0.045));
        p.setFont(sub);
        p.setPen(QColor(0xB5, 0xEC, 0xFA));
        p.drawText(QRectF(0, h * 0.34, w, h * 0.08), Qt::AlignCenter,
                   QStringLiteral("EuroMilhões"));
        p.setPen(QPen(QColor(0xB5, 0xEC, 0xFA, 120), 1));
        p.setBrush(Qt::NoBrush);
        // The half-pixel inset puts the 1-pixel border on whole pixels inside the pixmap.
        p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    });
}

QPixmap hourglass(const QSize &size)
{
    return render(size, [&](QPainter &p, const QRectF &r) {
        const qreal w = r.width(), h = r.height();
        p.setPen(QPen(QColor(0x6B, 0x3E, 0x1E), qMax(1.0, h * 0.08), Qt::SolidLine, Qt::RoundCap));
        // Top and bottom bars, each 8% of the height in from the edges.
        p.drawLine(QPointF(r.left() + w * 0.2, r.top() + h * 0.08),
                   QPointF(r.right() - w * 0.2, r.top() + h * 0.08));
        p.drawLine(QPointF(r.left() + w * 0.2, r.bottom() - h * 0.08),
                   QPointF(r.right() - w * 0.2, r.bottom() - h * 0.08));
        QPainterPath glass;
        // The glass narrows from the top and bottom edges to a waist 8% of the width wide at the
        // centre.
        glass.moveTo(r.left() + w * 0.27, r.top() + h * 0.12);
        glass.lineTo(r.right() - w * 0.27, r.top() + h * 0.12);
        glass.lineTo(r.center().x() + w * 0.04, r.center().y());
        glass.lineTo(r.right() - w * 0.27, r.bottom() - h * 0.12);
        glass.lineTo(r.left() + w * 0.27, r.bottom() - h * 0.12);
        glass.lineTo(r.center().x() - w * 0.04, r.center().y());
        glass.closeSubpath();
        p.setPen(QPen(QColor(0, 80, 110), qMax(1.0, h * 0.04)));
        p.setBrush(QColor(0xD8, 0xF3, 0xFB));
        p.drawPath(glass);
        QPainterPath sand;
        // A sand heap in the lower bulb and a small ellipse in the upper one.
        sand.moveTo(r.left() + w * 0.33, r.bottom() - h * 0.14);
        sand.lineTo(r.right() - w * 0.33, r.bottom() - h * 0.14);
        sand.lineTo(r.center().x(), r.bottom() - h * 0.34);
        sand.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(Gold);
        p.drawPath(sand);
        p.drawEllipse(QPointF(r.center().x(), r.top() + h * 0.3), w * 0.1, h * 0.07);
    });
}

static void paintTool(QPainter &p, const QRectF &r, Tool which)
{
    const qreal w = r.width(), h = r.height();
    const QPointF c = r.center();
    // The base pen is 10% of the width, at least 1.5; each tool scales it.
    const qreal pen = qMax(1.5, w * 0.1);
    switch (which) {
    case Tool::New:
        p.setPen(QPen(QColor(0x20, 0x90, 0x30), pen * 1.4, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x(), r.top() + h * 0.2), QPointF(c.x(), r.bottom() - h * 0.2));
        p.drawLine(QPointF(r.left() + w * 0.2, c.y()), QPointF(r.right() - w * 0.2, c.y()));
        break;
    case Tool::Save: {
        const QRectF d = r.adjusted(w * 0.15, h * 0.15, -w * 0.15, -h * 0.15);
        p.setPen(QPen(QColor(0x10, 0x40, 0x80), pen * 0.6));
        p.setBrush(QColor(0x30, 0x70, 0xC0));
        p.drawRoundedRect(d, w * 0.06, w * 0.06);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(d.left() + d.width() * 0.2, d.top(), d.width() * 0.6, d.height() * 0.35));
        p.setBrush(QColor(0xE0, 0xE0, 0xE0));
        p.drawRect(QRectF(d.left() + d.width() * 0.15, d.top() + d.height() * 0.55, d.width() * 0.7,
                          d.height() * 0.45));
        break;
    }
    case Tool::Cancel:
    // Both tools use the same red. Delete draws a grey bin with a red cross over it; Cancel draws
    // a red ring with a cross inside.
    case Tool::Delete: {
        const QColor red(0xD0, 0x20, 0x20);
        if (which == Tool::Delete) {
            p.setPen(QPen(QColor(0x60, 0x60, 0x60), pen * 0.6));
            p.setBrush(QColor(0xB0, 0xB0, 0xB0));
            p.drawRect(QRectF(r.left() + w * 0.28, r.top() + h * 0.3, w * 0.44, h * 0.55));
            p.drawLine(QPointF(r.left() + w * 0.2, r.top() + h * 0.25),
                       QPointF(r.right() - w * 0.2, r.top() + h * 0.25));
            p.setPen(QPen(red, pen, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(r.left() + w * 0.36, r.top() + h * 0.42),
                       QPointF(r.right() - w * 0.36, r.bottom() - h * 0.25));
            p.drawLine(QPointF(r.right() - w * 0.36, r.top() + h * 0.42),
                       QPointF(r.left() + w * 0.36, r.bottom() - h * 0.25));
        } else {
            p.setPen(QPen(red, pen));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(r.adjusted(w * 0.15, h * 0.15, -w * 0.15, -h * 0.15));
            p.drawLine(QPointF(r.left() + w * 0.35, r.top() + h * 0.35),
                       QPointF(r.right() - w * 0.35, r.bottom() - h * 0.35));
            p.drawLine(QPointF(r.right() - w * 0.35, r.top() + h * 0.35),
                       QPointF(r.left() + w * 0.35, r.bottom() - h * 0.35));
        }
        break;
    }
    case Tool::Print:
    case Tool::PrintAll: {
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), pen * 0.6));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + w * 0.3, r.top() + h * 0.12, w * 0.4, h * 0.3));
        p.setBrush(QColor(0x70, 0x70, 0x80));
        p.drawRoundedRect(QRectF(r.left() + w * 0.12, r.top() + h * 0.38, w * 0.76, h * 0.35),
                          w * 0.05, w * 0.05);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left() + w * 0.3, r.top() + h * 0.6, w * 0.4, h * 0.28));
        // PrintAll adds a green dot at the lower right to tell it apart from Print.
        if (which == Tool::PrintAll) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x20, 0x90, 0x30));
            p.drawEllipse(QPointF(r.right() - w * 0.18, r.bottom() - h * 0.18), w * 0.14, w * 0.14);
        }
        break;
    }
    case Tool::Search:
        p.setPen(QPen(QColor(0x20, 0x50, 0x90), pen));
        p.setBrush(QColor(0xD8, 0xF3, 0xFB));
        p.drawEllipse(QPointF(r.left() + w * 0.42, r.top() + h * 0.42), w * 0.24, h * 0.24);
        p.setPen(QPen(QColor(0x6B, 0x3E, 0x1E), pen * 1.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.left() + w * 0.6, r.top() + h * 0.6),
                   QPointF(r.right() - w * 0.14, r.bottom() - h * 0.14));
        break;
    case Tool::Random:
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), pen * 0.6));
        p.setBrush(Qt::white);
        p.drawRoundedRect(r.adjusted(w * 0.15, h * 0.15, -w * 0.15, -h * 0.15), w * 0.12, w * 0.12);
        p.setBrush(QColor(0x20, 0x20, 0x20));
        p.setPen(Qt::NoPen);
        // Five dots at the corners and centre of the rounded square.
        for (const QPointF &d : {QPointF(0.33, 0.33), QPointF(0.5, 0.5), QPointF(0.67, 0.67),
                                 QPointF(0.67, 0.33), QPointF(0.33, 0.67)})
            p.drawEllipse(QPointF(r.left() + w * d.x(), r.top() + h * d.y()), w * 0.06, w * 0.06);
        break;
    }
}

QIcon tool(Tool which)
{
    // which is captured by value, so the icon keeps its tool after this call returns.
    return QIcon(
        new PaintedIconEngine([which](QPainter &p, const QRectF &r) { paintTool(p, r, which); }));
}

QIcon glyph(int position)
{
    // position is captured by value, and any value outside 0 to 13 draws the arrows.
    return QIcon(new PaintedIconEngine(
        [position](QPainter &p, const QRectF &r) { paintGlyph(p, r, position); }));
}

} // namespace Pictures
