#include "ReportDocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>

namespace {

// "SRTQRP" and a format version; a file of a newer version is refused.
constexpr quint32 Magic1 = 0x53525451; // "SRTQ"
constexpr quint16 Magic2 = 0x5250;     // "RP"
constexpr quint16 FileVersion = 1;
constexpr int StreamVersion = QDataStream::Qt_6_0;
// Bounds that no report of the program comes near; a header beyond them is
// damage, not a report to allocate for.
constexpr quint32 MaxPages = 1000000;
constexpr quint32 MaxLines = 10000;
constexpr quint32 MaxTexts = 1000;
constexpr quint32 MaxPictureBytes = 64 * 1024 * 1024;

// Drawing units per millimetre of the recorded pages (the band writer's).
constexpr qreal BandUnitsPerMm = 10;

qreal picturePixelsPerMm(const QPicture &picture)
{
    return picture.logicalDpiX() / 25.4;
}

QString tr(const char *text)
{
    return QCoreApplication::translate("ReportDocument", text);
}

} // namespace

QStringList ReportDocument::overflowingTexts() const
{
    return m_source ? m_source->overflowingTexts() : QStringList();
}

ReportDocument::ReportDocument(std::shared_ptr<const ReportPageSource> source)
    : m_source(std::move(source))
{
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
    m_painted << quint8(Texts | Drawing);
}

const QVector<ReportLine> &ReportDocument::lines(int index) const
{
    if (!(m_painted.at(index) & Texts)) {
        QVector<ReportText> texts;
        m_source->paint(nullptr, index, &texts);
        // Lines: texts sharing a top edge, from left to right.
        std::stable_sort(texts.begin(), texts.end(), [](const ReportText &a, const ReportText &b) {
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

const QPicture &ReportDocument::picture(int index) const
{
    if (!(m_painted.at(index) & Drawing)) {
        QPicture &picture = m_pages[index].picture;
        QPainter painter(&picture);
        m_source->paint(&painter, index, nullptr);
        painter.end();
        m_painted[index] |= Drawing;
    }
    return m_pages.at(index).picture;
}

const QVector<ReportPage> &ReportDocument::pages() const
{
    for (int i = 0; i < pageCount(); ++i) {
        lines(i);
        picture(i);
    }
    return m_pages;
}

void ReportDocument::paintPage(QPainter &painter, int index, qreal pixelsPerMm) const
{
    if (index < 0 || index >= pageCount())
        return;
    painter.save();
    if (m_source) {
        // Straight from the layout: no drawing to record and replay.
        const qreal scale = pixelsPerMm / BandUnitsPerMm;
        painter.scale(scale, scale);
        m_source->paint(&painter, index, nullptr);
    } else {
        const QPicture &picture = m_pages.at(index).picture;
        // Playing a drawing already scales it from its resolution to the
        // device's; what is left is the zoom asked for.
        const qreal played =
            painter.device() ? painter.device()->logicalDpiX() / 25.4 : picturePixelsPerMm(picture);
        const qreal scale = pixelsPerMm / BandUnitsPerMm * picturePixelsPerMm(picture) / played;
        painter.scale(scale, scale);
        painter.drawPicture(0, 0, picture);
    }
    painter.restore();
}

bool ReportDocument::render(QPagedPaintDevice *device, int first, int last, int copies) const
{
    first = qMax(1, first);
    last = qMin(pageCount(), last);
    QPainter painter;
    if (!painter.begin(device))
        return false;
    const qreal pixelsPerMm = device->logicalDpiX() / 25.4;
    bool firstPage = true;
    for (int copy = 0; copy < qMax(1, copies); ++copy) {
        for (int page = first; page <= last; ++page) {
            if (!firstPage)
                device->newPage();
            firstPage = false;
            paintPage(painter, page - 1, pixelsPerMm);
        }
    }
    painter.end();
    return true;
}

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
    QDataStream out(device);
    out.setVersion(StreamVersion);
    out << Magic1 << Magic2 << FileVersion;
    out << quint32(pageSize.id()) << pageSize.size(QPageSize::Millimeter)
        << quint8(orientation == QPageLayout::Landscape ? 1 : 0) << title << quint32(pageCount());
    for (const ReportPage &page : pages()) {
        out << QByteArray(page.picture.data(), int(page.picture.size()));
        out << quint32(page.lines.size());
        for (const ReportLine &line : page.lines) {
            out << quint32(line.size());
            for (const ReportText &t : line)
                out << t.box << t.text << quint8(t.kind) << t.value;
        }
    }
    return out.status() == QDataStream::Ok;
}

bool ReportDocument::save(const QString &fileName, QString *error) const
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly) || !save(&file) || !file.commit()) {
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
    QDataStream in(device);
    in.setVersion(StreamVersion);
    quint32 magic1 = 0;
    quint16 magic2 = 0, version = 0;
    in >> magic1 >> magic2 >> version;
    if (in.status() != QDataStream::Ok || magic1 != Magic1 || magic2 != Magic2)
        return fail(tr("O ficheiro não é um relatório."));
    if (version > FileVersion)
        return fail(tr("O relatório foi guardado por uma versão mais recente do programa."));
    ReportDocument doc;
    quint32 sizeId = 0, pageCount = 0;
    QSizeF size;
    quint8 landscape = 0;
    in >> sizeId >> size >> landscape >> doc.title >> pageCount;
    if (in.status() != QDataStream::Ok || pageCount > MaxPages || landscape > 1 ||
        !(size.width() > 0 && size.height() > 0 && size.width() < 10000 && size.height() < 10000))
        return fail(damaged);
    doc.pageSize = sizeId < quint32(QPageSize::LastPageSize) && sizeId != QPageSize::Custom
                       ? QPageSize(QPageSize::PageSizeId(sizeId))
                       : QPageSize(size, QPageSize::Millimeter);
    doc.orientation = landscape ? QPageLayout::Landscape : QPageLayout::Portrait;
    doc.m_pages.reserve(int(qMin<quint32>(pageCount, 100000)));
    for (quint32 p = 0; p < pageCount; ++p) {
        ReportPage page;
        QByteArray data;
        in >> data;
        if (in.status() != QDataStream::Ok || quint32(data.size()) > MaxPictureBytes)
            return fail(damaged);
        QBuffer buffer(&data);
        buffer.open(QIODevice::ReadOnly);
        if (!page.picture.load(&buffer))
            return fail(damaged);
        quint32 lineCount = 0;
        in >> lineCount;
        if (in.status() != QDataStream::Ok || lineCount > MaxLines)
            return fail(damaged);
        page.lines.resize(int(lineCount));
        for (ReportLine &line : page.lines) {
            quint32 textCount = 0;
            in >> textCount;
            if (in.status() != QDataStream::Ok || textCount > MaxTexts)
                return fail(damaged);
            line.resize(int(textCount));
            for (ReportText &t : line) {
                quint8 kind = 0;
                in >> t.box >> t.text >> kind >> t.value;
                if (kind > quint8(ReportText::Kind::Money))
                    return fail(damaged);
                t.kind = ReportText::Kind(kind);
            }
        }
        if (in.status() != QDataStream::Ok)
            return fail(damaged);
        doc.appendPage(std::move(page));
    }
    *document = std::move(doc);
    return true;
}

bool ReportDocument::load(const QString &fileName, ReportDocument *document, QString *error)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return load(&file, document, error);
}
