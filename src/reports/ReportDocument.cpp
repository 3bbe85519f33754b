/*
 * Keeps a report's pages and saves or loads them as a big-endian binary file. A document made from
 * a page source knows only its page count at first; lines() and items() ask the source for a
 * page's texts or drawing once and record that in the page's m_painted flags, and pages() forces
 * both for every page. A loaded document receives each page whole through appendPage, so it never
 * needs a source. FieldWriter writes the fields in the order load() reads them with FieldReader,
 * which checks each count and value against the bounds below before reserving or keeping anything.
 */
#include "ReportDocument.h"

#include "OutputFile.h"

#include <QCoreApplication>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>

#include <QSaveFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// "SRTQRP" and a format version; a file of a newer version is refused, and
// so is one of version 1, whose pages were drawing commands to replay.
// Version 3 adds the report's machine text after the pages.
constexpr quint32 Magic1 = 0x53525451; // "SRTQ"
constexpr quint16 Magic2 = 0x5250;     // "RP"
constexpr quint16 FileVersion = 3;
// Files of version 2 end after their pages, with no machine text.
constexpr quint16 MachineTextVersion = 3;
constexpr quint16 ReplayedVersion = 1;

// Bounds that no report of the program comes near; a file beyond them is
// damage, not a report to allocate for or to spend time painting.
constexpr qint64 MaxFileBytes = 256 * 1024 * 1024;
constexpr quint32 MaxPages = 100000;
constexpr quint32 MaxItems = 5000;        // per page
constexpr quint32 MaxLines = 2000;        // per page
constexpr quint32 MaxTexts = 1000;        // per line
constexpr quint32 MaxTextBytes = 2048;    // per text, UTF-8
constexpr qint64 MaxPageText = 64 * 1024; // characters per page, items and lines
constexpr quint32 MaxTitleBytes = 4096;
constexpr quint32 MaxMachineTextBytes = 1024 * 1024;
constexpr qreal MinPaperMm = 20;
constexpr qreal MaxPaperMm = 1200;
constexpr qreal MinPoints = 1;
constexpr qreal MaxPoints = 96;
constexpr qreal MaxLineWidth = 100; // drawing units: a centimetre

// Drawing units per millimetre of the pages (the band writer's).
constexpr qreal BandUnitsPerMm = 10;

// Messages are translated under the "ReportDocument" context.
QString tr(const char *text)
{
    return QCoreApplication::translate("ReportDocument", text);
}

// Reads the report file's fields from bytes in memory, never past their end;
// the first failure sticks.
class FieldReader
{
public:
    explicit FieldReader(const QByteArray &bytes) : m_bytes(bytes) {}
    bool ok() const { return m_ok; }
    bool atEnd() const { return m_at == m_bytes.size(); }
    void fail() { m_ok = false; }

    // Reads a big-endian number; once a read has failed it returns 0 and leaves the position
    // unchanged.
    template <typename T> T number()
    {
        T value{};
        if (!take(sizeof(T)))
            return value;
        value = qFromBigEndian<T>(m_bytes.constData() + m_at - qsizetype(sizeof(T)));
        return value;
    }
    // A double that is a number (not NaN nor infinite) within [low, high].
    qreal real(qreal low, qreal high)
    {
        // A failed read yields bits 0 and so 0.0, which may lie within range, but the reader has
        // already failed.
        const quint64 bits = number<quint64>();
        double d = 0;
        std::memcpy(&d, &bits, sizeof d);
        if (!std::isfinite(d) || d < low || d > high) {
            m_ok = false;
            return 0;
        }
        return d;
    }
    // UTF-8 text of at most `maxBytes`, its length first.
    QString text(quint32 maxBytes)
    {
        // The byte count comes before the UTF-8 bytes, as FieldWriter::text writes it.
        const quint32 size = number<quint32>();
        if (!m_ok || size > maxBytes || !take(size))
            return QString();
        return QString::fromUtf8(m_bytes.constData() + m_at - size, qsizetype(size));
    }

private:
    bool take(size_t n)
    {
        // Compares `n` with the bytes left instead of adding it to the position, so a count near
        // the type's maximum is refused rather than overflowing the sum.
        if (!m_ok || n > size_t(m_bytes.size() - m_at)) {
            m_ok = false;
            return false;
        }
        m_at += qsizetype(n);
        return true;
    }

