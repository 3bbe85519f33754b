#include "BandWriter.h"
#include "Emblem.h"
#include "ReportDocument.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QPainter>
#include <QTextLayout>

#include <map>

namespace {

// A text of one line (other than a figure) shaped once and kept: its
// glyphs, placed from the left end of the line with the baseline `ascent`
// below its top, and its advance. An
// underlined text keeps its whole layout, which draws the underline as wide
// as a text drawn at a point has it.
struct Shaped
{
    QList<QGlyphRun> runs;
    std::shared_ptr<QTextLayout> underlined;
    qreal width = 0;
    qreal ascent = 0;
    bool oneLine = true; // false: the text layout would break it
};

// A font of the reports with what drawing a line of text needs, and the
// texts drawn with it, each shaped once and drawn from its glyphs: most
// texts of a report repeat (labels, numbers, dashes), and shaping is the
// dearest part of drawing a text.
struct Face
{
    QFont font;
    QFontMetricsF metrics;
    QHash<QString, Shaped> shaped;
    QHash<char16_t, qreal> advances; // of the characters of figures
};

// Figures (numbers, amounts, dates, keys) are written with characters that
// the font neither joins nor kerns (kerning is off in the reports' fonts):
// such a text is as wide as its characters' advances together, so it is
// measured without shaping it and shaped once, when drawn. Most of them
// appear once in a report, so they are not kept.
bool isFigure(const QString &text)
{
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if (!((u >= u'0' && u <= u'9') || u == u' ' || u == u',' || u == u'.' || u == u'-' ||
              u == u'/' || u == u':' || u == u'%' || u == u'+' || u == u'(' || u == u')' ||
              u == 0x00A0 || u == 0x202F || u == 0x20AC))
            return false;
    }
    return true;
}

qreal figureWidth(Face &face, const QString &text)
{
    qreal w = 0;
    for (QChar c : text) {
        auto it = face.advances.constFind(c.unicode());
        if (it == face.advances.constEnd())
            it = face.advances.insert(c.unicode(), face.metrics.horizontalAdvance(c));
        w += *it;
    }
    return w;
}

const Shaped &shapedText(Face &face, const QString &text)
{
    auto it = face.shaped.constFind(text);
    if (it != face.shaped.constEnd())
        return *it;
    Shaped s;
    auto layout = std::make_shared<QTextLayout>(text, face.font);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    layout->endLayout();
    s.oneLine = line.isValid() && line.textLength() == text.size();
    if (s.oneLine) {
        if (face.font.underline())
            s.underlined = std::move(layout);
        else
            s.runs = line.glyphRuns();
        s.width = line.horizontalAdvance();
        s.ascent = line.ascent();
    } else {
        s.width = face.metrics.horizontalAdvance(text);
    }
    // A page of a file may hold texts of every kind; the cache stays small.
    if (face.shaped.size() >= 4096)
        face.shaped.clear();
    return *face.shaped.insert(text, std::move(s));
}

// One line of text in `box`, placed where a text layout places it at the top
// of the box. A text wider than its box is squeezed across to the box's
// width, so every letter stays; one taller than the box is cut at its foot.
void drawLine(QPainter &painter, Face &face, const QRectF &box, Qt::Alignment alignment,
              const QString &text)
{
    const bool figure = isFigure(text);
    const Shaped *shaped = figure ? nullptr : &shapedText(face, text);
    const qreal w = figure ? figureWidth(face, text) : shaped->width;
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
    const qreal baseline = box.top() + face.metrics.ascent();
    QPointF at(x, baseline);
    if (wide) {
        painter.translate(x, baseline);
        painter.scale(box.width() / w, 1);
        at = QPointF(0, 0);
    }
    if (shaped && shaped->underlined) {
        shaped->underlined->draw(&painter, at - QPointF(0, shaped->ascent));
    } else if (shaped && shaped->oneLine) {
        for (const QGlyphRun &run : shaped->runs)
            painter.drawGlyphRun(at - QPointF(0, shaped->ascent), run);
    } else {
        painter.setFont(face.font);
        painter.drawText(at, text);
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
            found = std::make_unique<Face>(Face{font, QFontMetricsF(font), {}, {}});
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
