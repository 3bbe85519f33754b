#include "BandWriter.h"

#include "Emblem.h"

#include <QFile>
#include <QFontDatabase>
#include <QMap>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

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

void BandWriter::paintBand(QPainter &painter, const ReportBand &band, qreal top, int page,
                           int pageCount, QVector<ReportText> *texts) const
{
    const qreal width = 210 - 2 * Margin;
    const QRectF area(Margin, top, width, band.height);
    if (band.background.isValid())
        painter.fillRect(units(area), band.background);
    if (band.ruleAbove || band.ruleBelow) {
        painter.setPen(QPen(Qt::black, 0.2 * UnitsPerMm));
        if (band.ruleAbove)
            painter.drawLine(units(area).topLeft(), units(area).topRight());
        if (band.ruleBelow)
            painter.drawLine(units(area).bottomLeft(), units(area).bottomRight());
    }
    painter.setPen(Qt::black);
    for (const ReportCell &cell : band.cells) {
        const QRectF box = cell.box.translated(Margin, top);
        if (cell.special == ReportCell::Special::Emblem) {
            Emblem::paint(painter, units(box));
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
        if (text.text.isEmpty())
            continue;
        painter.setFont(fontFor(cell.font));
        QRectF drawBox = units(box);
        if (cell.wrap)
            drawBox.setHeight(drawBox.height() * 2);
        painter.drawText(drawBox,
                         int(cell.alignment | Qt::AlignTop) | (cell.wrap ? Qt::TextWordWrap : 0),
                         text.text);
        *texts << text;
    }
}

ReportDocument BandWriter::prepare() const
{
    ReportFonts::ensureLoaded();
    const qreal bodyTop = Margin;
    qreal headerHeight = 0;
    for (const ReportBand &band : m_header)
        headerHeight += band.height;
    const qreal footerTop = 297 - Margin - m_footer.height;

    // Layout: which bands go on which page, and where.
    struct Placed
    {
        int band;
        qreal top;
    };
    QVector<QVector<Placed>> pages(1);
    qreal y = bodyTop + headerHeight;
    for (int i = 0; i < m_bands.size(); ++i) {
        qreal h = m_bands.at(i).height;
        for (int j = i; j + 1 < m_bands.size() && m_bands.at(j).keepWithNext; ++j)
            h += m_bands.at(j + 1).height;
        if (y + h > footerTop + 1e-6 && !pages.last().isEmpty()) {
            pages.append(QVector<Placed>());
            y = bodyTop + headerHeight;
        }
        pages.last().append({i, y});
        y += m_bands.at(i).height;
    }

    // Paint: one drawing per page.
    ReportDocument doc;
    doc.title = m_title;
    const int count = int(pages.size());
    doc.pages.resize(count);
    for (int p = 0; p < count; ++p) {
        ReportPage &page = doc.pages[p];
        QVector<ReportText> texts;
        QPainter painter(&page.picture);
        painter.setRenderHint(QPainter::Antialiasing);
        qreal top = bodyTop;
        for (const ReportBand &band : m_header) {
            paintBand(painter, band, top, p + 1, count, &texts);
            top += band.height;
        }
        for (const Placed &placed : pages.at(p))
            paintBand(painter, m_bands.at(placed.band), placed.top, p + 1, count, &texts);
        paintBand(painter, m_footer, footerTop, p + 1, count, &texts);
        painter.end();

        // Lines: texts sharing a top edge, from left to right.
        std::stable_sort(texts.begin(), texts.end(), [](const ReportText &a, const ReportText &b) {
            const qint64 ta = std::llround(a.box.top() * 10), tb = std::llround(b.box.top() * 10);
            return ta != tb ? ta < tb : a.box.left() < b.box.left();
        });
        qint64 lineTop = -1;
        for (const ReportText &t : texts) {
            const qint64 tt = std::llround(t.box.top() * 10);
            if (page.lines.isEmpty() || tt != lineTop) {
                page.lines.append(ReportLine());
                lineTop = tt;
            }
            page.lines.last() << t;
        }
    }
    return doc;
}