    const QByteArray &m_bytes;
    qsizetype m_at = 0;
    bool m_ok = true;
};

// Writes what FieldReader reads.
class FieldWriter
{
public:
    template <typename T> void number(T value)
    {
        char bytes[sizeof(T)];
        qToBigEndian<T>(value, bytes);
        m_bytes.append(bytes, qsizetype(sizeof(T)));
    }
    void real(qreal value)
    {
        // Stored as the double's raw bits in big-endian order and read back by FieldReader::real.
        const double d = value;
        quint64 bits = 0;
        std::memcpy(&bits, &d, sizeof bits);
        number<quint64>(bits);
    }
    void text(const QString &text)
    {
        const QByteArray utf8 = text.toUtf8();
        number<quint32>(quint32(utf8.size()));
        m_bytes += utf8;
    }
    // Four doubles: x, y, width, height.
    void box(const QRectF &r)
    {
        real(r.x());
        real(r.y());
        real(r.width());
        real(r.height());
    }
    QByteArray &bytes() { return m_bytes; }

private:
    QByteArray m_bytes;
};

quint8 alignmentCode(Qt::Alignment a)
{
    // Right wins over centred, and anything else counts as left: AlignRight | AlignHCenter gives
    // 1, AlignJustify gives 0.
    return (a & Qt::AlignRight) ? 1 : (a & Qt::AlignHCenter) ? 2 : 0;
}

} // namespace

QStringList ReportDocument::overflowingTexts() const
{
    return m_source ? m_source->overflowingTexts() : QStringList();
}

ReportDocument::ReportDocument(std::shared_ptr<const ReportPageSource> source)
    : m_source(std::move(source))
{
    // Without a source the document is empty; with one, every page starts with nothing fetched.
    const int count = m_source ? m_source->pageCount() : 0;
    m_pages.resize(count);
    m_painted.fill(Nothing, count);
}

