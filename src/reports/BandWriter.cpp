#include "BandWriter.h"

#include "Emblem.h"
#include "Money.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QHash>
#include <QMap>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace ReportFonts {

void ensureLoaded()
{
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    for (const char *file :
         {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf",
          "/usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf"}) {
        if (QFile::exists(QString::fromLatin1(file)))
            QFontDatabase::addApplicationFont(QString::fromLatin1(file));
    }
}

QString familyName(ReportFamily family)
{
    ensureLoaded();
    static const QString tahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"))
                                      ? QStringLiteral("Tahoma")
                                      : QStringLiteral("DejaVu Sans");
    return family == ReportFamily::Tahoma ? tahoma : QStringLiteral("Liberation Sans");
}

} // namespace ReportFonts

namespace {

QFont fontFor(const ReportFont &f)
{
    QFont font(ReportFonts::familyName(f.family));
    // Sizes in drawing units, not points: the pages are replayed at any
    // resolution, and a pixel size scales with the painter.
    font.setPixelSize(qMax(1, qRound(f.points * 25.4 / 72.0 * BandWriter::UnitsPerMm)));
    font.setUnderline(f.underline);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

// The height of one line of text of `font` in millimetres.
qreal lineHeight(const ReportFont &f)
{
    return f.points * 25.4 / 72.0 * 1.25;
}

QRectF units(const QRectF &mm)
{
    const qreal u = BandWriter::UnitsPerMm;
    return QRectF(mm.x() * u, mm.y() * u, mm.width() * u, mm.height() * u);
}

} // namespace

ReportCell &ReportBand::left(qreal x, qreal y, const QString &text, ReportFont font, qreal width)
{
    ReportCell cell;
    cell.box = QRectF(x, y, width, lineHeight(font));
    cell.text = text;
    cell.font = font;
    cell.alignment = Qt::AlignLeft;
    cells << cell;
    return cells.last();
}

ReportCell &ReportBand::right(qreal xEnd, qreal y, const QString &text, ReportFont font,
                              qreal width)
{
    ReportCell &cell = left(xEnd - width, y, text, font, width);
    cell.alignment = Qt::AlignRight;
    return cell;
}

ReportCell &ReportBand::centred(qreal x, qreal width, qreal y, const QString &text, ReportFont font)
{
    ReportCell &cell = left(x, y, text, font, width);
    cell.alignment = Qt::AlignHCenter;
    return cell;
}

ReportCell &ReportBand::number(ReportCell &cell, const QVariant &value)
{
    bool ok = false;
    const qint64 n = value.isNull() ? 0 : value.toLongLong(&ok);
    if (ok) {
        cell.text = QString::number(n);
        cell.kind = ReportText::Kind::Number;
        cell.value = n;
    } else {
        cell.text = value.isNull() ? QString() : value.toString();
    }
    return cell;
}

BandWriter::BandWriter() = default;

qreal BandWriter::textWidth(const ReportFont &font, const QString &text)
{
    return QFontMetricsF(fontFor(font)).horizontalAdvance(text) / UnitsPerMm;
}

namespace {

// The pages of a laid-out report, painted one at a time on demand.
class BandPages : public ReportPageSource
{
public:
    struct Placed
    {
        int band;
        qreal top;
    };

    QVector<ReportBand> header;
    ReportBand footer;
    QVector<ReportBand> bands;
    QVector<QVector<Placed>> placed; // per page
    qreal bodyTop = 0;
    qreal footerTop = 0;
    QLocale locale;

    int pageCount() const override { return int(placed.size()); }

    void paint(QPainter *painter, int index, QVector<ReportText> *texts) const override
    {
        const int count = pageCount();
        if (painter) {
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
        }
        qreal top = bodyTop;
        for (const ReportBand &band : header) {
            paintBand(painter, band, top, index + 1, count, texts);
            top += band.height;
        }
        for (const Placed &p : placed.at(index))
            paintBand(painter, bands.at(p.band), p.top, index + 1, count, texts);
        paintBand(painter, footer, footerTop, index + 1, count, texts);
        if (painter)
            painter->restore();
    }

private:
    // A font of the reports with what drawing a line of text needs, and the
    // widths of the texts drawn with it, measured once: most texts of a
    // report repeat (labels, numbers, dashes).
    struct Face
    {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, qreal> widths;
    };
    mutable std::map<quint32, std::unique_ptr<Face>> m_faces;

    Face &face(const ReportFont &f) const
    {
        const quint32 key = quint32(f.family) << 24 | quint32(f.underline) << 20 |
                            (quint32(qRound(f.points * 100)) & 0xfffff);
        std::unique_ptr<Face> &found = m_faces[key];
        if (!found) {
            const QFont font = fontFor(f);
            found = std::make_unique<Face>(Face{font, QFontMetricsF(font), {}});
        }
        return *found;
    }

    static qreal width(Face &face, const QString &text)
    {
        auto it = face.widths.constFind(text);
        if (it != face.widths.constEnd())
            return *it;
        const qreal w = face.metrics.horizontalAdvance(text);
        face.widths.insert(text, w);
        return w;
    }

