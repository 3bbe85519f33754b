#include "ReportDocument.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDataStream>
#include <QFile>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSaveFile>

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

QSizeF ReportDocument::paperSize() const
{
    const QSizeF size = pageSize.size(QPageSize::Millimeter);
    return orientation == QPageLayout::Landscape ? size.transposed() : size;
}

void ReportDocument::paintPage(QPainter &painter, int index, qreal pixelsPerMm) const
{
    if (index < 0 || index >= pageCount())
        return;
    const QPicture &picture = pages.at(index).picture;
    painter.save();
    // Playing a drawing already scales it from its resolution to the
    // device's; what is left is the zoom asked for.
    const qreal played =
        painter.device() ? painter.device()->logicalDpiX() / 25.4 : picturePixelsPerMm(picture);
    const qreal scale = pixelsPerMm / BandUnitsPerMm * picturePixelsPerMm(picture) / played;
    painter.scale(scale, scale);
    painter.drawPicture(0, 0, picture);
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
        for (const ReportLine &line : pages.at(i).lines) {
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
        << quint8(orientation == QPageLayout::Landscape ? 1 : 0) << title << quint32(pages.size());
    for (const ReportPage &page : pages) {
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
    doc.pages.reserve(int(qMin<quint32>(pageCount, 100000)));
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
        doc.pages << std::move(page);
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
