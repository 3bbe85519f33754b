/*
 * Lays out a version 3 compound file holding one stream: the header sector, then the stream's
 * sectors from sector 0, one directory sector, the FAT sectors and any DIFAT sectors, in that
 * order. The sector counts are settled first, because FAT and DIFAT sectors need FAT entries of
 * their own; then each part is filled in to point at the others.
 */
#include "CompoundFile.h"

#include <QtEndian>

namespace {

constexpr int SectorSize = 512;
constexpr quint32 FreeSector = 0xFFFFFFFF;
constexpr quint32 EndOfChain = 0xFFFFFFFE;
constexpr quint32 FatSector = 0xFFFFFFFD;
constexpr quint32 DifatSector = 0xFFFFFFFC;
constexpr quint32 NoStream = 0xFFFFFFFF;
constexpr int HeaderDifatEntries = 109;
// A sector holds 128 sector ids of 4 bytes each.
constexpr int IdsPerSector = SectorSize / 4;

void put16(QByteArray &b, int at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}
void put32(QByteArray &b, int at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}

// One 128-byte directory entry.
QByteArray directoryEntry(const QString &name, quint8 type, quint32 child, quint32 start,
                          quint32 size)
{
    // An empty entry (type 0) keeps no name and is zero except for the fields set below.
    QByteArray e(128, '\0');
    if (type != 0) {
        for (int i = 0; i < name.size() && i < 31; ++i)
            put16(e, 2 * i, name.at(i).unicode());
        // Name length in bytes including the terminating zero: "Workbook" gives (8 + 1) × 2 = 18.
        put16(e, 64, quint16((qMin(int(name.size()), 31) + 1) * 2));
    }
    e[66] = char(type);
    e[67] = char(1); // black
    put32(e, 68, NoStream);
    put32(e, 72, NoStream);
    put32(e, 76, child);
    put32(e, 116, start);
    put32(e, 120, size);
    return e;
}

} // namespace

QByteArray CompoundFile::withSingleStream(const QString &streamName, QByteArray stream)
{
    // A stream of 4096 bytes or more stays out of the mini stream; the recorded size includes this
    // padding.
    if (stream.size() < 4096)
        stream.append(QByteArray(4096 - stream.size(), '\0'));
    const int streamSectors = int((stream.size() + SectorSize - 1) / SectorSize);
    const int dirSectors = 1;
    // FAT and DIFAT sectors also need FAT entries: grow until it all fits.
    int fatSectors = 1, difatSectors = 0;
    // Repeats until the counts stop changing: 10000 stream sectors and 1 directory sector need 79
    // FAT sectors, and 10080 sectors then still need 79, so the loop stops.
    for (;;) {
        const int total = streamSectors + dirSectors + fatSectors + difatSectors;
        const int neededFat = (total + IdsPerSector - 1) / IdsPerSector;
        // Each DIFAT sector holds 127 FAT ids and a link to the next; only FAT sectors beyond the
        // 109 listed in the header need one.
        const int neededDifat =
            neededFat > HeaderDifatEntries
                ? (neededFat - HeaderDifatEntries + IdsPerSector - 2) / (IdsPerSector - 1)
                : 0;
        if (neededFat == fatSectors && neededDifat == difatSectors)
            break;
        fatSectors = neededFat;
        difatSectors = neededDifat;
    }
    const quint32 dirStart = quint32(streamSectors);
    const quint32 fatStart = dirStart + dirSectors;
    const quint32 difatStart = fatStart + quint32(fatSectors);

    QByteArray header(SectorSize, '\0');
    const unsigned char signature[8] = {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1};
    for (int i = 0; i < 8; ++i)
        header[i] = char(signature[i]);
    put16(header, 24, 0x003E); // minor version
    put16(header, 26, 0x0003); // major version 3
    put16(header, 28, 0xFFFE); // little-endian
    put16(header, 30, 9);      // 512-byte sectors
    put16(header, 32, 6);      // 64-byte mini sectors
    put32(header, 44, quint32(fatSectors));
    put32(header, 48, dirStart);
    put32(header, 56, 4096);       // mini stream cutoff
    put32(header, 60, EndOfChain); // no mini FAT
    put32(header, 64, 0);
    put32(header, 68, difatSectors ? difatStart : EndOfChain);
    put32(header, 72, quint32(difatSectors));
    // The header lists the first 109 FAT sectors; the slots left over are marked free.
    for (int i = 0; i < HeaderDifatEntries; ++i)
        put32(header, 76 + 4 * i, i < fatSectors ? fatStart + quint32(i) : FreeSector);

    // Filled with 0xFF bytes, so every entry not set below reads as FreeSector.
    QByteArray fat(fatSectors * SectorSize, '\xFF');
    // The stream is a single chain of consecutive sectors, 0 → 1 → … → end of chain.
    for (int i = 0; i < streamSectors; ++i)
        put32(fat, 4 * i, i + 1 < streamSectors ? quint32(i + 1) : EndOfChain);
    put32(fat, 4 * int(dirStart), EndOfChain);
    for (int i = 0; i < fatSectors; ++i)
        put32(fat, 4 * int(fatStart + quint32(i)), FatSector);
    for (int i = 0; i < difatSectors; ++i)
        put32(fat, 4 * int(difatStart + quint32(i)), DifatSector);

    QByteArray difat(difatSectors * SectorSize, '\xFF');
    for (int d = 0; d < difatSectors; ++d) {
        for (int j = 0; j < IdsPerSector - 1; ++j) {
            const int fatIndex = HeaderDifatEntries + d * (IdsPerSector - 1) + j;
            if (fatIndex < fatSectors)
                put32(difat, d * SectorSize + 4 * j, fatStart + quint32(fatIndex));
        }
        // The last slot of each DIFAT sector links to the next one, and the last sector ends the
        // chain.
        put32(difat, d * SectorSize + 4 * (IdsPerSector - 1),
              d + 1 < difatSectors ? difatStart + quint32(d + 1) : EndOfChain);
    }

    QByteArray directory;
    // The root points to entry 1, the stream; two empty entries fill the 512-byte directory sector
    // (4 × 128).
    directory += directoryEntry(QStringLiteral("Root Entry"), 5, 1, EndOfChain, 0);
    directory += directoryEntry(streamName, 2, NoStream, 0, quint32(stream.size()));
    directory += directoryEntry(QString(), 0, NoStream, 0, 0);
    directory += directoryEntry(QString(), 0, NoStream, 0, 0);

    // Pads the stream to whole sectors, so the directory begins exactly at sector dirStart.
    stream.append(QByteArray(streamSectors * SectorSize - stream.size(), '\0'));
    return header + stream + directory + fat + difat;
}
