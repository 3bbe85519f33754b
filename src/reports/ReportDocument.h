#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QPicture>
#include <QRectF>
#include <QString>
#include <QVariant>
#include <QVector>

class QIODevice;
class QPagedPaintDevice;
class QPainter;

// One text printed on a page, kept beside the page's drawing so that the
// search and the exports read what was printed without replaying it.
struct ReportText
{
    enum class Kind : quint8
    {
        Text,
        Number, // `value` holds the integer
        Money   // `value` holds the amount in ten-thousandths of a euro
    };
    QRectF box; // millimetres from the page's top-left corner
    QString text;
    Kind kind = Kind::Text;
    qint64 value = 0;
};

// The texts of one page, line by line (texts sharing a top edge), each line
// from left to right, lines from top to bottom.
using ReportLine = QVector<ReportText>;

struct ReportPage
{
    QPicture picture;
    QVector<ReportLine> lines;
};

// A prepared report: its pages, each recorded as a drawing, with the page size
// and orientation they were laid out for.
class ReportDocument
{
public:
    QString title;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;
    QVector<ReportPage> pages;

    int pageCount() const { return int(pages.size()); }
    // The paper in millimetres, orientation applied.
    QSizeF paperSize() const;

    // Plays pages `first` to `last` (1-based, inclusive) onto `device`, one
    // device page each, `copies` times over. False when the device cannot be
    // painted on.
    bool render(QPagedPaintDevice *device, int first, int last, int copies = 1) const;
    bool render(QPagedPaintDevice *device) const { return render(device, 1, pageCount()); }
    // Plays page `index` (0-based) with `painter` scaled so that one
    // millimetre covers `pixelsPerMm` pixels.
    void paintPage(QPainter &painter, int index, qreal pixelsPerMm) const;

    // Pages (1-based) on which a printed text contains `text`, letter case
    // distinguished, each once and in page order.
    QVector<int> pagesContaining(const QString &text) const;

    // The report's own file: a header with a magic, a version, the page size
    // and orientation, then every page's drawing and texts.
    bool save(QIODevice *device) const;
    bool save(const QString &fileName, QString *error = nullptr) const;
    // Replaces nothing on failure; `error` says what is wrong with the file.
    static bool load(QIODevice *device, ReportDocument *document, QString *error = nullptr);
    static bool load(const QString &fileName, ReportDocument *document, QString *error = nullptr);
};
