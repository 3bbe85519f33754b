/*
 * Builds a BIFF8 workbook stream in memory and wraps it in a compound file. The setters only
 * gather cells into sorted per-sheet maps and collect each distinct text once into a shared list;
 * nothing is encoded until workbookStream() runs. That method writes the globals (formats, XFs,
 * one BOUNDSHEET per sheet, the shared string table), appends each sheet's part from
 * sheetStream(), and patches every BOUNDSHEET with the offset where its sheet begins. Bytes packs
 * little-endian fields, and Stream frames them into records of id, length and body.
 */
#include "Biff8Workbook.h"

#include "CompoundFile.h"

#include <QtEndian>

#include <cstring>

namespace {

// Record numbers of the format.
enum : quint16
{
    RecBof = 0x0809,
    RecEof = 0x000A,
    RecInterfaceHdr = 0x00E1,
    RecMms = 0x00C1,
    RecInterfaceEnd = 0x00E2,
    RecWriteAccess = 0x005C,
    RecCodepage = 0x0042,
    RecDsf = 0x0161,
    RecTabId = 0x013D,
    RecWindowProtect = 0x0019,
    RecProtect = 0x0012,
    RecPassword = 0x0013,
    RecProt4Rev = 0x01AF,
    RecProt4RevPass = 0x01BC,
    RecWindow1 = 0x003D,
    RecBackup = 0x0040,
    RecHideObj = 0x008D,
    RecDateMode = 0x0022,
    RecPrecision = 0x000E,
    RecRefreshAll = 0x01B7,
    RecBookBool = 0x00DA,
    RecFont = 0x0031,
    RecFormat = 0x041E,
    RecXf = 0x00E0,
    RecStyle = 0x0293,
    RecBoundSheet = 0x0085,
    RecCountry = 0x008C,
    RecSst = 0x00FC,
    RecContinue = 0x003C,
    RecExtSst = 0x00FF,
    RecCalcMode = 0x000D,
    RecCalcCount = 0x000C,
    RecRefMode = 0x000F,
    RecIteration = 0x0011,
    RecDelta = 0x0010,
    RecSaveRecalc = 0x005F,
    RecPrintHeaders = 0x002A,
    RecPrintGridlines = 0x002B,
    RecGridSet = 0x0082,
    RecGuts = 0x0080,
    RecDefaultRowHeight = 0x0225,
    RecWsBool = 0x0081,
    RecDefColWidth = 0x0055,
    RecColInfo = 0x007D,
    RecDimensions = 0x0200,
    RecRow = 0x0208,
    RecLabelSst = 0x00FD,
    RecNumber = 0x0203,
    RecWindow2 = 0x023E,
};

// Largest body a record carries here; a longer shared string table goes on in CONTINUE records.
constexpr int MaxRecordData = 8224;
// Format index of the euro pattern written in the globals; MoneyXf refers to it.
constexpr quint16 CurrencyFormat = 164;
// Cell XFs come after the fifteen style XFs in the globals, so the first cell XF is 15 and the
// second 16.
constexpr quint16 GeneralXf = 15;
constexpr quint16 MoneyXf = 16;

class Bytes
{
public:
    // The bytes gathered so far; callers take them whole once every field is appended.
    QByteArray data;
    void u8(quint8 v) { data.append(char(v)); }
    void u16(quint16 v)
    {
        char b[2];
        qToLittleEndian(v, b);
        data.append(b, 2);
    }
    void u32(quint32 v)
    {
        char b[4];
        qToLittleEndian(v, b);
        data.append(b, 4);
    }
    // The double's bits are copied unchanged, so its IEEE layout goes out in little-endian order.
    void f64(double v)
    {
        quint64 bits;
        std::memcpy(&bits, &v, 8);
        char b[8];
        qToLittleEndian(bits, b);
        data.append(b, 8);
    }
    // Characters as UTF-16, flag byte 1 (not compressed).
    void utf16(const QString &s)
    {
        // Each QChar is one UTF-16 code unit, so a character outside the basic plane goes out as
        // two surrogates and counts twice in the lengths callers write from size().
        for (QChar c : s)
            u16(c.unicode());
    }
};

class Stream
{
public:
    QByteArray data;
    // Frames a body as id, 16-bit body length, body; that 16-bit length is why the shared strings
    // are split over several records below.
    void record(quint16 id, const QByteArray &body = QByteArray())
    {
        Bytes b;
        b.u16(id);
        b.u16(quint16(body.size()));
        data += b.data + body;
    }
};

QByteArray u16s(std::initializer_list<quint16> values)
{
    Bytes b;
    for (quint16 v : values)
        b.u16(v);
    return b.data;
}

// BOF body; `kind` is 0x0005 for the globals and 0x0010 for each worksheet, as the two callers
// pass.
QByteArray bof(quint16 kind)
{
    Bytes b;
    b.u16(0x0600);
    b.u16(kind);
    b.u16(0x0DBB); // build
    b.u16(0x07CC); // year
    b.u32(0);      // file history
    b.u32(0x0006); // lowest version that can read it
    return b.data;
}

// Ten-point font record; the length byte counts characters, and the 1 after it marks the name as
// uncompressed UTF-16.
QByteArray font(const QString &name)
{
    Bytes b;
    b.u16(200);    // 10 pt in twips
    b.u16(0);      // attributes
    b.u16(0x7FFF); // automatic colour
    b.u16(400);    // normal weight
    b.u16(0);      // no super- or subscript
    b.u8(0);       // no underline
    b.u8(0);       // family
    b.u8(0);       // character set
    b.u8(0);
    b.u8(quint8(name.size()));
    b.u8(1);
    b.utf16(name);
    return b.data;
}

// An XF record: `style` for the style XFs, cell XFs otherwise.
QByteArray xf(quint16 format, bool style)
{
    Bytes b;
    b.u16(0);      // font 0
    b.u16(format); // number format
    b.u16(style ? 0xFFF5 : 0x0001);
    b.u8(0x20); // align bottom, general
    b.u8(0);
    b.u8(0);
    b.u8(style ? 0x00 : 0xFC);
    b.u32(0); // no borders
    b.u32(0);
    b.u16(0x20C0); // pattern colours: automatic
    return b.data;
}

// Sheet names may not hold these characters; they become spaces.
QString sheetName(const QString &name)
{
    // The cut comes first, then the replacement: "a/b" becomes "a b". Names are written with a
    // one-byte length.
    QString cleaned = name.left(31);
    for (QChar &c : cleaned)
        if (QStringView(u"[]:*?/\\").contains(c))
            c = QLatin1Char(' ');
    return cleaned;
}

} // namespace

