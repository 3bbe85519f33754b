/*
 * Reads the name, version and architecture of a Debian binary package from a file or from memory
 * without unpacking it. readFrom walks the ar members in their fixed order (debian-binary, control
 * archive, data archive), reads only the control archive, undoes its gzip or xz compression, finds
 * the control file in the tar and parses its first paragraph. Each helper returns nothing on
 * failure, and readFrom turns that into a short reason for the caller's error string. Every stage
 * has its own size cap.
 */
#include "DebianPackage.h"

#include <QBuffer>
#include <QFile>
#include <QIODevice>

#include <lzma.h>
#include <zlib.h>

namespace DebianPackage {

namespace {

// Far above any control archive, far below harm: a control archive holds a
// few small text files.
constexpr qint64 MaxControlArchive = 4 * 1024 * 1024;
// Cap on the decompressed control tar; gunzip and unxz give up past it.
constexpr qint64 MaxControlTar = 16 * 1024 * 1024;
constexpr qint64 MaxControlFile = 1024 * 1024;

// An ar member header is 60 bytes: the name in the first 16, the decimal size at 48 for 10, and a
// backquote and newline at 58.
constexpr int ArHeaderSize = 60;

struct Member
{
    QByteArray name;
    qint64 offset = 0; // of the member's bytes
    qint64 size = 0;
};

// The decimal or octal number of a fixed-width header field; -1 unless the
// field holds digits only (space or NUL padded).
qint64 fieldNumber(const QByteArray &field, int base)
{
    // NULs count as padding, so "0000644" plus NUL in base 8 gives 420; a space between digits
    // fails the digit check, and the 15-digit limit keeps n within qint64.
    const QByteArray t = QByteArray(field).replace('\0', ' ').trimmed();
    if (t.isEmpty() || t.size() > 15)
        return -1;
    qint64 n = 0;
    for (const char c : t) {
        if (c < '0' || c >= char('0' + base))
            return -1;
        n = n * base + (c - '0');
    }
    return n;
}

// The next member of the ar archive from `at`; nothing at its end or when
// its header is not one.
std::optional<Member> nextMember(QIODevice &in, qint64 at)
{
    if (!in.seek(at))
        return std::nullopt;
    const QByteArray header = in.read(ArHeaderSize);
    if (header.size() != ArHeaderSize || header.mid(58, 2) != "`\n")
        return std::nullopt;
    Member m;
    m.name = header.left(16).trimmed();
    // GNU ar ends names with a slash.
    if (m.name.endsWith('/'))
        m.name.chop(1);
    m.size = fieldNumber(header.mid(48, 10), 10);
    m.offset = at + ArHeaderSize;
    // A member running past the end of the device is refused, so a later read of its size bytes
    // does not fall short.
    if (m.size < 0 || m.offset + m.size > in.size())
        return std::nullopt;
    return m;
}

std::optional<QByteArray> gunzip(const QByteArray &data)
{
    z_stream s{};
    // 16 + MAX_WBITS makes zlib expect a gzip wrapper.
    if (inflateInit2(&s, 16 + MAX_WBITS) != Z_OK)
        return std::nullopt;
    QByteArray out;
    char buffer[64 * 1024];
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    s.avail_in = uInt(data.size());
    int rc = Z_OK;
    while (rc == Z_OK) {
        s.next_out = reinterpret_cast<Bytef *>(buffer);
        s.avail_out = sizeof buffer;
        rc = inflate(&s, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END)
            break;
        out.append(buffer, qsizetype(sizeof buffer - s.avail_out));
        // Z_OK with all input used and output room left means the stream was cut short; only
        // Z_STREAM_END counts as success.
        if (out.size() > MaxControlTar || (rc == Z_OK && s.avail_in == 0 && s.avail_out != 0)) {
            rc = Z_DATA_ERROR;
            break;
        }
    }
    inflateEnd(&s);
    if (rc != Z_STREAM_END)
        return std::nullopt;
    return out;
}

std::optional<QByteArray> unxz(const QByteArray &data)
{
    lzma_stream s = LZMA_STREAM_INIT;
    if (lzma_stream_decoder(&s, 64 * 1024 * 1024, 0) != LZMA_OK)
        return std::nullopt;
    QByteArray out;
    uint8_t buffer[64 * 1024];
    s.next_in = reinterpret_cast<const uint8_t *>(data.constData());
    s.avail_in = size_t(data.size());
    lzma_ret rc = LZMA_OK;
    while (rc == LZMA_OK) {
        s.next_out = buffer;
        s.avail_out = sizeof buffer;
        // LZMA_FINISH is passed once all input is handed over, so a truncated stream ends in an
        // error instead of waiting for more.
        rc = lzma_code(&s, s.avail_in == 0 ? LZMA_FINISH : LZMA_RUN);
        out.append(reinterpret_cast<const char *>(buffer), qsizetype(sizeof buffer - s.avail_out));
        if (out.size() > MaxControlTar) {
            rc = LZMA_DATA_ERROR;
            break;
        }
    }
    lzma_end(&s);
    if (rc != LZMA_STREAM_END)
        return std::nullopt;
    return out;
}

// The control file of a tar archive; nothing when there is none or the
// archive is damaged before it.
std::optional<QByteArray> controlFile(const QByteArray &tar)
{
    qint64 at = 0;
    while (at + 512 <= tar.size()) {
        const QByteArray header = tar.mid(at, 512);
        // A block of 512 zero bytes ends the archive.
        if (header.count('\0') == 512)
            return std::nullopt; // the end of the archive
        const QByteArray name = header.left(100).split('\0').first();
        const qint64 size = fieldNumber(header.mid(124, 12), 8);
        const char type = header.at(156);
        if (size < 0 || at + 512 + size > tar.size())
            return std::nullopt;
        if ((name == "./control" || name == "control") && (type == '0' || type == '\0')) {
            if (size > MaxControlFile)
                return std::nullopt;
            return tar.mid(at + 512, size);
        }
        // Data is padded to whole 512-byte blocks: a 700-byte file takes 1024, so the next header
        // lies 1536 bytes on.
        at += 512 + (size + 511) / 512 * 512;
    }
    return std::nullopt;
}

// The fields of the control file's paragraph; nothing without a package name.
std::optional<Control> controlFields(const QByteArray &text)
{
    Control c;
    for (const QByteArray &raw : text.split('\n')) {
        if (raw.trimmed().isEmpty())
            break; // one paragraph only
        if (raw.startsWith(' ') || raw.startsWith('\t'))
            continue; // the rest of a field of several lines
        const qsizetype colon = raw.indexOf(':');
        // A line without a colon, or starting with one, rejects the whole file; a field given
        // twice keeps its last value.
        if (colon <= 0)
            return std::nullopt;
        const QString field = QString::fromUtf8(raw.left(colon)).trimmed();
        const QString value = QString::fromUtf8(raw.mid(colon + 1)).trimmed();
        if (field.compare(QLatin1String("Package"), Qt::CaseInsensitive) == 0)
            c.package = value;
        else if (field.compare(QLatin1String("Version"), Qt::CaseInsensitive) == 0)
            c.version = value;
        else if (field.compare(QLatin1String("Architecture"), Qt::CaseInsensitive) == 0)
            c.architecture = value;
    }
    if (c.package.isEmpty())
        return std::nullopt;
    return c;
}

std::optional<Control> readFrom(QIODevice &in, QString *error)
{
    auto fail = [error](const char *why) -> std::optional<Control> {
        if (error)
            *error = QString::fromLatin1(why);
        return std::nullopt;
    };
    if (in.read(8) != "!<arch>\n")
        return fail("not an ar archive");
    const auto format = nextMember(in, 8);
    if (!format || format->name != "debian-binary" || format->size > 64)
        return fail("no debian-binary first");
    if (!in.seek(format->offset) || !in.read(format->size).startsWith("2."))
        return fail("unknown package format");
    // ar pads odd-sized members with one byte: a member of 5 bytes at offset o puts the next
    // header at o + 6.
    const qint64 controlAt = format->offset + format->size + (format->size & 1);
    const auto control = nextMember(in, controlAt);
    if (!control || !control->name.startsWith("control.tar"))
        return fail("no control archive second");
    if (control->size > MaxControlArchive)
        return fail("control archive too large");
    const qint64 dataAt = control->offset + control->size + (control->size & 1);
    // The data archive must follow the control archive but is never read.
    const auto data = nextMember(in, dataAt);
    if (!data || !data->name.startsWith("data.tar"))
        return fail("no data archive third");
    // nextMember moved the device past the data member's header, so this seeks back to the control
    // archive.
    if (!in.seek(control->offset))
        return fail("cannot read");
    const QByteArray packed = in.read(control->size);
    if (packed.size() != control->size)
        return fail("cannot read");
    std::optional<QByteArray> tar;
    // The compression is chosen by the member's exact name; any other suffix is refused.
    if (control->name == "control.tar")
        tar = packed;
    else if (control->name == "control.tar.gz")
        tar = gunzip(packed);
    else if (control->name == "control.tar.xz")
        tar = unxz(packed);
    else
        return fail("control archive of an unknown compression");
    if (!tar)
        return fail("damaged control archive");
    const auto file = controlFile(*tar);
    if (!file)
        return fail("no control file");
    const auto fields = controlFields(*file);
    if (!fields)
        return fail("control file without a package name");
    return fields;
}

} // namespace

std::optional<Control> read(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return readFrom(file, error);
}

std::optional<Control> parse(const QByteArray &bytes, QString *error)
{
    QBuffer buffer;
    buffer.setData(bytes);
    // Opening the buffer read-only lets the same reader run over the bytes in memory.
    buffer.open(QIODevice::ReadOnly);
    return readFrom(buffer, error);
}

} // namespace DebianPackage