QSizeF ReportDocument::paperSize() const
{
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

void ReportDocument::appendPage(ReportPage page)
{
    m_pages << std::move(page);
    // A page given whole is marked as having both texts and drawing, so no source is ever asked
    // for it.
    m_painted << quint8(Texts | Drawing);
}

const QVector<ReportLine> &ReportDocument::lines(int index) const
{
    // The first call for a page asks the source for its texts and groups them into lines; later
    // calls return the stored lines. The index must be valid.
    if (!(m_painted.at(index) & Texts)) {
        QVector<ReportText> texts;
        m_source->page(index, nullptr, &texts);
        // Lines: texts sharing a top edge, from left to right.
        std::stable_sort(texts.begin(), texts.end(), [](const ReportText &a, const ReportText &b) {
            // Tops are compared rounded to a tenth: 12.04 and 12.01 both give 120 and share a
            // line, while 12.06 gives 121 and starts another.
            const qint64 ta = std::llround(a.box.top() * 10), tb = std::llround(b.box.top() * 10);
            return ta != tb ? ta < tb : a.box.left() < b.box.left();
        });
        QVector<ReportLine> &lines = m_pages[index].lines;
        qint64 lineTop = -1;
        for (ReportText &t : texts) {
            const qint64 tt = std::llround(t.box.top() * 10);
            if (lines.isEmpty() || tt != lineTop) {
                lines.append(ReportLine());
                lineTop = tt;
            }
            lines.last() << std::move(t);
        }
        m_painted[index] |= Texts;
    }
    return m_pages.at(index).lines;
}

const QVector<ReportItem> &ReportDocument::items(int index) const
{
    // Fetches the page's drawing items on first use and keeps them.
    if (!(m_painted.at(index) & Drawing)) {
        m_source->page(index, &m_pages[index].items, nullptr);
        m_painted[index] |= Drawing;
    }
    return m_pages.at(index).items;
}

const QVector<ReportPage> &ReportDocument::pages() const
{
    // Forces both parts of every page, so the returned pages are complete.
    for (int i = 0; i < pageCount(); ++i) {
        lines(i);
        items(i);
    }
    return m_pages;
}

void ReportDocument::paintPage(QPainter &painter, int index, qreal pixelsPerMm) const
{
    if (index < 0 || index >= pageCount())
        return;
    painter.save();
    // Pages are drawn in tenths of a millimetre; at 300 dpi, 11.81 pixels per mm give a scale of
    // 1.181.
    const qreal scale = pixelsPerMm / BandUnitsPerMm;
    painter.scale(scale, scale);
    // A source page whose drawing items() has not kept is laid out again for each paint, as often
    // as it is printed.
    if (m_source && !(m_painted.at(index) & Drawing)) {
        // Straight from the layout: nothing is kept.
        QVector<ReportItem> items;
        m_source->page(index, &items, nullptr);
        m_painter->paint(painter, items);
    } else {
        // Nothing of a page read from a file reaches beyond its paper.
        if (!m_source)
            painter.setClipRect(QRectF(QPointF(0, 0), paperSize() * BandUnitsPerMm),
                                Qt::IntersectClip);
        m_painter->paint(painter, m_pages.at(index).items);
    }
    painter.restore();
}

bool ReportDocument::render(QPagedPaintDevice *device, int first, int last, int copies) const
{
    // Pages count from 1 and are clamped to those that exist: first 0 and last 99 on five pages
    // print 1 to 5; a first page beyond the last prints nothing and still returns true.
    first = qMax(1, first);
    last = qMin(pageCount(), last);
    QPainter painter;
    if (!painter.begin(device))
        return false;
    // The device's logical dots per inch divided by 25.4 millimetres per inch.
    const qreal pixelsPerMm = device->logicalDpiX() / 25.4;
    bool firstPage = true;
    for (int copy = 0; copy < qMax(1, copies); ++copy) {
        for (int page = first; page <= last; ++page) {
            // Every page after the very first, across copies as well, starts a new device page.
            if (!firstPage)
                device->newPage();
            firstPage = false;
            paintPage(painter, page - 1, pixelsPerMm);
        }
    }
    painter.end();
    return true;
}

// Returns 1-based page numbers; the search is case-sensitive, an empty text finds nothing, and
// every page's texts are fetched along the way.
QVector<int> ReportDocument::pagesContaining(const QString &text) const
{
    QVector<int> found;
    if (text.isEmpty())
        return found;
    for (int i = 0; i < pageCount(); ++i) {
        bool match = false;
        for (const ReportLine &line : lines(i)) {
            for (const ReportText &t : line) {
                if (t.text.contains(text, Qt::CaseSensitive)) {
                    match = true;
                    break;
                }
            }
            if (match)
                break;
        }
        if (match)
            found << i + 1;
    }
    return found;
}

bool ReportDocument::save(QIODevice *device) const
{
    FieldWriter out;
    out.number<quint32>(Magic1);
    out.number<quint16>(Magic2);
    out.number<quint16>(FileVersion);
    // The paper size is saved without the landscape swap; the orientation goes into its own flag.
    const QSizeF paper = pageSize.size(QPageSize::Millimeter);
    out.number<quint32>(quint32(pageSize.id()));
    out.real(paper.width());
    out.real(paper.height());
    out.number<quint8>(orientation == QPageLayout::Landscape ? 1 : 0);
    // 1024 UTF-16 units take at most 4096 UTF-8 bytes, so the title stays within the bound load()
    // reads it with.
    out.text(title.left(int(MaxTitleBytes / 4)));
    out.number<quint32>(quint32(pageCount()));
    // pages() fetches every page first, so a document backed by a source is fully laid out before
    // anything is written.
    for (const ReportPage &page : pages()) {
        out.number<quint32>(quint32(page.items.size()));
        for (const ReportItem &item : page.items) {
            out.number<quint8>(quint8(item.kind));
            out.box(item.box);
            switch (item.kind) {
            case ReportItem::Kind::Fill:
                out.number<quint32>(item.colour);
                break;
            case ReportItem::Kind::Line:
                out.number<quint32>(item.colour);
                out.real(item.width);
                break;
            case ReportItem::Kind::Text:
                out.number<quint8>(quint8(item.font.family));
                out.real(item.font.points);
                // Bit 0 is underline and bit 1 is wrap, as load() takes them apart.
                out.number<quint8>(quint8((item.font.underline ? 1 : 0) | (item.wrap ? 2 : 0)));
                out.number<quint8>(alignmentCode(item.alignment));
                out.text(item.text);
                break;
            case ReportItem::Kind::Emblem:
                break;
            }
        }
        out.number<quint32>(quint32(page.lines.size()));
        for (const ReportLine &line : page.lines) {
            out.number<quint32>(quint32(line.size()));
            for (const ReportText &t : line) {
                out.box(t.box);
                out.text(t.text);
                out.number<quint8>(quint8(t.kind));
                out.number<qint64>(t.value);
            }
        }
        // Written as it goes: a report of a thousand pages is not held twice.
        if (out.bytes().size() > 1024 * 1024) {
            if (device->write(out.bytes()) != out.bytes().size())
                return false;
            out.bytes().clear();
        }
    }
    // A machine text over 262144 UTF-16 units is written as an empty one, which keeps it within
    // the 1 MiB load() accepts.
    out.text(machineText.size() <= int(MaxMachineTextBytes / 4) ? machineText : QString());
    return device->write(out.bytes()) == out.bytes().size();
}

bool ReportDocument::save(const QString &fileName, QString *error) const
{
    // QSaveFile writes to a temporary file and replaces `fileName` only on commit, so a failed
    // save leaves any earlier file in place.
    QSaveFile file(fileName);
    if (!outputFile::open(file, error))
        return false;
    // A failed write or commit reports the save file's own error text.
    if (!save(&file) || !file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

bool ReportDocument::load(QIODevice *device, ReportDocument *document, QString *error)
{
    auto fail = [error](const QString &why) {
        if (error)
            *error = why;
        return false;
    };
    const QString damaged = tr("O ficheiro não é um relatório ou está danificado.");
    QByteArray bytes;
    // Reads 1 MiB at a time until a read returns nothing, refusing more than 256 MiB before any
    // parsing.
    for (;;) {
        const QByteArray chunk = device->read(1024 * 1024);
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        if (bytes.size() > MaxFileBytes)
            return fail(damaged);
    }
    FieldReader in(bytes);
    const quint32 magic1 = in.number<quint32>();
    const quint16 magic2 = in.number<quint16>();
    const quint16 version = in.number<quint16>();
    // The magic is checked before the version, so a file of another kind gets the plainer message.
    if (!in.ok() || magic1 != Magic1 || magic2 != Magic2)
        return fail(tr("O ficheiro não é um relatório."));
    if (version > FileVersion)
        return fail(tr("O relatório foi guardado por uma versão mais recente do programa."));
    // From here version 2 is read without a machine text and version 3 with one.
    if (version <= ReplayedVersion)
        return fail(tr("O relatório foi guardado por uma versão anterior do programa e já não "
                       "pode ser aberto. Prepare-o de novo a partir dos dados."));

    ReportDocument doc;
    const quint32 sizeId = in.number<quint32>();
    const qreal width = in.real(MinPaperMm, MaxPaperMm);
    const qreal height = in.real(MinPaperMm, MaxPaperMm);
    const quint8 landscape = in.number<quint8>();
    doc.title = in.text(MaxTitleBytes);
    const quint32 pageCount = in.number<quint32>();
    if (!in.ok() || pageCount > MaxPages || landscape > 1)
        return fail(damaged);
    // A known size id other than Custom gives that standard size, and the stored width and height
    // are then unused; otherwise the stored millimetres make a custom size.
    doc.pageSize = sizeId < quint32(QPageSize::LastPageSize) && sizeId != QPageSize::Custom
                       ? QPageSize(QPageSize::PageSizeId(sizeId))
                       : QPageSize(QSizeF(width, height), QPageSize::Millimeter);
    // The size actually used is checked against the same bounds, standard sizes included.
    const QSizeF paper = doc.pageSize.size(QPageSize::Millimeter);
    if (!(paper.width() >= MinPaperMm && paper.width() <= MaxPaperMm &&
          paper.height() >= MinPaperMm && paper.height() <= MaxPaperMm))
        return fail(damaged);
    doc.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;

    // Places within twice the largest paper, either way; sizes as large.
    constexpr qreal Far = 2 * MaxPaperMm;
    // Line boxes may have a negative width or height; other boxes only sizes from 0 up.
    auto readBox = [&in](qreal far, bool signedSize) {
        const qreal x = in.real(-far, far);
        const qreal y = in.real(-far, far);
        const qreal w = in.real(signedSize ? -far : 0, far);
        const qreal h = in.real(signedSize ? -far : 0, far);
        return QRectF(x, y, w, h);
    };
    // Each page holds at least its two counts; a count beyond what is left
    // of the file is damage, not a size to reserve.
    if (qint64(pageCount) * 8 > bytes.size())
        return fail(damaged);
    doc.m_pages.reserve(int(pageCount));
    for (quint32 p = 0; p < pageCount; ++p) {
        ReportPage page;
        qint64 pageText = 0;
        const quint32 itemCount = in.number<quint32>();
        if (!in.ok() || itemCount > MaxItems)
            return fail(damaged);
        page.items.reserve(int(itemCount));
        // Stops early once a read fails; that failure is caught when the line count is read below.
        for (quint32 i = 0; i < itemCount && in.ok(); ++i) {
            ReportItem item;
            const quint8 kind = in.number<quint8>();
            if (kind > quint8(ReportItem::Kind::Emblem))
                return fail(damaged);
            item.kind = ReportItem::Kind(kind);
            // Item boxes are in drawing units, so their bound is 2400 mm × 10 = 24000.
            const qreal far = Far * BandUnitsPerMm;
            item.box = readBox(far, item.kind == ReportItem::Kind::Line);
            switch (item.kind) {
            case ReportItem::Kind::Fill:
                item.colour = in.number<quint32>();
                break;
            case ReportItem::Kind::Line:
                item.colour = in.number<quint32>();
                item.width = in.real(0, MaxLineWidth);
                break;
            case ReportItem::Kind::Text: {
                const quint8 family = in.number<quint8>();
                item.font.points = in.real(MinPoints, MaxPoints);
                const quint8 flags = in.number<quint8>();
                const quint8 alignment = in.number<quint8>();
                item.text = in.text(MaxTextBytes);
                // Every field of the text item is read before the check, and any single bad value
                // refuses the whole file.
                if (family > quint8(ReportFamily::Tahoma) || flags > 3 || alignment > 2)
                    return fail(damaged);
                item.font.family = ReportFamily(family);
                item.font.underline = flags & 1;
                item.wrap = flags & 2;
                item.alignment = alignment == 1   ? Qt::AlignRight
                                 : alignment == 2 ? Qt::AlignHCenter
                                                  : Qt::AlignLeft;
                pageText += item.text.size();
                break;
            }
            case ReportItem::Kind::Emblem:
                break;
            }
            page.items << std::move(item);
        }
        const quint32 lineCount = in.number<quint32>();
        if (!in.ok() || lineCount > MaxLines)
            return fail(damaged);
        page.lines.resize(int(lineCount));
        for (ReportLine &line : page.lines) {
            const quint32 textCount = in.number<quint32>();
            if (!in.ok() || textCount > MaxTexts)
                return fail(damaged);
            for (quint32 i = 0; i < textCount && in.ok(); ++i) {
                ReportText t;
                // Line texts are bounded at 2400, without the ×10 that item boxes get.
                t.box = readBox(Far, false);
                t.text = in.text(MaxTextBytes);
                const quint8 kind = in.number<quint8>();
                t.value = in.number<qint64>();
                if (kind > quint8(ReportText::Kind::Money))
                    return fail(damaged);
                t.kind = ReportText::Kind(kind);
                pageText += t.text.size();
                line << std::move(t);
            }
        }
        // Texts of items and lines together may reach 65536 characters per page.
        if (!in.ok() || pageText > MaxPageText)
            return fail(damaged);
        doc.appendPage(std::move(page));
    }
    if (version >= MachineTextVersion) {
        doc.machineText = in.text(MaxMachineTextBytes);
        if (!in.ok())
            return fail(damaged);
    }
    // Trailing bytes count as damage; *document is replaced only after the whole file has been
    // read.
    if (!in.atEnd())
        return fail(damaged);
    *document = std::move(doc);
    return true;
}

bool ReportDocument::load(const QString &fileName, ReportDocument *document, QString *error)
{
    QFile file(fileName);
    // The error is QFile's own message; a file that opens is handed to the device reader.
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return load(&file, document, error);
}
