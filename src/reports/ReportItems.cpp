#include "BandWriter.h"
#include "Emblem.h"
#include "ReportDocument.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

#include <map>

namespace {

// A font of the reports with what drawing a line of text needs, and the
// widths of the texts drawn with it, measured once: most texts of a report
// repeat (labels, numbers, dashes).
struct Face
{
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, qreal> widths;
};

qreal width(Face &face, const QString &text)
{
    auto it = face.widths.constFind(text);
    if (it != face.widths.constEnd())
        return *it;
    const qreal w = face.metrics.horizontalAdvance(text);
    // A page of a file may hold texts of every kind; the cache stays small.
    if (face.widths.size() > 20000)
        face.widths.clear();
    face.widths.insert(text, w);
    return w;
}

// One line of text in `box`, placed where a text layout places it at the top
// of the box. A text wider than its box is squeezed across to the box's
// width, so every letter stays; one taller than the box is cut at its foot.
void drawLine(QPainter &painter, Face &face, const QRectF &box, Qt::Alignment alignment,
              const QString &text)
{
    const qreal w = width(face, text);
    const bool wide = w > box.width() && box.width() > 0;
    const bool tall = face.metrics.height() > box.height();
    qreal x = box.left();
    if (!wide && (alignment & Qt::AlignRight))
        x = box.right() - w;
    else if (!wide && (alignment & Qt::AlignHCenter))
        x = box.left() + (box.width() - w) / 2;
    if (wide || tall) {
        painter.save();
        if (tall)
            painter.setClipRect(box, Qt::IntersectClip);
    }
    painter.setFont(face.font);
    const qreal baseline = box.top() + face.metrics.ascent();
    if (wide) {
        painter.translate(x, baseline);
        painter.scale(box.width() / w, 1);
        painter.drawText(QPointF(0, 0), text);
    } else {
        painter.drawText(QPointF(x, baseline), text);
    }
    if (wide || tall)
        painter.restore();
}

} // namespace

struct ReportItemPainter::Faces
{
    std::map<quint32, std::unique_ptr<Face>> byKey;

    Face &face(const ReportFont &f)
    {
        const quint32 key = quint32(f.family) << 24 | quint32(f.underline) << 20 |
                            (quint32(qRound(f.points * 100)) & 0xfffff);
        std::unique_ptr<Face> &found = byKey[key];
        if (!found) {
            const QFont font = ReportFonts::fontFor(f);
            found = std::make_unique<Face>(Face{font, QFontMetricsF(font), {}});
        }
        return *found;
    }
};

bool ReportItem::operator==(const ReportItem &o) const
{
    return kind == o.kind && box == o.box && colour == o.colour && width == o.width &&
           font.family == o.font.family && font.points == o.font.points &&
           font.underline == o.font.underline && alignment == o.alignment && wrap == o.wrap &&
           text == o.text;
}

ReportItemPainter::ReportItemPainter() : m_faces(std::make_unique<Faces>()) {}

ReportItemPainter::~ReportItemPainter() = default;

void ReportItemPainter::paint(QPainter &painter, const QVector<ReportItem> &items)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    bool textPen = false;
    for (const ReportItem &item : items) {
        switch (item.kind) {
        case ReportItem::Kind::Fill:
            painter.fillRect(item.box, QColor::fromRgba(item.colour));
            break;
        case ReportItem::Kind::Line:
            painter.setPen(QPen(QColor::fromRgba(item.colour), item.width));
            painter.drawLine(item.box.topLeft(), item.box.bottomRight());
            textPen = false;
            break;
        case ReportItem::Kind::Emblem:
            Emblem::paint(painter, item.box);
            break;
        case ReportItem::Kind::Text: {
            if (!textPen) {
                painter.setPen(Qt::black);
                textPen = true;
            }
            Face &f = m_faces->face(item.font);
            if (item.wrap) {
                QRectF drawBox = item.box;
                drawBox.setHeight(drawBox.height() * 2);
                painter.setFont(f.font);
                painter.drawText(drawBox, int(item.alignment | Qt::AlignTop) | Qt::TextWordWrap,
                                 item.text);
            } else {
                drawLine(painter, f, item.box, item.alignment, item.text);
            }
            break;
        }
        }
    }
    painter.restore();
}