    // One line of text in `box` (drawing units), placed where a text layout
    // places it at the top of the box. A text wider than its box is squeezed
    // across to the box's width, so every letter stays; one taller than the
    // box is cut at its foot.
    static void drawLine(QPainter &painter, Face &face, const QRectF &box, Qt::Alignment alignment,
                         const QString &text)
    {
        const qreal w = width(face, text);
        const bool wide = w > box.width() && box.width() > 0;
        const bool tall = face.metrics.height() > box.height();
        qreal x = box.left();
        if (wide)
            x = box.left();
        else if (alignment & Qt::AlignRight)
            x = box.right() - w;
        else if (alignment & Qt::AlignHCenter)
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

    // The text `cell` shows, as far as it is known before painting: amounts
    // in the writer's format, page numbers as wide as the page count.
    QString layoutText(const ReportCell &cell) const
    {
        if (cell.special == ReportCell::Special::PageNumber ||
            cell.special == ReportCell::Special::PageCount)
            return QString::number(pageCount());
        if (cell.text.isEmpty() && cell.kind == ReportText::Kind::Money)
            return Money::fromRaw(cell.value).toDisplay(locale);
        return cell.text;
    }

public:
    QStringList overflowingTexts() const override
    {
        QStringList found;
        auto check = [&](const ReportBand &band) {
            for (const ReportCell &cell : band.cells) {
                if (cell.special == ReportCell::Special::Emblem || cell.wrap)
                    continue;
                const QString text = layoutText(cell);
                if (text.isEmpty())
                    continue;
                const qreal needs = width(face(cell.font), text) / BandWriter::UnitsPerMm;
                if (needs > cell.box.width() + 1e-6) {
                    const QString one = QStringLiteral("\"%1\" needs %2 mm, has %3 mm")
                                            .arg(text)
                                            .arg(needs, 0, 'f', 1)
                                            .arg(cell.box.width(), 0, 'f', 1);
                    if (!found.contains(one))
                        found << one;
                }
            }
        };
        for (const ReportBand &band : header)
            check(band);
        for (const ReportBand &band : bands)
            check(band);
        check(footer);
        return found;
    }

private:
    void paintBand(QPainter *painter, const ReportBand &band, qreal top, int page, int pageCount,
                   QVector<ReportText> *texts) const
    {
        constexpr qreal UnitsPerMm = BandWriter::UnitsPerMm;
        const qreal width = 210 - 2 * BandWriter::Margin;
        const QRectF area(BandWriter::Margin, top, width, band.height);
        if (painter) {
            if (band.background.isValid())
                painter->fillRect(units(area), band.background);
            if (band.ruleAbove || band.ruleBelow) {
                painter->setPen(QPen(Qt::black, 0.2 * UnitsPerMm));
                if (band.ruleAbove)
                    painter->drawLine(units(area).topLeft(), units(area).topRight());
                if (band.ruleBelow)
                    painter->drawLine(units(area).bottomLeft(), units(area).bottomRight());
            }
            painter->setPen(Qt::black);
        }
        for (const ReportCell &cell : band.cells) {
            const QRectF box = cell.box.translated(BandWriter::Margin, top);
            if (cell.special == ReportCell::Special::Emblem) {
                if (painter)
                    Emblem::paint(*painter, units(box));
                continue;
            }
            ReportText text;
            text.box = box;
            text.kind = cell.kind;
            text.value = cell.value;
            text.text = cell.text;
            if (cell.special == ReportCell::Special::PageNumber) {
                text.text = QString::number(page);
                text.kind = ReportText::Kind::Number;
                text.value = page;
            } else if (cell.special == ReportCell::Special::PageCount) {
                text.text = QString::number(pageCount);
                text.kind = ReportText::Kind::Number;
                text.value = pageCount;
            }
            if (text.text.isEmpty() && cell.kind == ReportText::Kind::Money)
                text.text = Money::fromRaw(cell.value).toDisplay(locale);
            if (text.text.isEmpty())
                continue;
            if (painter) {
                Face &f = face(cell.font);
                if (cell.wrap) {
                    QRectF drawBox = units(box);
                    drawBox.setHeight(drawBox.height() * 2);
                    painter->setFont(f.font);
                    painter->drawText(
                        drawBox, int(cell.alignment | Qt::AlignTop) | Qt::TextWordWrap, text.text);
                } else {
                    drawLine(*painter, f, units(box), cell.alignment, text.text);
                }
            }
            if (texts)
                *texts << std::move(text);
        }
    }
};

} // namespace

ReportDocument BandWriter::prepare() const
{
    ReportFonts::ensureLoaded();
    auto pages = std::make_shared<BandPages>();
    pages->header = m_header;
    pages->footer = m_footer;
    pages->bands = m_bands;
    pages->bodyTop = Margin;
    pages->locale = m_locale;
    qreal headerHeight = 0;
    for (const ReportBand &band : m_header)
        headerHeight += band.height;
    pages->footerTop = 297 - Margin - m_footer.height;

    // Layout: which bands go on which page, and where.
    QVector<QVector<BandPages::Placed>> &placed = pages->placed;
    placed.resize(1);
    qreal y = pages->bodyTop + headerHeight;
    for (int i = 0; i < m_bands.size(); ++i) {
        qreal h = m_bands.at(i).height;
        for (int j = i; j + 1 < m_bands.size() && m_bands.at(j).keepWithNext; ++j)
            h += m_bands.at(j + 1).height;
        if (y + h > pages->footerTop + 1e-6 && !placed.last().isEmpty()) {
            placed.append(QVector<BandPages::Placed>());
            y = pages->bodyTop + headerHeight;
        }
        placed.last().append({i, y});
        y += m_bands.at(i).height;
    }

    ReportDocument doc(std::move(pages));
    doc.title = m_title;
    return doc;
}
