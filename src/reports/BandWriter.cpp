/*
 * Lays out reports made of bands of text cells on A4 pages and builds those pages on demand. Cells
 * are placed in millimetres relative to their band. `prepare` copies the writer's header, footer
 * and body bands into a shared BandPages, decides which body bands go on which page and at what
 * height, and wraps it in a ReportDocument. Each `page` call then lays the header bands, that
 * page's bands and the footer. It turns cells into drawing items in drawing units and texts in
 * millimetres. `overflowingTexts` checks, without painting, which texts are wider than their
 * boxes.
 */
#include "BandWriter.h"

#include "Money.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontMetricsF>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace ReportFonts {

void ensureLoaded()
{
    // The font files are registered at most once per process; a missing file is skipped, so the
    // fallbacks below decide what is used.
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
    // Decided once, on the first call: when no Tahoma is registered, DejaVu Sans stands in for it
    // from then on.
    static const QString tahoma = QFontDatabase::families().contains(QStringLiteral("Tahoma"))
                                      ? QStringLiteral("Tahoma")
                                      : QStringLiteral("DejaVu Sans");
    return family == ReportFamily::Tahoma ? tahoma : QStringLiteral("Liberation Sans");
}

QFont fontFor(const ReportFont &f)
{
    // Points become millimetres by ×25.4/72, so 10 points is about 3.53 mm, then drawing units by
    // UnitsPerMm; the size never drops below one unit.
    QFont font(ReportFonts::familyName(f.family));
    // Sizes in drawing units, not points: the pages are painted at any
    // resolution, and a pixel size scales with the painter.
    font.setPixelSize(qMax(1, qRound(f.points * 25.4 / 72.0 * BandWriter::UnitsPerMm)));
    font.setUnderline(f.underline);
    font.setStyleStrategy(QFont::PreferOutline);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(false);
    return font;
}

} // namespace ReportFonts

namespace {

// The height of one line of text of `font` in millimetres.
qreal lineHeight(const ReportFont &f)
{
    // Example: 10 points is 3.53 mm of font size, and 1.25 times that gives 4.41 mm per line.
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
    // xEnd is the right edge: a 30 mm cell ending at 100 starts at 70.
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
    // A null value leaves `ok` false and the text empty. A value that converts to an integer
    // becomes a Number cell, and any other value keeps its string form as plain text.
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
    return QFontMetricsF(ReportFonts::fontFor(font)).horizontalAdvance(text) / UnitsPerMm;
}

namespace {

// The pages of a laid-out report, painted one at a time on demand.
class BandPages : public ReportPageSource
{
public:
    // One body band on a page: its index in `bands` and its top in millimetres from the page's top
    // edge.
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

