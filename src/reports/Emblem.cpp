/*
 * Draws the emblem scaled into `box`: a blue gradient rounded square, twelve gold five-pointed
 * stars on a ring, and a euro sign made of an arc and two bars. Every length is given at the
 * 33-pixel natural size and multiplied by the box width over that size; the painter's state is
 * saved before drawing and restored after it.
 */
#include "Emblem.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

QPainterPath starPath(const QPointF &centre, qreal radius)
{
    QPainterPath path;
    // Ten points that alternate between the full radius and 0.45 of it, 36° apart, starting
    // straight up.
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radius * 0.45 : radius;
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const QPointF p(centre.x() + r * std::cos(a), centre.y() + r * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

} // namespace

void Emblem::paint(QPainter &painter, const QRectF &box)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // A 66-pixel box gives s = 2, so the stars sit 24 pixels from the centre with an outer radius
    // of 3.8.
    const qreal s = box.width() / NaturalPixels;
    QLinearGradient blue(box.topLeft(), box.bottomRight());
    blue.setColorAt(0, QColor(40, 90, 200));
    blue.setColorAt(1, QColor(10, 35, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(blue);
    painter.drawRoundedRect(box, 6 * s, 6 * s);

    const QPointF centre = box.center();
    const QColor gold(240, 196, 40);
    painter.setBrush(gold);
    for (int i = 0; i < 12; ++i) {
        const qreal a = i * M_PI / 6;
        const QPointF p(centre.x() + 12 * s * std::cos(a), centre.y() + 12 * s * std::sin(a));
        painter.drawPath(starPath(p, 1.9 * s));
    }

    // The euro sign: an open ring with two bars.
    QPen pen(gold, 2.2 * s, Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    const QRectF ring(centre.x() - 5.5 * s, centre.y() - 6.5 * s, 12 * s, 13 * s);
    // Qt measures these angles in sixteenths of a degree, counter-clockwise from three o'clock:
    // starting at 45° and spanning 270° leaves the right side, from −45° to 45°, open.
    painter.drawArc(ring, 45 * 16, 270 * 16);
    painter.drawLine(QPointF(centre.x() - 8 * s, centre.y() - 1.8 * s),
                     QPointF(centre.x() + 2.5 * s, centre.y() - 1.8 * s));
    painter.drawLine(QPointF(centre.x() - 8 * s, centre.y() + 1.8 * s),
                     QPointF(centre.x() + 1.5 * s, centre.y() + 1.8 * s));
    painter.restore();
}