Biff8Workbook::Biff8Workbook(const QString &sheetName)
{
    addSheet(sheetName);
}

void Biff8Workbook::addSheet(const QString &name)
{
    m_sheets.append(Sheet{sheetName(name), {}});
}

void Biff8Workbook::setText(int row, int column, const QString &text)
{
    // Cells out of range are dropped without notice; row 65536 needs a new sheet through addSheet.
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return;
    // Texts are cut to 32767 UTF-16 units before lookup, so two texts sharing those first units
    // share one string.
    const QString stored = text.left(32767);
    // Equal texts share one entry: the hash maps a text to its position in m_strings, and a new
    // text takes the next position.
    auto it = m_stringIndex.find(stored);
    if (it == m_stringIndex.end()) {
        it = m_stringIndex.insert(stored, quint32(m_strings.size()));
        m_strings << stored;
    }
    // Counts every text cell set, repeats included; the SST header writes this as its total of
    // references.
    ++m_stringUses;
    Cell cell{Cell::Kind::Text, it.value(), 0};
    // operator[] creates the row map on first use and replaces any cell already at that place.
    m_sheets.last().rows[row][column] = cell;
}

void Biff8Workbook::setNumber(int row, int column, double value)
{
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return;
    m_sheets.last().rows[row][column] = Cell{Cell::Kind::Number, 0, value};
}

void Biff8Workbook::setMoney(int row, int column, double euros)
{
    if (row < 0 || row >= MaxRows || column < 0 || column >= MaxColumns)
        return;
    m_sheets.last().rows[row][column] = Cell{Cell::Kind::Money, 0, euros};
}

void Biff8Workbook::setColumnWidth(int column, int characters)
{
    // Clamped to 1..255 characters; written later as width × 256, so 255 gives 65280, still within
    // 16 bits.
    if (column >= 0 && column < MaxColumns)
        m_widths[column] = qBound(1, characters, 255);
}