    void page(int index, QVector<ReportItem> *items, QVector<ReportText> *texts) const override
    {
        const int count = pageCount();
        // Header bands stack downwards from bodyTop in order; `prepare` placed body bands below
        // their total height.
        qreal top = bodyTop;
        for (const ReportBand &band : header) {
            layBand(items, band, top, index + 1, count, texts);
            top += band.height;
        }
        for (const Placed &p : placed.at(index))
            layBand(items, bands.at(p.band), p.top, index + 1, count, texts);
        layBand(items, footer, footerTop, index + 1, count, texts);
    }

private:
    // The text `cell` shows, as far as it is known before painting: amounts
    // in the writer's format, page numbers as wide as the page count.
    QString layoutText(const ReportCell &cell) const
    {
        // Page numbers are measured as the page count, the widest number any page shows: with 12
        // pages, "12" is checked for both.
        if (cell.special == ReportCell::Special::PageNumber ||
            cell.special == ReportCell::Special::PageCount)
            return QString::number(pageCount());
        // An amount without text is formatted here just as `layBand` formats it, so the width
        // checked matches what is painted.
        if (cell.text.isEmpty() && cell.kind == ReportText::Kind::Money)
            return Money::fromRaw(cell.value).toDisplay(locale);
        return cell.text;
    }

public:
    QStringList overflowingTexts() const override
    {
        QStringList found;
        // Keeps one metrics object per distinct font. The key holds the family in the top bits,
        // underline at bit 20, and the size in hundredths of a point in the low 20 bits, so 9.5
        // points gives 950.
        std::map<quint32, QFontMetricsF> metrics;
        auto check = [&](const ReportBand &band) {
            for (const ReportCell &cell : band.cells) {
                if (cell.special == ReportCell::Special::Emblem)
                    continue;
                const QString text = layoutText(cell);
                if (text.isEmpty())
                    continue;
                const quint32 key = quint32(cell.font.family) << 24 |
                                    quint32(cell.font.underline) << 20 |
                                    (quint32(qRound(cell.font.points * 100)) & 0xfffff);
                auto it = metrics.find(key);
                if (it == metrics.end())
                    it = metrics.emplace(key, QFontMetricsF(ReportFonts::fontFor(cell.font))).first;
                // A wrapped text breaks between words: each word must fit.
                qreal needs = 0;
                // A wrapped text such as "Total amount" needs only the width of its wider word,
                // not of both words.
                if (cell.wrap) {
                    for (const QString &word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts))
                        needs = qMax(needs, it->second.horizontalAdvance(word));
                    needs /= BandWriter::UnitsPerMm;
                } else {
                    needs = it->second.horizontalAdvance(text) / BandWriter::UnitsPerMm;
                }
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
    void layBand(QVector<ReportItem> *items, const ReportBand &band, qreal top, int page,
                 int pageCount, QVector<ReportText> *texts) const
    {
        constexpr qreal UnitsPerMm = BandWriter::UnitsPerMm;
        // Pages are 210 mm wide, so the band spans the width between the two margins.
        const qreal width = 210 - 2 * BandWriter::Margin;
        const QRectF area(BandWriter::Margin, top, width, band.height);
        if (items) {
            // Fills and rules are built only when drawing items are asked for; texts alone can be
            // requested without them.
            const QRectF a = units(area);
            if (band.background.isValid()) {
                ReportItem fill;
                fill.kind = ReportItem::Kind::Fill;
                fill.box = a;
                fill.colour = band.background.rgba();
                *items << fill;
            }
            ReportItem rule;
            rule.kind = ReportItem::Kind::Line;
            rule.colour = qRgb(0, 0, 0);
            rule.width = 0.2 * UnitsPerMm;
            if (band.ruleAbove) {
                rule.box = QRectF(a.topLeft(), a.topRight());
                *items << rule;
            }
            if (band.ruleBelow) {
                rule.box = QRectF(a.bottomLeft(), a.bottomRight());
                *items << rule;
            }
        }
        for (const ReportCell &cell : band.cells) {
            // Cell boxes are band-relative; adding the margin and the band's top turns them into
            // page millimetres.
            const QRectF box = cell.box.translated(BandWriter::Margin, top);
            if (cell.special == ReportCell::Special::Emblem) {
                if (items) {
                    ReportItem emblem;
                    emblem.kind = ReportItem::Kind::Emblem;
                    emblem.box = units(box);
                    *items << emblem;
                }
                continue;
            }
            ReportText text;
            text.box = box;
            text.kind = cell.kind;
            text.value = cell.value;
            text.text = cell.text;
            // Page cells take their numbers here, since only at this point are the page and the
            // count known.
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
            if (items) {
                ReportItem item;
                item.kind = ReportItem::Kind::Text;
                item.box = units(box);
                item.font = cell.font;
                // Vertical alignment flags are dropped; only the horizontal ones reach the item.
                item.alignment =
                    cell.alignment & (Qt::AlignLeft | Qt::AlignRight | Qt::AlignHCenter);
                item.wrap = cell.wrap;
                item.text = text.text;
                *items << std::move(item);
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
    // Pages are 297 mm tall, and the footer sits against the bottom margin.
    pages->footerTop = 297 - Margin - m_footer.height;

    // Layout: which bands go on which page, and where.
    QVector<QVector<BandPages::Placed>> &placed = pages->placed;
    placed.resize(1);
    qreal y = pages->bodyTop + headerHeight;
    for (int i = 0; i < m_bands.size(); ++i) {
        qreal h = m_bands.at(i).height;
        // A band marked keepWithNext is measured together with its successors along the chain. A
        // chain of three 10 mm bands needs 30 mm free before its first band goes on the page.
        for (int j = i; j + 1 < m_bands.size() && m_bands.at(j).keepWithNext; ++j)
            h += m_bands.at(j + 1).height;
        // A new page starts only when the current one already holds a band, so a group taller than
        // the body area still goes onto a page instead of opening empty pages one after another.
        if (y + h > pages->footerTop + 1e-6 && !placed.last().isEmpty()) {
            placed.append(QVector<BandPages::Placed>());
            y = pages->bodyTop + headerHeight;
        }
        // Only band i is placed now; the rest of its chain is placed in later turns, where the
        // remaining chain is measured again.
        placed.last().append({i, y});
        y += m_bands.at(i).height;
    }

    // The document takes the pages object, which holds copies of the writer's bands, so later
    // changes to the writer do not alter it.
    ReportDocument doc(std::move(pages));
    doc.title = m_title;
    return doc;
}
