#pragma once

#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QRgb>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVector>

#include <memory>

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

// The fonts the reports are designed with, as installed free fonts of the
// same metrics, so that every page measures the same on screen, on paper and
// in every export.
enum class ReportFamily : quint8
{
    Arial,
    Tahoma
};

struct ReportFont
{
    ReportFamily family = ReportFamily::Arial;
    qreal points = 10;
    bool underline = false;
};

// One thing drawn on a page, in drawing units of a tenth of a millimetre from
// the page's top-left corner. A page is a list of these, laid out again by
// the program whenever it is painted: a report file holds them, never
// drawing commands to replay.
struct ReportItem
{
    enum class Kind : quint8
    {
        Fill,  // `box` filled with `colour`
        Line,  // from `box.topLeft()` to `box.bottomRight()`, `width` thick
        Text,  // `text` in `box` with `font`, `alignment` and `wrap`
        Emblem // the program's emblem, drawn into `box`
    };
    Kind kind = Kind::Fill;
    QRectF box;
    QRgb colour = 0xff000000;
    qreal width = 0;
    ReportFont font;
    Qt::Alignment alignment = Qt::AlignLeft; // AlignLeft, AlignRight or AlignHCenter
    bool wrap = false;                       // on up to two lines, the second below the box
    QString text;

    bool operator==(const ReportItem &o) const;
};

// Paints page items, measuring every font and text once.
class ReportItemPainter
{
public:
    ReportItemPainter();
    ~ReportItemPainter();
    ReportItemPainter(const ReportItemPainter &) = delete;
    ReportItemPainter &operator=(const ReportItemPainter &) = delete;

    // Paints `items` with `painter`, whose units are the items' own.
    void paint(QPainter &painter, const QVector<ReportItem> &items);

private:
    struct Faces;
    std::unique_ptr<Faces> m_faces;
};

struct ReportPage
{
    QVector<ReportItem> items;
    QVector<ReportLine> lines;
};

// What lays out the pages of a report that was laid out but not yet painted:
// the items of a page, and the texts printed, in drawing units of a tenth of
// a millimetre from the page's top-left corner.
class ReportPageSource
{
public:
    virtual ~ReportPageSource() = default;
    virtual int pageCount() const = 0;
    // Appends the items of page `index` (0-based) to `items` unless it is
    // null, and every text printed to `texts` unless it is null.
    virtual void page(int index, QVector<ReportItem> *items, QVector<ReportText> *texts) const = 0;
    // Each text of one line that is wider than its box (and so is squeezed
    // to fit when painted), described with both widths; each once.
    virtual QStringList overflowingTexts() const { return {}; }
};

// A prepared report: its pages with the page size and orientation they were
// laid out for. A report from the band writer is laid out at once and its
// pages are painted when first asked for, so a long report shows its first
// page without waiting for the others; a report read from a file holds every
// page's items.
class ReportDocument
{
public:
    QString title;
    // What the text export writes in place of the printed lines, for a report
    // whose text form is read by other programs; empty for the others. The
    // report file keeps it (from its version 3).
    QString machineText;
    QPageSize pageSize = QPageSize(QPageSize::A4);
    QPageLayout::Orientation orientation = QPageLayout::Portrait;

    ReportDocument() = default;
    explicit ReportDocument(std::shared_ptr<const ReportPageSource> source);

    int pageCount() const { return int(m_pages.size()); }
    // The paper in millimetres, orientation applied.
    QSizeF paperSize() const;

    // Adds a page already painted.
    void appendPage(ReportPage page);
    // The texts of page `index` (0-based), line by line.
    const QVector<ReportLine> &lines(int index) const;
    // The items of page `index`, kept when first asked for.
    const QVector<ReportItem> &items(int index) const;
    // Every page with its items and texts.
    const QVector<ReportPage> &pages() const;

    // Plays pages `first` to `last` (1-based, inclusive) onto `device`, one
    // device page each, `copies` times over. False when the device cannot be
    // painted on.
    bool render(QPagedPaintDevice *device, int first, int last, int copies = 1) const;
    bool render(QPagedPaintDevice *device) const { return render(device, 1, pageCount()); }
    // Paints page `index` (0-based) with `painter` scaled so that one
    // millimetre covers `pixelsPerMm` pixels.
    void paintPage(QPainter &painter, int index, qreal pixelsPerMm) const;

    // Texts of one line laid out wider than their box; none for a report
    // read from a file.
    QStringList overflowingTexts() const;

    // Pages (1-based) on which a printed text contains `text`, letter case
    // distinguished, each once and in page order.
    QVector<int> pagesContaining(const QString &text) const;

    // The report's own file: a header with a magic, a version, the page size
    // and orientation, then every page's items and texts.
    bool save(QIODevice *device) const;
    bool save(const QString &fileName, QString *error = nullptr) const;
    // Replaces nothing on failure; `error` says what is wrong with the file.
    // A file is outside input: every count, size, place, font and text is
    // checked against bounds no report of the program comes near, so what
    // loads paints in bounded time and space.
    static bool load(QIODevice *device, ReportDocument *document, QString *error = nullptr);
    static bool load(const QString &fileName, ReportDocument *document, QString *error = nullptr);

private:
    enum Painted : quint8
    {
        Nothing = 0,
        Texts = 1,
        Drawing = 2
    };
    // Null for a report read from a file.
    std::shared_ptr<const ReportPageSource> m_source;
    // Shared by the copies of a document; painting happens on one thread.
    std::shared_ptr<ReportItemPainter> m_painter = std::make_shared<ReportItemPainter>();
    // Filled in as the pages are asked for; `m_painted` says how far.
    mutable QVector<ReportPage> m_pages;
    mutable QVector<quint8> m_painted;
};
