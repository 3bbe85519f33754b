#pragma once

#include <QFont>

#include "ReportDocument.h"

#include <QColor>
#include <QLocale>
#include <QString>
#include <QVector>

// One text (or the emblem) of a band, placed in millimetres from the band's
// top-left corner.
struct ReportCell
{
    enum class Special : quint8
    {
        None,
        PageNumber, // the number of the page it is printed on
        PageCount,  // the number of pages of the report
        Emblem      // the program's emblem, drawn into `box`
    };
    QRectF box;
    QString text;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft;
    bool wrap = false;
    // A Money cell without a text is written in the writer's regional
    // format when its page is painted.
    ReportText::Kind kind = ReportText::Kind::Text;
    qint64 value = 0;
    Special special = Special::None;
};

// A horizontal strip of a page: its height, background, rules and cells.
struct ReportBand
{
    qreal height = 0; // millimetres
    QColor background;
    bool ruleAbove = false;
    bool ruleBelow = false;
    // Starts a new page rather than standing last on one without the band
    // that follows it.
    bool keepWithNext = false;
    QVector<ReportCell> cells;

    // A text left-aligned from `x`.
    ReportCell &left(qreal x, qreal y, const QString &text, ReportFont font, qreal width = 60);
    // A text right-aligned to end at `xEnd`.
    ReportCell &right(qreal xEnd, qreal y, const QString &text, ReportFont font, qreal width = 60);
    // A text centred in `width` from `x`.
    ReportCell &centred(qreal x, qreal width, qreal y, const QString &text, ReportFont font);
    // An integer: empty when `value` is not valid.
    ReportCell &number(ReportCell &cell, const QVariant &value);
};

// The banded writer. The layout pass places the bands added, in order, on
// pages of the body between the page header (repeated on every page) and the
// page footer (at the foot of every page), breaking to a new page where a
// band does not fit, so the page count is known; each page is then painted
// from that layout when it is first asked for, with "page X of Y" filled in.
class BandWriter
{
public:
    // A4 portrait with margins of 10 mm, as every report of the program.
    BandWriter();

    void setTitle(const QString &title) { m_title = title; }
    // The regional format of amounts (money cells left without a text).
    void setLocale(const QLocale &locale) { m_locale = locale; }
    void setPageHeader(QVector<ReportBand> bands) { m_header = std::move(bands); }
    void setPageFooter(ReportBand band) { m_footer = std::move(band); }
    void add(ReportBand band) { m_bands << std::move(band); }
    int bandCount() const { return int(m_bands.size()); }

    // Lays out; at least one page, even without a band. The pages are
    // painted on demand (ReportDocument::pages() paints them all).
    ReportDocument prepare() const;

    // How wide `text` prints in `font`, in millimetres.
    static qreal textWidth(const ReportFont &font, const QString &text);

    // Drawing units per millimetre inside the recorded pages.
    static constexpr qreal UnitsPerMm = 10;
    static constexpr qreal Margin = 10;

private:
    QString m_title;
    QLocale m_locale;
    QVector<ReportBand> m_header;
    ReportBand m_footer;
    QVector<ReportBand> m_bands;
};

namespace ReportFonts {
// Registers the bundled or installed font files once; safe to call often.
void ensureLoaded();
// The family name that stands for `family`.
QString familyName(ReportFamily family);
// The font a report text is drawn and measured with, sized in drawing units.
QFont fontFor(const ReportFont &font);
} // namespace ReportFonts