QByteArray Biff8Workbook::workbookStream() const
{
    // The workbook globals; the offset of each sheet is patched in at the end.
    Stream g;
    // The globals open the stream, so every sheet's BOF lies after this part's EOF, at the offset
    // patched in at the end.
    g.record(RecBof, bof(0x0005));
    g.record(RecInterfaceHdr, u16s({0x04B0}));
    g.record(RecMms, u16s({0}));
    g.record(RecInterfaceEnd);
    {
        Bytes b;
        const QString user = QStringLiteral("Sorteira");
        b.u16(quint16(user.size()));
        b.u8(0);
        b.data += user.toLatin1();
        // The WRITEACCESS body is padded with spaces to a fixed 112 bytes.
        b.data.append(QByteArray(112 - b.data.size(), ' '));
        g.record(RecWriteAccess, b.data);
    }
    g.record(RecCodepage, u16s({0x04B0}));
    g.record(RecDsf, u16s({0}));
    {
        Bytes b;
        // One tab id per sheet, numbered from 1.
        for (int i = 0; i < m_sheets.size(); ++i)
            b.u16(quint16(i + 1));
        g.record(RecTabId, b.data);
    }
    g.record(RecWindowProtect, u16s({0}));
    g.record(RecProtect, u16s({0}));
    g.record(RecPassword, u16s({0}));
    g.record(RecProt4Rev, u16s({0}));
    g.record(RecProt4RevPass, u16s({0}));
    g.record(RecWindow1, u16s({0, 0, 0x4000, 0x2000, 0x0038, 0, 0, 1, 0x0258}));
    g.record(RecBackup, u16s({0}));
    g.record(RecHideObj, u16s({0}));
    g.record(RecDateMode, u16s({0}));
    g.record(RecPrecision, u16s({1}));
    g.record(RecRefreshAll, u16s({0}));
    g.record(RecBookBool, u16s({0}));
    // Font index 4 does not exist in the format: four fonts fill 0 to 3.
    for (int i = 0; i < 4; ++i)
        g.record(RecFont, font(QStringLiteral("Arial")));
    {
        Bytes b;
        const QString pattern = QStringLiteral("#,##0.00\\ \"€\"");
        b.u16(CurrencyFormat);
        b.u16(quint16(pattern.size()));
        b.u8(1);
        b.utf16(pattern);
        g.record(RecFormat, b.data);
    }
    // Fifteen style XFs fill indices 0 to 14, so the two cell XFs that follow land on GeneralXf
    // and MoneyXf.
    for (int i = 0; i < 15; ++i)
        g.record(RecXf, xf(0, true));
    g.record(RecXf, xf(0, false));              // 15: general cells
    g.record(RecXf, xf(CurrencyFormat, false)); // 16: money cells
    g.record(RecStyle, QByteArray::fromHex("008000ff"));
    QVector<int> boundSheetAt;
    for (const Sheet &sheet : m_sheets) {
        // Remembers where this BOUNDSHEET record starts, so its first body field, the sheet's
        // offset, can be overwritten once known.
        boundSheetAt << int(g.data.size());
        Bytes b;
        b.u32(0); // patched below
        b.u16(0); // visible worksheet
        b.u8(quint8(sheet.name.size()));
        b.u8(1);
        b.utf16(sheet.name);
        g.record(RecBoundSheet, b.data);
    }
    g.record(RecCountry, u16s({1, 1}));

    // The shared strings, split over CONTINUE records; a string's header
    // never straddles two records, its characters may (the continuation
    // repeats the flag byte). Every eighth string is indexed in EXTSST.
    {
        constexpr int Bucket = 8;
        QVector<QPair<quint32, quint16>> index;
        QByteArray current;
        Bytes head;
        // The header holds the count of all text cells, then the count of distinct strings.
        head.u32(m_stringUses);
        head.u32(quint32(m_strings.size()));
        current = head.data;
        quint16 currentId = RecSst;
        // Writes the pending body under the current id and makes later records `nextId`: the first
        // call writes the SST itself, each later one a CONTINUE.
        auto flush = [&](quint16 nextId) {
            g.record(currentId, current);
            current.clear();
            currentId = nextId;
        };
        for (int i = 0; i < m_strings.size(); ++i) {
            const QString &s = m_strings.at(i);
            // A string's 3-byte header, plus its first character when it has one, must fit where
            // the string starts: with 8220 bytes pending, "ab" needs 8225 > 8224, so the record
            // closes first and the string opens the next one.
            if (current.size() + 3 + (s.isEmpty() ? 0 : 2) > MaxRecordData)
                flush(RecContinue);
            // The entry holds the string's absolute offset in the stream, counting the 4-byte
            // record header not yet written, and its offset inside the record; the first string
            // follows the 8-byte SST header, giving (start + 12, 12).
            if (i % Bucket == 0)
                index << qMakePair(quint32(g.data.size() + 4 + current.size()),
                                   quint16(4 + current.size()));
            Bytes b;
            b.u16(quint16(s.size()));
            b.u8(1);
            current += b.data;
            int done = 0;
            while (done < s.size()) {
                // Room counted in whole characters, (8224 − pending bytes) / 2. A string that
                // fills its record goes on in a CONTINUE whose body starts again with flag byte 1,
                // so its characters stay UTF-16.
                const int room = (MaxRecordData - int(current.size())) / 2;
                if (room <= 0) {
                    flush(RecContinue);
                    current.append(char(1));
                    continue;
                }
                const int n = qMin(room, int(s.size()) - done);
                Bytes c;
                c.utf16(s.mid(done, n));
                current += c.data;
                done += n;
            }
        }
        // Writes whatever is still pending; this is the SST alone when every string fitted into
        // one record.
        flush(RecContinue);
        Bytes ext;
        // EXTSST: the bucket size, then for each bucket its stream offset, its in-record offset
        // and a reserved zero.
        ext.u16(Bucket);
        for (const auto &entry : index) {
            ext.u32(entry.first);
            ext.u16(entry.second);
            ext.u16(0);
        }
        g.record(RecExtSst, ext.data);
    }
    g.record(RecEof);

    // Sheets follow the globals in one stream, so the stream size before a sheet is appended is
    // that sheet's offset; the +4 skips the BOUNDSHEET record's id and length.
    QByteArray stream = g.data;
    for (int i = 0; i < m_sheets.size(); ++i) {
        qToLittleEndian(quint32(stream.size()), stream.data() + boundSheetAt.at(i) + 4);
        stream += sheetStream(m_sheets.at(i), i == 0);
    }
    return stream;
}

