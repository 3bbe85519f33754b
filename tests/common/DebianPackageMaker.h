/*
 * Builds Debian package files in memory for tests that read them. tar makes a one-file ustar
 * archive, gzip or xz optionally compresses it, arMember wraps each part in an ar member, and
 * package joins them in order: debian-binary, the control archive, then data.tar.gz. A totalSize
 * request grows the package with random bytes after the data's gzip stream.
 */
#pragma once

#include <QByteArray>
#include <QRandomGenerator>

#include <lzma.h>
#include <zlib.h>

// Debian packages made in memory for tests, as dpkg-deb and CPack lay them
// out: an ar archive of debian-binary, control.tar[.gz|.xz] and data.tar.gz.
namespace DebianPackageMaker {

inline QByteArray gzip(const QByteArray &data)
{
    z_stream s{};
    // Adding 16 to MAX_WBITS makes zlib write a gzip wrapper rather than a raw zlib stream. The
    // output buffer gets deflateBound plus room for that wrapper, so a single Z_FINISH call
    // finishes the stream.
    deflateInit2(&s, 6, Z_DEFLATED, 16 + MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    QByteArray out(int(deflateBound(&s, uLong(data.size()))) + 32, '\0');
    s.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data.constData()));
    s.avail_in = uInt(data.size());
    s.next_out = reinterpret_cast<Bytef *>(out.data());
    s.avail_out = uInt(out.size());
    deflate(&s, Z_FINISH);
    out.resize(qsizetype(s.total_out));
    deflateEnd(&s);
    return out;
}

inline QByteArray xz(const QByteArray &data)
{
    // lzma_stream_buffer_bound sizes the buffer for the worst case, and the result is cut down to
    // the bytes actually written. The stream uses preset 6 with a CRC64 check.
    QByteArray out(int(lzma_stream_buffer_bound(size_t(data.size()))), '\0');
    size_t written = 0;
    lzma_easy_buffer_encode(
        6, LZMA_CHECK_CRC64, nullptr, reinterpret_cast<const uint8_t *>(data.constData()),
        size_t(data.size()), reinterpret_cast<uint8_t *>(out.data()), &written, size_t(out.size()));
    out.resize(qsizetype(written));
    return out;
}

// A ustar archive of one regular file.
inline QByteArray tar(const QByteArray &name, const QByteArray &content)
{
    QByteArray header(512, '\0');
    header.replace(0, name.size(), name);
    // Writes value in octal, zero-padded to width - 1 digits. The last byte of each field is left
    // as the header's NUL fill.
    auto field = [&header](int at, int width, qint64 value) {
        const QByteArray octal = QByteArray::number(value, 8).rightJustified(width - 1, '0');
        header.replace(at, octal.size(), octal);
    };
    field(100, 8, 0644);
    field(108, 8, 0);
    field(116, 8, 0);
    field(124, 12, content.size());
    field(136, 12, 1700000000);
    header[156] = '0';
    header.replace(257, 6, QByteArray("ustar\0", 6));
    header.replace(263, 2, "00");
    // The checksum is the byte sum of the header with its own field set to spaces. It is then
    // stored as six octal digits, a NUL and a space.
    header.replace(148, 8, "        ");
    int sum = 0;
    for (const char c : header)
        sum += uchar(c);
    const QByteArray checksum = QByteArray::number(sum, 8).rightJustified(6, '0');
    header.replace(148, 8, checksum + QByteArray("\0 ", 2));
    QByteArray body = content;
    // Pads the file data to a whole number of 512-byte blocks; the two zero blocks added after it
    // end the archive.
    body.append(QByteArray((512 - content.size() % 512) % 512, '\0'));
    return header + body + QByteArray(1024, '\0');
}

inline QByteArray arMember(const QByteArray &name, const QByteArray &data)
{
    // Builds the 60-byte ar header: a 16-byte name, a 12-byte time, 20 bytes for owner, group and
    // mode, a 10-byte decimal size and the two-byte terminator.
    QByteArray header = name.leftJustified(16, ' ') + QByteArray("1700000000").leftJustified(12) +
                        QByteArray("0     0     100644  ") +
                        QByteArray::number(data.size()).leftJustified(10) + "`\n";
    QByteArray member = header + data;
    // Members with an odd size get one newline of padding, so the next header starts on an even
    // offset.
    if (data.size() % 2)
        member += '\n';
    return member;
}

inline QByteArray randomBytes(qsizetype size)
{
    QByteArray b(size, '\0');
    for (char &c : b)
        c = char(QRandomGenerator::global()->bounded(256));
    return b;
}

// A package named `package`, its control archive compressed as `compression`
// ("gz", "xz" or "" for none), filled with random data up to `totalSize`
// bytes when that is larger.
inline QByteArray package(const QByteArray &package, const QByteArray &compression = "gz",
                          qsizetype totalSize = 0)
{
    const QByteArray control = "Package: " + package +
                               "\nVersion: 1.1.0-3\nArchitecture: amd64\nMaintainer: Tests\n"
                               "Description: A package for tests\n more words\n";
    const QByteArray controlTar = tar("./control", control);
    const QByteArray packed = compression == "gz"   ? gzip(controlTar)
                              : compression == "xz" ? xz(controlTar)
                                                    : controlTar;
    const QByteArray controlName =
        compression.isEmpty() ? QByteArray("control.tar") : "control.tar." + compression;
    QByteArray deb =
        "!<arch>\n" + arMember("debian-binary", "2.0\n") + arMember(controlName, packed);
    QByteArray data = gzip(tar("./usr/bin/sorteira", "program"));
    // fixed is the package so far plus the 60-byte header of the data member. The padding
    // subtracts (totalSize - fixed) % 2 so the data stays even: if the difference is 1001, the
    // data becomes 1000 bytes and the package ends one byte below totalSize.
    const qsizetype fixed = deb.size() + 60;
    if (totalSize > fixed + data.size())
        data += randomBytes(totalSize - fixed - data.size() - (totalSize - fixed) % 2);
    deb += arMember("data.tar.gz", data);
    return deb;
}

} // namespace DebianPackageMaker