QByteArray Biff8Workbook::sheetStream(const Sheet &sheet, bool first) const
{
    Stream s;
    s.record(RecBof, bof(0x0010));
    s.record(RecCalcMode, u16s({1}));
    s.record(RecCalcCount, u16s({100}));
    s.record(RecRefMode, u16s({1}));
    s.record(RecIteration, u16s({0}));
    {
        Bytes b;
        b.f64(0.001);
        s.record(RecDelta, b.data);
    }
    s.record(RecSaveRecalc, u16s({1}));
    s.record(RecPrintHeaders, u16s({0}));
    s.record(RecPrintGridlines, u16s({0}));
    s.record(RecGridSet, u16s({1}));
    s.record(RecGuts, u16s({0, 0, 0, 0}));
    s.record(RecDefaultRowHeight, u16s({0, 0x00FF}));
    s.record(RecWsBool, u16s({0x04C1}));
    s.record(RecDefColWidth, u16s({8}));
    // Column widths go into every sheet as width × 256 with the general XF; 12 characters become
    // 3072.
    for (auto it = m_widths.cbegin(); it != m_widths.cend(); ++it)
        s.record(RecColInfo, u16s({quint16(it.key()), quint16(it.key()), quint16(it.value() * 256),
                                   GeneralXf, 0, 0}));
    // Highest column used in any row, or −1 for an empty sheet, so the DIMENSIONS column end is 0
    // then.
    int lastColumn = -1;
    for (const auto &row : sheet.rows)
        if (!row.isEmpty())
            lastColumn = qMax(lastColumn, row.lastKey());
    {
        Bytes b;
        b.u32(0);
        // Row and column ends are one past the last used; the first row is given as 0 whatever row
        // is used first.
        b.u32(sheet.rows.isEmpty() ? 0 : quint32(sheet.rows.lastKey() + 1));
        b.u16(0);
        b.u16(quint16(lastColumn + 1));
        b.u16(0);
        s.record(RecDimensions, b.data);
    }
    // One ROW record for each non-empty row, spanning its first used column to one past its last.
    for (auto row = sheet.rows.cbegin(); row != sheet.rows.cend(); ++row) {
        if (row->isEmpty())
            continue;
        Bytes b;
        b.u16(quint16(row.key()));
        b.u16(quint16(row->firstKey()));
        b.u16(quint16(row->lastKey() + 1));
        b.u16(0x00FF);
        b.u16(0);
        b.u16(0);
        b.u32(0x000F0100);
        s.record(RecRow, b.data);
    }
    // Cells come in row order and, within a row, in column order, because both QMaps keep their
    // keys sorted.
    for (auto row = sheet.rows.cbegin(); row != sheet.rows.cend(); ++row) {
        for (auto cell = row->cbegin(); cell != row->cend(); ++cell) {
            Bytes b;
            b.u16(quint16(row.key()));
            b.u16(quint16(cell.key()));
            // Text cells refer to their shared string by index; numbers and money both go out as
            // doubles, money with the XF that carries the euro format.
            if (cell->kind == Cell::Kind::Text) {
                b.u16(GeneralXf);
                b.u32(cell->string);
                s.record(RecLabelSst, b.data);
            } else {
                b.u16(cell->kind == Cell::Kind::Money ? MoneyXf : GeneralXf);
                b.f64(cell->number);
                s.record(RecNumber, b.data);
            }
        }
    }
    {
        Bytes b;
        // The first sheet is the one selected and shown.
        b.u16(first ? 0x06B6 : 0x00B6);
        b.u16(0);
        b.u16(0);
        b.u32(0x40);
        b.u16(0);
        b.u16(0);
        b.u32(0);
        s.record(RecWindow2, b.data);
    }
    s.record(RecEof);
    return s.data;
}

QByteArray Biff8Workbook::file() const
{
    // The workbook stream is stored in the compound file under the name "Workbook".
    return CompoundFile::withSingleStream(QStringLiteral("Workbook"), workbookStream());
}
